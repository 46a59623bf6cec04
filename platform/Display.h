#pragma once

// Says in one line on stderr why no window can be shown, and returns false, when neither an
// X11 nor a Wayland display is named and no other Qt platform was chosen.
bool checkDisplay();

// Between these two calls (made around the creation of the QApplication), a display that is
// named but cannot be reached ends the program with the same one line and exit status 1,
// instead of Qt's abort and core dump.
void installDisplayGuard();
void removeDisplayGuard();
