// The chart out of the window: written to a file as a picture in pixels or as a drawing free of
// resolution, and printed. Everything here works from a value, so that the command line draws
// the same chart as the window without making one.
#pragma once

#include "drawing/ChartSelection.h"
#include "platform/canvas/ColorTable.h"
#include "platform/canvas/PdfDocument.h"
#include "platform/canvas/VectorPicture.h"
#include "tables/ChartStyles.h"
#include "ui/ChartFile.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

// The size of the main window's chart, in pixels.
inline constexpr QSize ChartPixelSize(607, 248);

// A chart as someone sees it: what it shows, its size in pixels and its face; and for the
// picture in pixels, the device pixels per pixel and the system colours it is drawn in; in every
// form, its style.
struct ChartView {
    ChartSelection selection;
    QSize size = ChartPixelSize;
    QFont face;
    qreal ratio = 1;
    ColorTable colors = ColorTable::paper();
    ChartStyle style = ChartStyle::Original;
};

// The chart in pixels, as the window draws it: one pixel per device pixel, in the view's
// colours, with a light window of its own when the colours would hide its lines.
QImage chartBitmap(const ChartView &chart);

// The chart at its size in pixels and in its face, in the colours of print: white, with black
// outlines and text, whatever the desktop's colours are.
VectorPicture vectorChart(const ChartView &chart);

// The chart as an SVG document, titled with its caption and described in words.
QByteArray chartSvg(const ChartView &chart);
// The chart as a one-page PDF, titled with its caption, its description as the subject: the
// page that Print Chart gives on the same paper.
QByteArray chartPdf(const ChartView &chart, const QPageLayout &page = landscapePage());
// The chart's file in `format`: what --render writes and Save Chart As saves.
ChartBytes chartFile(const ChartView &chart, ChartFormat format);
// Writes the chart to the file named `path` (bytes, as given) in `format`; gives the fault, with
// its reason as the line.
std::optional<TFault> writeChart(const ChartView &chart, const QByteArray &path,
                                 ChartFormat format);
// The chart as a printer is to print it: in black and white when it prints in greys, whatever
// the style on the screen.
ChartView printedChart(const ChartView &chart, bool inGreys);
