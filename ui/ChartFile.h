// The chart written to a file: from the command line and from "Save Chart As...".
#pragma once

#include "drawing/ChartSelection.h"

#include "ui/Fault.h"
#include <QByteArray>

#include <QString>

#include <optional>

class QImage;

// What a chart is saved as: the window's picture, or its drawing, free of resolution.
enum class ChartFormat { Png, Svg, Pdf };

// The format a file name asks for by its suffix, in any case: .png, .svg or .pdf; none for any
// other suffix.
std::optional<ChartFormat> chartFormatOf(const QString &path);
// "png", "svg" or "pdf".
QString chartSuffix(ChartFormat format);

// Writes `bytes` whole to the file named `path` as writeWhole() does (WholeFile.h), under a
// temporary name that starts ".quorvane-"; gives a failure with its reason as the line.
std::optional<TFault> writeFileWhole(const QByteArray &bytes, const QByteArray &path);
// The image encoded as PNG in memory first, so that only whole files reach the disk.
std::optional<TFault> writeChartPng(const QImage &chart, const QByteArray &path);
// A document already made: SVG or PDF. An empty one is a failure to make it.
std::optional<TFault> writeChartDocument(const QByteArray &document, const QByteArray &path);

// "quorvane-" and the ticked systems' names in list order, in lower case with every run of other
// characters as one dash, "-decanates" after a decanate system, and the format's suffix:
// quorvane-esoteric.png, quorvane-chaldean-sepharial-decanates.svg; quorvane-no-system.png when
// none is ticked.
QString chartFileName(const ChartSelection &selection, ChartFormat format = ChartFormat::Png);
