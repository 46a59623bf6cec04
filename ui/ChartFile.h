// The chart written to a file: from the command line and from "Save Chart As...".
#pragma once

#include "drawing/ChartSelection.h"

#include "ui/Fault.h"
#include <QByteArray>

#include <QString>

#include <optional>
#include <string_view>

class QImage;

// What a chart is saved as: the window's picture, or its drawing, free of resolution.
enum class ChartFormat { Png, Svg, Pdf };

// The format a file name asks for by its suffix, in any case: .png, .svg or .pdf; none for any
// other suffix.
std::optional<ChartFormat> chartFormatOf(const QString &path);
// "png", "svg" or "pdf".
QString chartSuffix(ChartFormat format);

// What a chart's file holds, or the fault that kept it from being made.
struct ChartBytes {
    QByteArray bytes;
    std::optional<TFault> fault;
};

// What a temporary file's name starts with while a file is written whole (WholeFile.h).
inline constexpr const char *TemporaryPrefix = ".quorvane-";

// Writes `bytes` whole to the file named `path` as writeWhole() does (WholeFile.h), under a
// temporary name that starts with TemporaryPrefix; gives a failure with its reason as the line.
std::optional<TFault> writeFileWhole(const QByteArray &bytes, const QByteArray &path);
// The image encoded as PNG, in memory, so that only whole files reach the disk.
ChartBytes chartPng(const QImage &chart);
// A document already made: SVG or PDF. An empty one is a failure to make it.
ChartBytes chartDocument(const QByteArray &document);
// Writes the chart's bytes whole, or gives the fault that kept them from being made.
std::optional<TFault> writeChartBytes(const ChartBytes &chart, const QByteArray &path);

// A name in lower case with every run of other characters than letters and digits as one dash:
// "Exoteric (DK)" is "exoteric-dk".
QString slug(std::string_view name);

// "quorvane-" and the ticked systems' names in list order, in lower case with every run of other
// characters as one dash, "-decanates" after a decanate system, and the format's suffix:
// quorvane-esoteric.png, quorvane-chaldean-sepharial-decanates.svg; quorvane-no-system.png when
// none is ticked.
QString chartFileName(const ChartSelection &selection, ChartFormat format = ChartFormat::Png);
