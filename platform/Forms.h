// Window chrome shared by the program's fixed-size windows.
#pragma once

class QWidget;

// A fixed-size main window with a system menu and a minimise box, no maximise box.
void makeMainWindowFrame(QWidget &window);

// A fixed-size dialog whose caption bar carries only the close box. Closing it never ends
// the program; only the main window does that.
void makeDialogFrame(QWidget &window);

// Centres the window on the screen it is on.
void centerOnScreen(QWidget &window);
