/*
 * Takes the state Qt gives the window and clears its active flag while any popup is open.
 */
#include "platform/widgets/accessibility/WindowAccessible.h"

#include <QApplication>

WindowAccessible::WindowAccessible(QWidget *window)
    : QAccessibleWidget(window, QAccessible::Window)
{
}

QAccessible::State WindowAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (QApplication::activePopupWidget() != nullptr) {
        state.active = false;
    }
    return state;
}
