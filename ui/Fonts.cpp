#include "ui/Fonts.h"

#include "drawing/TableNames.h"
#include "platform/faces/Faces.h"
#include "platform/widgets/controls/TextFit.h"
#include "ui/Fault.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QWidget>

namespace {

QString &uiFamily()
{
    static QString family = QString::fromLatin1(UiFontFamily);
    return family;
}

bool &replaced()
{
    static bool standingIn = false;
    return standingIn;
}

// The faces of the language's script that the program brought (in the browser), to draw what
// its own face cannot.
QStringList &scriptFamilies()
{
    static QStringList families;
    return families;
}

QFont::Stretch &uiStretch()
{
    static QFont::Stretch stretch = QFont::AnyStretch;
    return stretch;
}

// Qt, asked for a face it lacks, takes the first face of the style hint (DejaVu Sans, far
// wider). The system knows the faces made to the same measures as ours (Nimbus Sans Narrow,
// Arial Narrow) and, failing those, a condensed sans.
InstalledFace standIn()
{
    const InstalledFace same = matchFace(QString::fromLatin1(UiFontFamily));
    if (same.narrow()) {
        return same;
    }
    const InstalledFace condensed = condensedSans();
    return condensed.narrow() || same.family.isEmpty() ? condensed : same;
}

// Adds, once, the faces that come with the program in the folder "fonts" beside it, or in its
// resources: where the system has no such face to install (Windows, the browser), the program
// brings its own.
void addBundledFaces()
{
    static bool added = false;
    if (!added) {
        addFacesFrom(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
        addBuiltInFaces();
        added = true;
    }
}

} // namespace

QFont uiFont(int pixelSize)
{
    QFont font(uiFamily());
    if (!scriptFamilies().isEmpty()) {
        font.setFamilies(QStringList{uiFamily()} + scriptFamilies());
    }
    font.setPixelSize(pixelSize);
    // Asked for a width, Qt stretches a face of another width to it; so only a stand-in that
    // needs its width told names one.
    if (uiStretch() != QFont::AnyStretch) {
        font.setStretch(uiStretch());
    }
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void chooseUiFont()
{
    addBundledFaces();
    if (!QFontDatabase::hasFamily(QString::fromLatin1(UiFontFamily))) {
        const InstalledFace match = standIn();
        if (!match.family.isEmpty()) {
            uiFamily() = match.family;
            // A condensed face that shares its family name with the normal one (DejaVu Sans
            // Condensed) is told apart by its width.
            uiStretch() = match.width < QFont::Unstretched ? match.width : QFont::AnyStretch;
        }
        replaced() = true;
        const QString name = match.name.isEmpty() ? QFontInfo(uiFont()).family() : match.name;
        //: The missing face's name, then the stand-in's.
        const QString line = QCoreApplication::translate(
            "Fonts", "font \"%1\" is not installed; using \"%2\" instead");
        say(line.arg(QString::fromLatin1(UiFontFamily), name));
    }
}

bool canDrawLabels()
{
    addBundledFaces();
    return anyFaceInstalled();
}

void installUiFont()
{
    chooseUiFont();
    QApplication::setFont(uiFont());
}

QStringList facesOfLanguage(const QString &code)
{
    // The names of the signs are in every language and use most of its letters.
    const QFontMetrics metrics(uiFont());
    for (const QString &name : TableNames(NameTable::Signs)) {
        for (const char32_t c : name.toUcs4()) {
            if (!metrics.inFontUcs4(c)) {
                return {code + QStringLiteral("-regular.otf"), code + QStringLiteral("-bold.otf")};
            }
        }
    }
    return {};
}

void addScriptFaces(const QStringList &families)
{
    if (families.isEmpty()) {
        return;
    }
    scriptFamilies() = families;
    QApplication::setFont(uiFont());
}

bool uiFontIsStandIn()
{
    return replaced();
}

void keepUiFont(QWidget &window)
{
    window.setFont(uiFont());
}

QStringList textsCutOff(std::initializer_list<const QWidget *> windows)
{
    QStringList cutOff;
    for (const QWidget *window : windows) {
        for (const QWidget *widget : window->findChildren<const QWidget *>()) {
            for (const TextOverrun &cut : textOverruns(*widget)) {
                cutOff << QStringLiteral("%1 (%2)").arg(cut.text, widget->objectName());
            }
        }
    }
    return cutOff;
}
