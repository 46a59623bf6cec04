#include "platform/faces/Faces.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QStringList>
#include <QtEndian>

#include <array>

// Windows has no fontconfig: a face is one that Qt's own font database lists, at the width its
// OS/2 table gives.
namespace {

// Qt's stretches for the OS/2 table's width classes 1 to 9.
constexpr std::array WidthClasses{
    QFont::UltraCondensed, QFont::ExtraCondensed, QFont::Condensed,
    QFont::SemiCondensed,  QFont::Unstretched,    QFont::SemiExpanded,
    QFont::Expanded,       QFont::ExtraExpanded,  QFont::UltraExpanded};

QFont::Stretch widthOf(const QString &family)
{
    const QByteArray os2 = QRawFont::fromFont(QFont(family)).fontTable("OS/2");
    // usWidthClass follows the table's version and its average character width.
    constexpr qsizetype WidthClassAt = 4;
    if (os2.size() < WidthClassAt + 2) {
        return QFont::Unstretched;
    }
    const quint16 widthClass = qFromBigEndian<quint16>(os2.constData() + WidthClassAt);
    return widthClass >= 1 && widthClass <= WidthClasses.size() ? WidthClasses.at(widthClass - 1)
                                                                : QFont::Unstretched;
}

InstalledFace listed(const QString &family)
{
    if (!QFontDatabase::hasFamily(family)) {
        return {};
    }
    return {family, widthOf(family), family};
}

} // namespace

InstalledFace matchFace(const QString &family)
{
    return listed(family);
}

InstalledFace condensedSans()
{
    for (const QString &family : QFontDatabase::families()) {
        if (const InstalledFace face = listed(family);
            face.narrow() && !QFontDatabase::isFixedPitch(family)) {
            return face;
        }
    }
    return {};
}

bool anyFaceInstalled()
{
    return !QFontDatabase::families().isEmpty();
}
