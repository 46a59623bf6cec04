#include "platform/widgets/display/DisplayProbe.h"

// Windows has neither an X11 client library nor Wayland: a display named for either never
// answers. Qt's own platform there, "windows", needs no display named.

TX11Connection::TX11Connection(const QByteArray & /*display*/)
    : m_connection(nullptr)
{
}

TX11Connection::~TX11Connection() = default;

bool TX11Connection::answers() const
{
    return false;
}

bool waylandCompositorAnswers(const QByteArray & /*socket*/)
{
    return false;
}
