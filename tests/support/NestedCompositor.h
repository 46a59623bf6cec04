// A Wayland compositor of a desktop (mutter or KWin) for one test, nested as a window on a
// private Xvfb, with a session bus and a socket of its own. Real pointer and key input reaches
// it through the X server (xdotool); it ends with the object.
#pragma once

#include "tests/support/XServer.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace test {

class NestedCompositor {
public:
    enum class Kind { Mutter, KWin };

    explicit NestedCompositor(Kind kind);
    ~NestedCompositor();
    NestedCompositor(const NestedCompositor &) = delete;
    NestedCompositor &operator=(const NestedCompositor &) = delete;

    // Empty when the compositor is up; otherwise why it is not.
    const QString &failure() const { return m_failure; }
    // This environment with the compositor's socket, bus and runtime folder, and no X11 display.
    QProcessEnvironment environment() const;
    // Runs an X client (xdotool) against the server the compositor's output is shown on.
    QString x(const QStringList &arguments) const;
    // Minimises the window titled `title` as the desktop's own controls would; `title` must be
    // the focused window where the desktop can only minimise that one (mutter: Super+H).
    void minimise(const QString &title);

private:
    bool startBus();
    bool startCompositor();

    Kind m_kind;
    std::optional<XServer> m_server;
    QTemporaryDir m_scratch;
    QProcess m_bus;
    QProcess m_compositor;
    QString m_busAddress;
    QString m_failure;
    int m_scripts = 0;
};

} // namespace test
