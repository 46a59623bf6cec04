#include "platform/widgets/display/KeyboardReturn.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

#include <algorithm>

namespace {

KeyboardReturn *running = nullptr;

// Tooltips and popups never hold the keyboard of their own.
bool takesKeyboard(const QWindow &window)
{
    return window.type() != Qt::ToolTip && window.type() != Qt::Popup;
}

} // namespace

// An application object made only to ask something before the program's own takes this along
// as it goes.
void KeyboardReturn::start()
{
    if (!running && QCoreApplication::instance()) {
        new KeyboardReturn;
    }
}

KeyboardReturn::KeyboardReturn()
    : QObject(QCoreApplication::instance())
{
    running = this;
    QCoreApplication::instance()->installEventFilter(this);
}

KeyboardReturn::~KeyboardReturn()
{
    running = nullptr;
}

bool KeyboardReturn::eventFilter(QObject *watched, QEvent *event)
{
    auto *window = qobject_cast<QWindow *>(watched);
    if (!window || !window->isTopLevel() || !takesKeyboard(*window) ||
        (event->type() != QEvent::Show && event->type() != QEvent::Hide)) {
        return false;
    }
    std::erase_if(m_shown, [window](const QPointer<QWindow> &shown) {
        return shown.isNull() || shown == window;
    });
    if (event->type() == QEvent::Show) {
        m_shown.emplace_back(window);
    } else {
        // Once Qt has done all it does for the window that went.
        QMetaObject::invokeMethod(
            this,
            [this, parent = QPointer<QWindow>(window->transientParent())] { handBack(parent); },
            Qt::QueuedConnection);
    }
    return false;
}

void KeyboardReturn::handBack(QPointer<QWindow> parent)
{
    QWindow *focused = QGuiApplication::focusWindow();
    if (focused && focused->isVisible()) {
        return;
    }
    if (parent && parent->isVisible()) {
        parent->requestActivate();
        return;
    }
    const auto last = std::find_if(m_shown.rbegin(), m_shown.rend(),
                                   [](const auto &shown) { return shown && shown->isVisible(); });
    if (last != m_shown.rend()) {
        (*last)->requestActivate();
    }
}
