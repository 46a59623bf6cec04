/*
 * Tests a display by connecting to it: the X11 connection stays open as long as its object, the
 * Wayland one only for the test.
 */
#include "platform/widgets/display/DisplayProbe.h"

#include <xcb/xcb.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

TX11Connection::TX11Connection(const QByteArray &display)
    : m_connection(xcb_connect(display.constData(), nullptr))
{
}

TX11Connection::~TX11Connection()
{
    // xcb_connect returns a connection object even when it fails, and that too must be released
    // here.
    xcb_disconnect(m_connection);
}

bool TX11Connection::answers() const
{
    return xcb_connection_has_error(m_connection) == 0;
}

bool waylandCompositorAnswers(const QByteArray &socket)
{
    QByteArray path = socket;
    if (!path.startsWith('/')) {
        const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
        if (folder.isEmpty()) {
            return false;
        }
        path = folder + '/' + socket;
    }
    sockaddr_un address{};
    // One byte stays for the closing zero: with a 108-byte sun_path, 107 bytes pass and 108 do
    // not.
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        return false;
    }
    const bool answers =
        ::connect(descriptor, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(descriptor);
    return answers;
}
