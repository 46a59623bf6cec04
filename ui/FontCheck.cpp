#include "ui/FontCheck.h"

#include "drawing/Drawing.h"
#include "drawing/TableNames.h"
#include "drawing/WordList.h"
#include "platform/canvas/BitmapCanvas.h"
#include "platform/canvas/ColorTable.h"
#include "platform/canvas/DeviceGrid.h"
#include "tables/AstroTables.h"
#include "ui/Fault.h"
#include "ui/Fonts.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QCoreApplication>
#include <QImage>

#include <algorithm>

namespace {

// Whether the label drawn in a plain box leaves the box's first row and column inside the
// outline untouched: a label that the box cuts off is drawn up to the outline.
bool keepsClear(const QImage &image, const DeviceGrid::Outline &box)
{
    const QRgb inside = ColorTable::paper().pixel(clWhite);
    const DeviceRect &outer = box.outer;
    for (std::int64_t y = outer.top + box.band; y < outer.bottom - box.band; ++y) {
        for (std::int64_t x = outer.left + box.band; x < outer.right - box.band; ++x) {
            const std::int64_t fromEdge = std::min(std::min(x - outer.left, outer.right - 1 - x),
                                                   std::min(y - outer.top, outer.bottom - 1 - y));
            if (fromEdge == box.band &&
                image.pixel(static_cast<int>(x), static_cast<int>(y)) != inside) {
                return false;
            }
        }
    }
    return true;
}

// Each label as the chart draws it at the screen's ratio, in boxes that no line stripes.
void checkChartLabels(QStringList &cutOff, double ratio)
{
    const QSize size = Form1->Image1->size();
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    TBitmapCanvas canvas(image, uiFont(), ColorTable::paper(), ratio);
    PaintChart(canvas, ChartSelection{});
    const ChartLayout layout = LayoutChart({0, 0, size.width(), size.height()});
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(SignCount + PlanetCount); ++i) {
        const bool sign = i < static_cast<std::int32_t>(SignCount);
        const std::int32_t column = sign ? i : i - static_cast<std::int32_t>(SignCount);
        const std::int32_t top = sign ? layout.signTop : layout.planetTop;
        DeviceGrid grid(ratio);
        const DeviceGrid::Outline box = grid.outline(
            layout.boxLeft(column), top, layout.boxRight(column), top + layout.boxHeight, 1);
        if (!keepsClear(image, box)) {
            const QString &label = TableName(sign ? NameTable::SignLabels : NameTable::PlanetLabels,
                                             static_cast<std::size_t>(column));
            //: A chart label that its box cuts off, in the list of those that do not fit.
            cutOff << QCoreApplication::translate("FontCheck", "%1 (chart)").arg(label);
        }
    }
}

} // namespace

void reportTextsCutOff(TKeyBox &keyBox)
{
    QStringList cutOff = textsCutOff({Form1, AboutBox, &keyBox});
    checkChartLabels(cutOff, Form1->devicePixelRatioF());
    if (!cutOff.isEmpty()) {
        //: The texts that do not fit, joined as a list.
        const QString line = QCoreApplication::translate(
            "FontCheck", "in that face these texts do not fit their boxes: %1");
        say(line.arg(JoinWords(cutOff, ListEnd::Comma)));
    }
}
