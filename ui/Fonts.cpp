#include "Fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <memory>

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

// What fontconfig makes of a pattern such as "Liberation Sans Narrow" or
// "sans-serif:width=75": the best face that Qt can draw (TrueType or CFF; fontconfig may rank
// a Type 1 copy of the same face first), its family and its width, 100 being normal.
enum class Width { Any, Narrow };

struct Match {
    QString family;
    int width = FC_WIDTH_NORMAL;
    // The face's most particular family name, as people know it: "DejaVu Sans Condensed".
    QString name;
    bool narrow() const { return !family.isEmpty() && width <= FC_WIDTH_SEMICONDENSED; }
};

// Fontconfig ranks family before width: asked for a condensed sans, it puts the desktop's
// first sans (Noto Sans, say) ahead of an installed condensed face, so a narrow one is looked
// for down the list.
Match bestMatch(const char *name, Width width = Width::Any)
{
    const auto release = [](FcPattern *pattern) { FcPatternDestroy(pattern); };
    const std::unique_ptr<FcPattern, decltype(release)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8 *>(name)), release);
    if (!pattern) {
        return {};
    }
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const auto releaseSet = [](FcFontSet *set) { FcFontSetDestroy(set); };
    const std::unique_ptr<FcFontSet, decltype(releaseSet)> ranked(
        FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result), releaseSet);
    for (int i = 0; ranked && i < ranked->nfont; ++i) {
        const FcPattern *font = ranked->fonts[i];
        FcChar8 *format = nullptr;
        FcChar8 *family = nullptr;
        if (FcPatternGetString(font, FC_FONTFORMAT, 0, &format) != FcResultMatch ||
            FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch) {
            continue;
        }
        const QByteArray kind(reinterpret_cast<const char *>(format));
        if (kind != "TrueType" && kind != "CFF") {
            continue;
        }
        Match match;
        match.family = QString::fromUtf8(reinterpret_cast<const char *>(family));
        FcPatternGetInteger(font, FC_WIDTH, 0, &match.width);
        if (width == Width::Narrow && !match.narrow()) {
            continue;
        }
        match.name = match.family;
        for (int k = 1; FcPatternGetString(font, FC_FAMILY, k, &family) == FcResultMatch; ++k) {
            match.name = QString::fromUtf8(reinterpret_cast<const char *>(family));
        }
        return match;
    }
    return {};
}

// Qt, asked for a face it lacks, takes the first face of the style hint (DejaVu Sans, far
// wider). Fontconfig knows the faces made to the same measures as ours (Nimbus Sans Narrow,
// Arial Narrow) and, failing those, a condensed sans.
Match standIn()
{
    const Match same = bestMatch(UiFontFamily);
    if (same.narrow()) {
        return same;
    }
    const Match condensed = bestMatch("sans-serif:width=75", Width::Narrow);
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
    if (!QFontDatabase::hasFamily(QString::fromLatin1(UiFontFamily))) {
        const Match match = standIn();
        if (!match.family.isEmpty()) {
            uiFamily() = match.family;
            // A condensed face that shares its family name with the normal one (DejaVu Sans
            // Condensed) is told apart by its width.
            uiStretch() =
                match.width < FC_WIDTH_NORMAL ? QFont::Stretch(match.width) : QFont::AnyStretch;
        }
        replaced() = true;
        const QString name = match.name.isEmpty() ? QFontInfo(uiFont()).family() : match.name;
        std::fprintf(stderr, "quorvane: font \"%s\" is not installed; using \"%s\" instead\n",
                     UiFontFamily, qPrintable(name));
    }
}

bool canDrawLabels()
{
    // Qt names generic families and draws boxes even where fontconfig has no face at all.
    return !bestMatch("sans-serif").family.isEmpty();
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
