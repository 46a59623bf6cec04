// The chart written to a PNG file: from the command line and from "Save Chart As...".
#pragma once

#include "ChartSelection.h"

#include <QString>

class QImage;

// Writes a temporary file beside `path` and renames it into place, so that a failed write
// leaves no partial file. Gives the reason of a failure, or an empty string.
QString writeChartPng(const QImage &chart, const QString &path);

// "quorvane-" and the ticked systems' names in list order, in lower case with every run of other
// characters as one dash, "-decanates" after a decanate system: quorvane-esoteric.png,
// quorvane-chaldean-sepharial-decanates.png; quorvane-no-system.png when none is ticked.
QString chartFileName(const ChartSelection &selection);
