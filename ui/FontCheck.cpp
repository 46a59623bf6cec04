#include "FontCheck.h"

#include "AstroTables.h"
#include "Drawing.h"
#include "Fonts.h"
#include "TableNames.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "WordList.h"

#include <QCoreApplication>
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
    const auto check = [&](const std::string &label, const QFontMetrics &metrics) {
        const QString name = QString::fromStdString(label);
        if (metrics.horizontalAdvance(name) > layout.boxWidth - LabelRoom) {
            //: A chart label that its box cuts off, in the list of those that do not fit.
            cutOff << QCoreApplication::translate("FontCheck", "%1 (chart)").arg(name);
        }
    };
    for (const std::string &label : TableNames(NameTable::SignLabels)) {
        check(label, upright);
    }
    for (std::size_t p = 0; p < PlanetCount; ++p) {
        check(TableName(NameTable::PlanetLabels, p), IsNonSacred(p) ? slanted : upright);
    }
}

} // namespace

void reportTextsCutOff(TKeyBox &keyBox)
{
    QStringList cutOff = textsCutOff({Form1, AboutBox, &keyBox});
    checkChartLabels(cutOff);
    if (!cutOff.isEmpty()) {
        //: The texts that do not fit, joined as a list.
        const QString line = QCoreApplication::translate(
            "FontCheck", "in that face these texts do not fit their boxes: %1");
        std::fprintf(stderr, "quorvane: %s\n",
                     qPrintable(line.arg(JoinWords(cutOff, ListEnd::Comma))));
    }
}
