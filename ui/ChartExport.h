// The main window's chart out of the window: written to a file as the window's picture or as a
// drawing free of resolution, and printed.
#pragma once

#include "ChartFile.h"
#include "VectorPicture.h"

#include <QByteArray>
#include <QString>

class QPrinter;
class TForm1;

// What the chart shows, in a line: its title in documents and print queues.
QString chartCaption(const TForm1 &form);
// The chart the window shows, at its size in pixels and in its face, in the colours of print:
// white, with black outlines and text, whatever the desktop's colours are.
VectorPicture vectorChart(const TForm1 &form);

// The chart as an SVG document, titled with its caption and described in words.
QByteArray chartSvg(const TForm1 &form);
// The chart as a one-page PDF, titled with its caption, its description as the subject.
QByteArray chartPdf(const TForm1 &form);
// Writes the chart to `path` in `format`; gives the reason of a failure, or an empty string.
QString writeChart(const TForm1 &form, const QString &path, ChartFormat format);
// Prints the chart on one page of the printer, as large as fits, with its caption below;
// false when the printer cannot be started.
bool printChart(const TForm1 &form, QPrinter &printer);
