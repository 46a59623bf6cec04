/*
 * Prepares top-level windows; both frame functions freeze the size the window has at the call, so
 * size it first.
 */
#include "Forms.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void makeMainWindowFrame(QWidget &window)
{
    // Changing the flags hides a visible window, so it must be shown afterwards.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    window.setFixedSize(window.size());
}

void makeDialogFrame(QWidget &window)
{
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window.setFixedSize(window.size());
    window.setAttribute(Qt::WA_QuitOnClose, false);
}

void centerOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    // move() positions the frame's corner, so the title bar counts in the centring.
    window.move(frame.topLeft());
}
