// A private X server (Xvfb) for one test, optionally with a window manager managing its windows,
// on a display number the server picks itself; both end with the object. Each manager keeps its
// settings in a home folder of the server's own.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include <sys/types.h>

namespace test {

class XServer {
public:
    enum class Manager { None, Openbox, Mutter, KWin, Xfwm4, I3, IceWM, Fluxbox };

    XServer(QSize screen, Manager manager);
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    // Empty when the server is up; otherwise why it is not.
    const QString &failure() const { return m_failure; }
    const QString &display() const { return m_display; }
    // This environment with the server's display, a private runtime folder and no Wayland.
    QProcessEnvironment environment() const;
    // Runs an X client (xprop, xwininfo, xdotool) against the server; its standard output.
    QString run(const QString &program, const QStringList &arguments) const;
    // A property of a window as xprop gives its value ("" when it has none).
    QString property(const QString &window, const char *name) const;
    // The one mapped window with this title (Qt's hidden leader window carries it too).
    QString findShown(const QString &title) const;
    // Where a window's client area is on the screen, as xwininfo reports it.
    QRect geometry(const QString &window) const;

private:
    bool startManager(Manager manager);
    void endManager();
    QStringList openboxArguments() const;
    // Writes a settings file into the runtime folder; its path.
    QString writeFile(const QString &name, const QByteArray &contents) const;

    QTemporaryDir m_runtime;
    std::unique_ptr<QProcess> m_server = std::make_unique<QProcess>();
    std::unique_ptr<QProcess> m_manager;
    pid_t m_managerGroup = 0;
    QString m_display;
    QString m_failure;
};

} // namespace test
