#include "ChartExport.h"

#include "ChartDescription.h"
#include "Drawing.h"
#include "PdfDocument.h"
#include "PicturePainter.h"
#include "Strings.h"
#include "SvgDocument.h"
#include "Unit1.h"
#include "VectorCanvas.h"

#include <QPainter>
#include <QPrinter>

namespace {

QString description(const TForm1 &form)
{
    return toQString(DescribeRulershipChart(form.shownSelection()));
}

} // namespace

QString chartCaption(const TForm1 &form)
{
    return toQString(CaptionRulershipChart(form.shownSelection()));
}

VectorPicture vectorChart(const TForm1 &form)
{
    const TImage &image = *form.Image1;
    TVectorCanvas canvas(TRect{0, 0, image.width(), image.height()}, image.face(),
                         ColorTable::paper());
    PaintChart(canvas, form.shownSelection());
    return canvas.picture();
}

QByteArray chartSvg(const TForm1 &form)
{
    return svgDocument(vectorChart(form), chartCaption(form), description(form));
}

QByteArray chartPdf(const TForm1 &form)
{
    return pdfDocument(vectorChart(form), chartCaption(form), description(form));
}

QString writeChart(const TForm1 &form, const QString &path, ChartFormat format)
{
    switch (format) {
    case ChartFormat::Svg:
        return writeChartDocument(chartSvg(form), path);
    case ChartFormat::Pdf:
        return writeChartDocument(chartPdf(form), path);
    case ChartFormat::Png:
        break;
    }
    return writeChartPng(form.Image1->bitmap(), path);
}

bool printChart(const TForm1 &form, QPrinter &printer)
{
    const QString title = chartCaption(form);
    printer.setDocName(title);
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    paintPictureOnPage(painter, QRectF(0, 0, page.width(), page.height()), vectorChart(form),
                       title);
    return painter.end();
}
