// Clicks on windows that a modal window blocks, caught as the window system delivers them.
#pragma once

#include <QAbstractNativeEventFilter>

#include <functional>
#include <memory>

class QWidget;
class QWindow;

// On X11 Qt answers a click on a window that a modal one blocks by giving the keyboard to the
// blocked window itself, behind the window manager's back, and only then asks the manager for the
// modal one, with whatever time it saw last: KWin keeps the keyboard where Qt put it, and a
// manager's focus-stealing prevention may turn down a request older than its own last change.
// The filter made here, installed on the application, takes such a click, brings the modal
// window back and asks the manager to activate it with the click's own time, as the user's
// doing. There is none where the system does that itself (Windows) or has no such clicks (the
// browser). `blocks` tells whether `modal` blocks one of the program's top-level windows;
// `bringBack` brings `modal` back on screen (restored, shown, raised) before it is activated.
std::unique_ptr<QAbstractNativeEventFilter>
blockedClicksFilter(QWidget &modal, std::function<bool(const QWindow &)> blocks,
                    std::function<void()> bringBack);
