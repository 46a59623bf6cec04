#include "platform/widgets/controls/Forms.h"

#include "platform/widgets/display/WindowSystem.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

void placeCentred(QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize frame = window.frameGeometry().size();
    // Negative slack means the window is larger than the area: its top-left corner stays in.
    const int left = area.left() + std::max(0, (area.width() - frame.width()) / 2);
    const int top = area.top() + std::max(0, (area.height() - frame.height()) / 2);
    window.move(left, top);
}

// A window manager frames a window only after it is shown, so the centring done before knew no
// title bar. The first move that brings the frame along centres the window again, once.
class TCentreOnceFramed : public QObject {
public:
    explicit TCentreOnceFramed(QWidget &window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && event->type() == QEvent::Move &&
            m_window.frameGeometry().size() != m_window.size()) {
            m_window.removeEventFilter(this);
            placeCentred(m_window);
            deleteLater();
        }
        return false;
    }

private:
    QWidget &m_window;
};

// A fixed-size window offers no maximise, but Qt's own title bar on Wayland (drawn where the
// compositor draws none) has the button whatever the window's flags and size, and a compositor
// then maximises the window by moving it to the corner. Whatever maximised it, it is put back.
class TStayUnmaximised : public QObject {
public:
    explicit TStayUnmaximised(QWidget &window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        constexpr Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
        if (watched == &m_window && event->type() == QEvent::WindowStateChange &&
            (m_window.windowState() & enlarged)) {
            QTimer::singleShot(0, this, [this, enlarged] {
                m_window.setWindowState(m_window.windowState() & ~enlarged);
            });
        }
        return false;
    }

private:
    QWidget &m_window;
};

// Watches the window for its first paint, then queues the work: the frame is finished first.
class TAfterFirstPaint : public QObject {
public:
    TAfterFirstPaint(QWidget &window, std::function<void()> then)
        : QObject(&window)
        , m_window(window)
        , m_then(std::move(then))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint) {
            m_window.removeEventFilter(this);
            QTimer::singleShot(0, &m_window, std::move(m_then));
            deleteLater();
        }
        return false;
    }

private:
    QWidget &m_window;
    std::function<void()> m_then;
};

} // namespace

// On Windows a window keeps its size only with the thin border: the thick one offers a resize
// that Qt then refuses. Elsewhere the hint is ignored.
void makeMainWindowFrame(QWidget &window)
{
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window.setFixedSize(window.size());
    new TStayUnmaximised(window);
}

void makeDialogFrame(QWidget &window)
{
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    window.setFixedSize(window.size());
    window.setAttribute(Qt::WA_QuitOnClose, false);
    new TStayUnmaximised(window);
}

void centerOnScreen(QWidget &window)
{
    if (onWayland()) {
        return;
    }
    placeCentred(window);
    new TCentreOnceFramed(window);
}

void afterFirstPaint(QWidget &window, std::function<void()> then)
{
    new TAfterFirstPaint(window, std::move(then));
}
