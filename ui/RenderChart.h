// The chart drawn without a display or a window, for --render and --describe.
#pragma once

#include "CommandLine.h"
#include "SelectionRules.h"

#include <vector>

// The lists as the window opens them, then ticked step by step as a user would tick them, so
// that every selection rule applies as it does on the screen.
SelectionState selectionAfter(const std::vector<SelectionStep> &steps);

// Starts Qt's Gui alone on the offscreen platform, applies the steps and writes the chart at
// the request's scale and/or prints its description. Exit status 0, or 1 with one line on
// stderr when the file cannot be written.
int renderChart(const RenderRequest &request, char *programName);
