// Ticks that the benchmarks set on the main window's lists before they measure.
#pragma once

#include "drawing/ChartSelection.h"
#include "tables/ChartStyles.h"

#include <string>

struct NamedSelection {
    std::string name;
    ChartSelection ticks;
    // The style the chart is drawn in.
    ChartStyle style = ChartStyle::Original;
};

// All signs, all planets and rulership systems 2, 3 and 4, as the program starts.
NamedSelection startUpSelection();

// Ticks Form1's lists as the selection says, the way the program's own code sets ticks:
// no list raises an event and nothing is redrawn.
void applySelection(const ChartSelection &selection);
