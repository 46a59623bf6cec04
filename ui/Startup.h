// The program's start-up, shared by main and the start-up benchmark.
#pragma once

// Creates the application and its three windows (the main window, then the About box and the
// Key window, both hidden), shows the main window and dispatches events until it closes.
// Returns the program's exit status; 1 when no display can be opened.
int runProgram(int &argc, char **argv);
