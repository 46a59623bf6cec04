// The standard streams as a command-line program needs them.
#pragma once

// On Windows, a program of the windowed kind started from a console has no standard streams of
// its own: it takes the console's, unless they were redirected. The standard output is binary
// there, so that a PNG and the words sent to it are the same bytes as on Linux. Elsewhere
// nothing needs doing.
void prepareStandardStreams();
