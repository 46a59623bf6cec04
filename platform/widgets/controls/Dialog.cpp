#include "platform/widgets/controls/Dialog.h"

#include "platform/widgets/display/WindowSystem.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

// The widget is `owner` or one of its own windows or children.
bool ownedBy(const QWidget &owner, const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget == &owner) {
            return true;
        }
    }
    return false;
}

} // namespace

TDialog::TDialog(QWidget *parent)
    : QDialog(parent)
    , m_blockedClicks(blockedClicksFilter(
          *this, [this](const QWindow &window) { return blocks(window); }, [this] { bringBack(); }))
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TDialog::focusWindowChanged);
    if (m_blockedClicks) {
        qApp->installNativeEventFilter(m_blockedClicks.get());
    }
}

// It is asked from another of the program's windows, which has the keyboard. On Wayland Qt learns
// where the keyboard went a round trip late, so its focus window may still name this dialog
// then: a shown one is shown anew whatever Qt says.
void TDialog::bringToFront()
{
    if (onWayland() && isVisible()) {
        showAnew();
        return;
    }
    bringBack();
    activateWindow();
}

void TDialog::bringBack()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
}

// While it is the modal one, it blocks every other top-level window of the program but its own.
bool TDialog::blocks(const QWindow &window) const
{
    if (QApplication::activeModalWidget() != this) {
        return false;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [&](const QWidget *widget) {
        return widget->windowHandle() == &window && !ownedBy(*this, widget);
    });
}

// A Wayland compositor never tells a client that it minimised a window, and mutter turns down
// the activation Qt asks after a click (Qt's token carries the release's serial, mutter takes
// the press's). A toplevel made anew is a new window to the compositor, which maps it, not
// minimised, and gives it the keyboard. QWidget's own hiding leaves a modal loop running, where
// QDialog's would end it.
void TDialog::showAnew()
{
    QWidget::setVisible(false);
    QWidget::setVisible(true);
}

// Shown again, a dialog goes back where it was. Window managers that take that place for their
// frame's (i3 does, whatever the gravity) put it lower by their title bar at every showing; the
// first move they make while placing it is undone by the same amount, once. Activation ends the
// placing where no such move came.
void TDialog::setVisible(bool visible)
{
    if (!visible && isVisible()) {
        m_leftAt = geometry().topLeft();
    }
    m_settling = visible && !isVisible() && m_leftAt;
    QDialog::setVisible(visible);
}

bool TDialog::event(QEvent *event)
{
    if (m_settling) {
        if (event->type() == QEvent::Move) {
            m_settling = false;
            const QPoint drift = geometry().topLeft() - *m_leftAt;
            if (!drift.isNull()) {
                move(pos() - drift);
            }
        } else if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Hide) {
            m_settling = false;
        }
    }
    return QDialog::event(event);
}

void TDialog::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject on Esc; with no cancel button there is nothing for Esc to press.
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TDialog::changeEvent(QEvent *event)
{
    // A window manager that iconifies a modal dialog alone would leave a blocked owner that
    // ignores every click while the dialog waits out of sight.
    if (event->type() == QEvent::WindowStateChange && isMinimized() &&
        QApplication::activeModalWidget() == this) {
        QTimer::singleShot(0, this, &TDialog::comeBackIfMinimisedAlone);
    }
    QDialog::changeEvent(event);
}

// When the whole program went down with the dialog, the user asked for that: it stays so.
void TDialog::comeBackIfMinimisedAlone()
{
    const QWidget *owner = parentWidget();
    if (isVisible() && isMinimized() && !(owner && owner->isMinimized())) {
        bringToFront();
    }
}

// Compositors that know nothing of modality (Wayland has no word for it) hand the focus to a
// window this dialog blocks when the user clicks it, or when they minimise the dialog alone
// without telling the program: the dialog comes back instead of leaving a window that ignores
// every click.
void TDialog::focusWindowChanged(const QWindow *window)
{
    if (window && blocks(*window)) {
        bringToFront();
    }
}
