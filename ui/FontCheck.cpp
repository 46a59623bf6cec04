#include "FontCheck.h"

#include "AstroTables.h"
#include "Drawing.h"
#include "Fonts.h"
#include "Strings.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QFontMetrics>

#include <cstdio>

namespace {

// A label's ring takes a pixel on each side, and so does the box's outline.
constexpr int LabelRoom = 4;

void checkChartLabels(QStringList &cutOff)
{
    const ChartLayout layout = LayoutChart({0, 0, Form1->Image1->width(), Form1->Image1->height()});
    QFont italic = uiFont();
    italic.setItalic(true);
    const QFontMetrics upright(uiFont());
    const QFontMetrics slanted(italic);
    for (const std::string_view name : SignNames) {
        if (upright.horizontalAdvance(toQString(name)) > layout.boxWidth - LabelRoom) {
            cutOff << toQString(name) + QStringLiteral(" (chart)");
        }
    }
    for (std::size_t p = 0; p < PlanetNames.size(); ++p) {
        const QString name = toQString(PlanetNames[p]);
        if ((IsNonSacred(p) ? slanted : upright).horizontalAdvance(name) >
            layout.boxWidth - LabelRoom) {
            cutOff << name + QStringLiteral(" (chart)");
        }
    }
}

} // namespace

void reportTextsCutOff(TKeyBox &keyBox)
{
    QStringList cutOff = textsCutOff({Form1, AboutBox, &keyBox});
    checkChartLabels(cutOff);
    if (!cutOff.isEmpty()) {
        std::fprintf(stderr, "quorvane: in that face these texts do not fit their boxes: %s\n",
                     qPrintable(cutOff.join(QStringLiteral(", "))));
    }
}
