#include "Fonts.h"

#include "Faces.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <cstdio>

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

int textWidth(const QWidget &widget, const QString &text)
{
    return widget.fontMetrics().horizontalAdvance(text);
}

// Room for the text inside each kind of control, as the style lays it out.
void checkControl(const QWidget &widget, QStringList &cutOff)
{
    const auto report = [&](const QString &text) {
        cutOff << QStringLiteral("%1 (%2)").arg(text, widget.objectName());
    };
    if (const auto *label = qobject_cast<const QLabel *>(&widget)) {
        if (!label->text().isEmpty() && !label->wordWrap() &&
            textWidth(*label, label->text()) > label->contentsRect().width()) {
            report(label->text());
        }
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(&widget)) {
        // Inside the button's bevel.
        if (textWidth(*button, button->text()) > button->width() - 6) {
            report(button->text());
        }
    } else if (const auto *group = qobject_cast<const QGroupBox *>(&widget)) {
        if (textWidth(*group, group->title()) > group->width() - 16) {
            report(group->title());
        }
    } else if (const auto *list = qobject_cast<const QListWidget *>(&widget)) {
        for (int row = 0; row < list->count(); ++row) {
            QStyleOptionViewItem option;
            option.initFrom(list);
            option.rect = list->visualItemRect(list->item(row));
            option.features |=
                QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
            option.text = list->item(row)->text();
            const QRect room =
                list->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, list);
            const int right = std::min(room.right(), list->viewport()->width() - 1);
            if (room.left() + textWidth(*list, option.text) > right + 1) {
                report(option.text);
            }
        }
    }
}

// Adds, once, the faces that come with the program in the folder "fonts" beside it: where the
// system has no such face to install (Windows), the program brings its own.
void addBundledFaces()
{
    static bool added = false;
    if (!added) {
        addFacesFrom(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
        added = true;
    }
}

} // namespace

QFont uiFont(int pixelSize)
{
    QFont font(uiFamily());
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
        std::fprintf(stderr, "quorvane: font \"%s\" is not installed; using \"%s\" instead\n",
                     UiFontFamily, qPrintable(name));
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
            checkControl(*widget, cutOff);
        }
    }
    return cutOff;
}
