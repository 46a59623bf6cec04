// Window chrome shared by the program's fixed-size windows.
#pragma once

#include <functional>

class QWidget;

// A fixed-size main window with a system menu and a minimise box, no maximise box.
void makeMainWindowFrame(QWidget &window);

// A fixed-size dialog whose caption bar carries only the close box. Closing it never ends the
// program; only the main window does that.
void makeDialogFrame(QWidget &window);

// Centres the whole window, frame and title bar included, on the available area of its screen:
// now, with the frame it has, and once more when the window manager has framed it. A window
// larger than the area goes to the area's top-left corner. Does nothing on Wayland, where a
// client does not place its windows.
void centerOnScreen(QWidget &window);

// Runs `then` once, from the event loop, after the window's first frame has been painted and
// handed to the window system: work that frame does not show waits for it there.
void afterFirstPaint(QWidget &window, std::function<void()> then);
