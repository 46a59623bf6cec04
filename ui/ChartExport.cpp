/*
 * Draws the chart that a ChartView value holds. PaintChart() does the drawing for both forms:
 * chartBitmap() gives it a canvas of pixels, and vectorChart() one that yields a picture, which
 * chartSvg() and chartPdf() wrap with the same caption and description. chartFile() picks the
 * form, and a failure to make it travels inside ChartBytes until writeChart() passes it to
 * writeChartBytes().
 */
#include "ui/ChartExport.h"

#include "drawing/ChartDescription.h"
#include "drawing/Drawing.h"
#include "platform/canvas/BitmapCanvas.h"
#include "platform/canvas/PdfDocument.h"
#include "platform/canvas/SvgDocument.h"
#include "platform/canvas/VectorCanvas.h"

namespace {

QString caption(const ChartView &chart)
{
    return CaptionRulershipChart(chart.selection);
}

QString description(const ChartView &chart)
{
    return DescribeRulershipChart(chart.selection);
}

} // namespace

QImage chartBitmap(const ChartView &chart)
{
    // The default 607 by 248 at ratio 2 makes 1214 by 496 device pixels; the ratio set on the
    // image keeps its size in the chart's own pixels at 607 by 248.
    QImage bitmap(chart.size * chart.ratio, QImage::Format_RGB32);
    bitmap.setDevicePixelRatio(chart.ratio);
    TBitmapCanvas canvas(bitmap, chart.face, chart.colors, chart.ratio);
    canvas.keepLegible(ChartLineInks(chart.style));
    PaintChart(canvas, chart.selection, chart.style);
    return bitmap;
}

VectorPicture vectorChart(const ChartView &chart)
{
    TVectorCanvas canvas(TRect{0, 0, chart.size.width(), chart.size.height()}, chart.face,
                         ColorTable::paper());
    PaintChart(canvas, chart.selection, chart.style);
    return canvas.picture();
}

QByteArray chartSvg(const ChartView &chart)
{
    return svgDocument(vectorChart(chart), caption(chart), description(chart));
}

QByteArray chartPdf(const ChartView &chart, const QPageLayout &page)
{
    return pdfDocument(vectorChart(chart),
                       {caption(chart), description(chart), QStringLiteral("Quorvane")}, page);
}

ChartBytes chartFile(const ChartView &chart, ChartFormat format)
{
    switch (format) {
    case ChartFormat::Svg:
        return chartDocument(chartSvg(chart));
    case ChartFormat::Pdf:
        return chartDocument(chartPdf(chart));
    case ChartFormat::Png:
        break;
    }
    return chartPng(chartBitmap(chart));
}

ChartView printedChart(const ChartView &chart, bool inGreys)
{
    // Works on a copy, so the caller's view keeps its style.
    ChartView printed = chart;
    if (inGreys) {
        printed.style = ChartStyle::Mono;
    }
    return printed;
}

std::optional<TFault> writeChart(const ChartView &chart, const QByteArray &path, ChartFormat format)
{
    return writeChartBytes(chartFile(chart, format), path);
}
