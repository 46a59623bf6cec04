/*
 * An event filter on the button turns an unmodified Enter press into click() before the button
 * itself sees the key.
 */
#include "platform/widgets/controls/EnterPress.h"

#include <QAbstractButton>
#include <QKeyEvent>

EnterPress::EnterPress(QAbstractButton &button)
    : QObject(&button)
{
    button.installEventFilter(this);
}

void EnterPress::install(QAbstractButton &button)
{
    new EnterPress(button);
}

bool EnterPress::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Keypad Enter arrives with KeypadModifier set, so that bit is masked out; Ctrl+Enter still
    // passes through.
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!enter || !plain) {
        return false;
    }
    // Repeats of a held key are consumed without clicking again.
    if (!key->isAutoRepeat()) {
        static_cast<QAbstractButton *>(watched)->click();
    }
    return true;
}
