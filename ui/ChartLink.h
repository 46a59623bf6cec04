// The chart as a link: the address of a page that shows it, with the selection in the address's
// fragment as the command line's long options and values, joined by '&':
// "#signs=aries,leo&systems=esoteric,hierarchical", "#decanates=chaldean-sepharial".
#pragma once

#include "drawing/ChartSelection.h"
#include "ui/CommandLine.h"

#include <QString>

#include <optional>
#include <vector>

// What a link's fragment asks for.
struct LinkRequest {
    // lang=CODE (or language=CODE), as given.
    std::optional<QString> language;
    // The chart's options, in order, from the start-up selection.
    std::vector<SelectionStep> steps;
    // What could not be read, in the command line's words; empty when all could. The steps are
    // then none: the link shows the start-up chart.
    QString failure;
};

// Reads a fragment as an address carries it (percent-encoded). The options are those of the
// command line that choose a chart (--signs, --planets, --systems, --decanates) and
// --language, whose values it reads as it does; any other fails as an unknown option.
LinkRequest readChartLink(const QString &fragment);

// The fragment that gives this chart from the start-up selection, in the tables' English names
// in lower case: empty for the start-up chart. A language, when given, comes first as
// lang=CODE.
QString chartLinkFragment(const ChartSelection &selection, const QString &language = {});

// The address of the page that shows this chart: in the browser, the page's own; on the
// desktop, the site's when the build names one (QUORVANE_SITE_ADDRESS); empty when there is
// none.
QString chartLink(const ChartSelection &selection, const QString &language = {});
