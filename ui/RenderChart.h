// The chart drawn without a display, for --render and --describe.
#pragma once

#include "CommandLine.h"

class TForm1;

// Ticks the main window's lists as a user would, step by step, through the window's own
// handlers, so that every selection rule applies as it does on the screen.
void applySelectionSteps(TForm1 &form, const std::vector<SelectionStep> &steps);

// Starts Qt on the offscreen platform at the request's scale, builds the main window unshown,
// applies the steps and writes its chart and/or prints its description. Exit status 0, or 1
// with one line on stderr when the file cannot be written.
int renderChart(const RenderRequest &request, char *programName);
