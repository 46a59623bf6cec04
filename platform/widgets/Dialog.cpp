#include "Dialog.h"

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
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TDialog::focusWindowChanged);
}

void TDialog::bringToFront()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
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
// window this dialog blocks when the user clicks it, and may have minimised the dialog without
// telling the program: the click brings the dialog back instead of going nowhere.
void TDialog::focusWindowChanged(const QWindow *window)
{
    if (!window || window == windowHandle() || QApplication::activeModalWidget() != this) {
        return;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool blocked = std::any_of(windows.cbegin(), windows.cend(), [&](const QWidget *widget) {
        return widget->windowHandle() == window && !ownedBy(*this, widget);
    });
    if (blocked) {
        bringToFront();
    }
}
