// The chart drawn without a display or a window, for --render and --describe.
#pragma once

#include "drawing/SelectionRules.h"
#include "ui/CommandLine.h"

#include <vector>

class TLanguage;

// The lists as the window opens them, then ticked step by step as a user would tick them, so
// that every selection rule applies as it does on the screen.
SelectionState selectionAfter(const std::vector<SelectionStep> &steps);

// Starts Qt's Gui alone on the offscreen platform with the language's translations, applies the
// steps and writes the chart at the request's scale and/or prints its description. Exit status
// 0, or 1 with one line on stderr when the file or the standard output cannot be written.
int renderChart(const RenderRequest &request, char *programName, TLanguage &language);
