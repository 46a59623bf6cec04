/*
 * Finds out whether an X11 display or a Wayland compositor accepts a connection, and which
 * platform plugins are installed. The probes share no state and can run in any order. The first
 * two open a real connection and give it up again, while the plugin search reads only the metadata
 * of the files it finds and loads none of them.
 */
#include "DisplayProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#include <xcb/xcb.h>

#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

TX11Connection::TX11Connection(const QByteArray &display)
    : m_connection(xcb_connect(display.constData(), nullptr))
{
}

TX11Connection::~TX11Connection()
{
    // xcb_connect returns an object even when it fails, so there is one to release here whatever
    // answers() said.
    xcb_disconnect(m_connection);
}

bool TX11Connection::answers() const
{
    return xcb_connection_has_error(m_connection) == 0;
}

bool waylandCompositorAnswers(const QByteArray &socket)
{
    QByteArray path = socket;
    // A bare name such as wayland-0 is looked up in the runtime folder; an absolute path is used
    // as it stands.
    if (!path.startsWith('/')) {
        const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
        if (folder.isEmpty()) {
            return false;
        }
        path = folder + '/' + socket;
    }
    sockaddr_un address{};
    // The path must leave room for its closing zero, which the zeroed address supplies; a longer
    // one is refused, not cut short.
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

QStringList platformPluginNames(const QStringList &folders)
{
    // Qt reads qt.conf beside the program, and so finds its plugin folders, only once an
    // application object exists.
    std::optional<QCoreApplication> asking;
    if (!QCoreApplication::instance()) {
        // The application object keeps a reference to argc, so these must outlive it.
        static int argc = 1;
        static char name[] = "probe";
        static char *argv[] = {name, nullptr};
        asking.emplace(argc, argv);
    }
    QStringList names;
    QStringList searched = folders;
    for (const QString &folder : QCoreApplication::libraryPaths()) {
        searched << folder + QStringLiteral("/platforms");
    }
    for (const QString &folder : searched) {
        const QDir plugins(folder);
        for (const QString &file : plugins.entryList(QDir::Files)) {
            const QJsonObject metaData =
                QPluginLoader(plugins.filePath(file)).metaData().value(u"MetaData").toObject();
            for (const QJsonValue key : metaData.value(u"Keys").toArray()) {
                if (!names.contains(key.toString(), Qt::CaseInsensitive)) {
                    names << key.toString();
                }
            }
        }
    }
    return names;
}
