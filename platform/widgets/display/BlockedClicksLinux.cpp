#include "platform/widgets/display/BlockedClicks.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// A press of a mouse button as the X server reports it.
struct Press {
    xcb_window_t root;
    xcb_window_t window;
    xcb_timestamp_t time;
    std::uint32_t button;
};

// Buttons 4 to 7 are the wheel's steps, not clicks.
constexpr std::uint32_t FirstWheelButton = 4;
constexpr std::uint32_t LastWheelButton = 7;

// Qt's own connection to the X server: what is asked on it comes after Qt's requests, such as
// mapping a minimised window again.
xcb_connection_t *connection()
{
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// From the core protocol or from XInput 2, which Qt asks for where the server has it.
std::optional<Press> pressIn(const xcb_generic_event_t &event)
{
    const int type = event.response_type & ~0x80;
    if (type == XCB_BUTTON_PRESS) {
        const auto &press = reinterpret_cast<const xcb_button_press_event_t &>(event);
        return Press{press.root, press.event, press.time, press.detail};
    }
    const auto &generic = reinterpret_cast<const xcb_ge_generic_event_t &>(event);
    if (type != XCB_GE_GENERIC || generic.event_type != XCB_INPUT_BUTTON_PRESS) {
        return std::nullopt;
    }
    // A generic event's type means a press only from XInput.
    const xcb_query_extension_reply_t *input = xcb_get_extension_data(connection(), &xcb_input_id);
    if (!input || !input->present || generic.extension != input->major_opcode) {
        return std::nullopt;
    }
    const auto &press = reinterpret_cast<const xcb_input_button_press_event_t &>(event);
    return Press{press.root, press.event, press.time, press.detail};
}

// The program's top-level window that X window `id` is, or is a native child of.
const QWindow *topLevelOf(xcb_window_t id)
{
    const QWindowList windows = QGuiApplication::allWindows();
    for (const QWindow *window : windows) {
        // A window without its platform window would be created by asking for its id.
        if (window->handle() && window->winId() == id) {
            while (window->parent()) {
                window = window->parent();
            }
            return window;
        }
    }
    return nullptr;
}

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The items of a window's property of 32-bit items; none when it has no such property.
std::vector<std::uint32_t> property(xcb_connection_t *connection, xcb_window_t window,
                                    xcb_atom_t name, xcb_atom_t type)
{
    const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto *items = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    return {items, items + xcb_get_property_value_length(reply.get()) / 4};
}

// The atoms that an activation for a click names.
struct Atoms {
    xcb_atom_t activeWindow;
    xcb_atom_t supported;
    xcb_atom_t userTime;
    xcb_atom_t userTimeWindow;
};

// The user's last input in `window` happened at `time`, as the manager reads it: on the window
// that _NET_WM_USER_TIME_WINDOW names (Qt makes one where the manager supports it), else on it.
void setUserTime(xcb_connection_t *connection, const Atoms &atoms, xcb_window_t window,
                 xcb_timestamp_t time)
{
    const std::vector<std::uint32_t> own =
        property(connection, window, atoms.userTimeWindow, XCB_ATOM_WINDOW);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, own.empty() ? window : own.front(),
                        atoms.userTime, XCB_ATOM_CARDINAL, 32, 1, &time);
}

// Asks for `window` to be activated for the click at `time` in `clicked`: the request says it
// comes from an application, carries the click's time and names the clicked window as the one
// active, and both windows' user time is the click's (Qt would have set the clicked one's for
// the press it no longer sees). A server without a manager that takes such requests is given
// the keyboard's place directly.
void activateForClick(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window,
                      xcb_timestamp_t time, xcb_window_t clicked)
{
    const Atoms atoms{atom(connection, "_NET_ACTIVE_WINDOW"), atom(connection, "_NET_SUPPORTED"),
                      atom(connection, "_NET_WM_USER_TIME"),
                      atom(connection, "_NET_WM_USER_TIME_WINDOW")};
    setUserTime(connection, atoms, clicked, time);
    setUserTime(connection, atoms, window, time);
    const std::vector<std::uint32_t> supported =
        property(connection, root, atoms.supported, XCB_ATOM_ATOM);
    if (std::find(supported.cbegin(), supported.cend(), atoms.activeWindow) == supported.cend()) {
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, window, time);
    } else {
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = window;
        request.type = atoms.activeWindow;
        request.data.data32[0] = 1; // from an application
        request.data.data32[1] = time;
        request.data.data32[2] = clicked;
        xcb_send_event(connection, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&request));
    }
    xcb_flush(connection);
}

// The filter blockedClicksFilter makes on X11.
class TBlockedClicks : public QAbstractNativeEventFilter {
public:
    TBlockedClicks(QWidget &modal, std::function<bool(const QWindow &)> blocks,
                   std::function<void()> bringBack)
        : m_modal(modal)
        , m_blocks(std::move(blocks))
        , m_bringBack(std::move(bringBack))
    {
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QWidget &m_modal;
    std::function<bool(const QWindow &)> m_blocks;
    std::function<void()> m_bringBack;
    // The time of the last click taken: the X server reports a press for each device, master and
    // physical, and one activation answers them all.
    xcb_timestamp_t m_lastTaken = XCB_CURRENT_TIME;
};

bool TBlockedClicks::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const std::optional<Press> press = pressIn(*static_cast<const xcb_generic_event_t *>(message));
    if (!press || (press->button >= FirstWheelButton && press->button <= LastWheelButton)) {
        return false;
    }
    const QWindow *clicked = topLevelOf(press->window);
    if (!clicked || !m_blocks(*clicked)) {
        return false;
    }
    if (press->time != m_lastTaken) {
        m_lastTaken = press->time;
        // Answered once Qt is done with the event: bringing the window back is requests of its
        // own. By then the modal window may have closed.
        QMetaObject::invokeMethod(
            &m_modal,
            [this, root = press->root, time = press->time,
             owner = static_cast<xcb_window_t>(clicked->winId())] {
                if (QApplication::activeModalWidget() == &m_modal) {
                    m_bringBack();
                    activateForClick(connection(), root, static_cast<xcb_window_t>(m_modal.winId()),
                                     time, owner);
                }
            },
            Qt::QueuedConnection);
    }
    return true;
}

} // namespace

std::unique_ptr<QAbstractNativeEventFilter>
blockedClicksFilter(QWidget &modal, std::function<bool(const QWindow &)> blocks,
                    std::function<void()> bringBack)
{
    return std::make_unique<TBlockedClicks>(modal, std::move(blocks), std::move(bringBack));
}
