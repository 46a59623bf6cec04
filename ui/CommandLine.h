// The program's command line, read before any display is touched.
#pragma once

#include <optional>

// Reads the arguments (Qt's own options, such as -platform or -display, pass through to Qt).
// Prints the usage or the version on stdout, or one line naming a wrong argument on stderr, and
// returns the exit status then; returns nothing when the program is to run.
std::optional<int> readCommandLine(int argc, char **argv);
