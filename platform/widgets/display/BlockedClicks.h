// Clicks on windows that a modal window blocks, caught as the window system delivers them.
#pragma once

#include <QAbstractNativeEventFilter>

#include <functional>
#include <utility>

class QWidget;
class QWindow;

// On X11 Qt answers a click on a window that a modal one blocks by giving the keyboard to the
// blocked window itself, behind the window manager's back, and only then asks the manager for the
// modal one, with whatever time it saw last: KWin keeps the keyboard where Qt put it, and a
// manager's focus-stealing prevention may turn down a request older than its own last change.
// Caught here, such a click brings the modal window back and asks the manager to activate it
// with the click's own time, as the user's doing. Windows does that itself: nothing is caught.
class TBlockedClicks : public QAbstractNativeEventFilter {
public:
    // `blocks` tells whether `modal` blocks one of the program's top-level windows; `bringBack`
    // brings `modal` back on screen (restored, shown, raised) before it is activated.
    TBlockedClicks(QWidget &modal, std::function<bool(const QWindow &)> blocks,
                   std::function<void()> bringBack)
        : m_modal(modal)
        , m_blocks(std::move(blocks))
        , m_bringBack(std::move(bringBack))
    {
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    // Read only where the window system reports clicks to the program (X11).
    [[maybe_unused]] QWidget &m_modal;
    std::function<bool(const QWindow &)> m_blocks;
    std::function<void()> m_bringBack;
    // The time of the last click taken: the X server reports a press for each device, master and
    // physical, and one activation answers them all.
    [[maybe_unused]] quint32 m_lastTaken = 0;
};
