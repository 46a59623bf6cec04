// The program's start-up, shared by main and the start-up benchmark.
#pragma once

// Chooses the language (--language, or the desktop's), reads the command line, then creates the
// application and its three windows (the main window, then the About box and the Key window, both
// hidden and owned by the main window), shows the main window and dispatches events until it
// closes. Returns the program's exit status: 0 after --help or --version, 2 for an argument it
// does not know, 1 when the platform cannot start.
int runProgram(int &argc, char **argv);
