/*
 * Brings up a chain of processes for one test: an X server, a session bus in its environment, and
 * a compositor that draws into that server and uses that bus. Each link needs the one before, so
 * the constructor stops at the first that fails and leaves the reason in m_failure, which a test
 * must check before using the object. Programs under test get the environment that leads to the
 * compositor, while input is sent through the X server underneath.
 */
#include "tests/support/NestedCompositor.h"

#include "tests/support/Patience.h"

#include "platform/widgets/display/DisplayProbe.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace test {

namespace {

// The name can be fixed because the socket lies in the XDG_RUNTIME_DIR that the X server's
// environment supplies. The compositor, the readiness check and the clients must all use the same
// one.
const QString Socket = QStringLiteral("quorvane-nested");

// Asks politely first, and kills only after five seconds. A process that never started or has
// already ended is left alone, so this also works after a failed start.
void end(QProcess &process)
{
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished();
        }
    }
}

} // namespace

NestedCompositor::NestedCompositor(Kind kind)
    : m_kind(kind)
{
    m_server.emplace(QSize(1024, 768), XServer::Manager::None);
    if (!m_server->failure().isEmpty()) {
        m_failure = m_server->failure();
        return;
    }
    if (startBus()) {
        startCompositor();
    }
}

// The compositor goes first, as it is a client of the bus. The X server outlives both, since
// members are destroyed only after this body has run.
NestedCompositor::~NestedCompositor()
{
    end(m_compositor);
    end(m_bus);
}

// A session bus of the compositor's own, which the test reaches too (KWin's scripts).
bool NestedCompositor::startBus()
{
    m_bus.setProcessEnvironment(m_server->environment());
    // With --nofork the daemon stays our direct child, so its state can be watched and end()
    // reaches it; the address it prints on standard output is the sign that it is ready.
    m_bus.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"),
                 QStringLiteral("--print-address=1")});
    // Also stops waiting when the daemon dies, so a failed start is reported at once and not after
    // the full Patience. That is why the line is checked for again below.
    const bool ready = QTest::qWaitFor(
        [this] { return m_bus.canReadLine() || m_bus.state() == QProcess::NotRunning; }, Patience);
    if (!ready || !m_bus.canReadLine()) {
        m_failure = QStringLiteral("dbus-daemon did not start: ") +
                    QString::fromLocal8Bit(m_bus.readAllStandardError());
        return false;
    }
    m_busAddress = QString::fromLocal8Bit(m_bus.readLine().trimmed());
    return true;
}

bool NestedCompositor::startCompositor()
{
    QString program;
    QStringList arguments;
    if (m_kind == Kind::Mutter) {
        program = QStringLiteral("mutter");
        arguments = {QStringLiteral("--nested"), QStringLiteral("--wayland"),
                     QStringLiteral("--no-x11"), QStringLiteral("--wayland-display=") + Socket};
    } else {
        // The installed binary carries a file capability that a container may refuse to
        // execute; a plain copy carries none.
        program = m_scratch.filePath(QStringLiteral("kwin_wayland"));
        const QString installed = QStandardPaths::findExecutable(QStringLiteral("kwin_wayland"));
        // The copy goes to the scratch folder, which is removed with this object, so it lasts as
        // long as the compositor runs.
        if (installed.isEmpty() || !QFile::copy(installed, program)) {
            m_failure = QStringLiteral("kwin_wayland is missing: scripts/setup.sh kwin-wayland "
                                       "installs it");
            return false;
        }
        arguments = {QStringLiteral("--x11-display"),   m_server->display(),
                     QStringLiteral("--socket"),        Socket,
                     QStringLiteral("--width"),         QStringLiteral("800"),
                     QStringLiteral("--height"),        QStringLiteral("600"),
                     QStringLiteral("--no-lockscreen"), QStringLiteral("--no-global-shortcuts")};
    }
    // For mutter this searches PATH; for KWin the program is a full path, so it checks that the
    // copy is there and executable.
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        m_failure = QStringLiteral("%1 is missing: scripts/setup.sh %1 installs it").arg(program);
        return false;
    }
    QProcessEnvironment environment = m_server->environment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    m_compositor.setProcessEnvironment(environment);
    m_compositor.start(program, arguments);
    // Clients will look for the socket at this same path, made of the runtime folder and the name.
    const QString socket =
        environment.value(QStringLiteral("XDG_RUNTIME_DIR")) + QLatin1Char('/') + Socket;
    const bool listening = QTest::qWaitFor(
        [&] {
            // A running process is not enough: the socket must answer, or the first client could
            // come too early. An exit ends the wait as well, and is told apart below.
            return waylandCompositorAnswers(QFile::encodeName(socket)) ||
                   m_compositor.state() == QProcess::NotRunning;
        },
        Patience);
    if (!listening || m_compositor.state() == QProcess::NotRunning) {
        m_failure =
            QStringLiteral("%1 did not start: %2")
                .arg(program,
                     QString::fromLocal8Bit(m_compositor.readAllStandardError().right(600)));
        return false;
    }
    return true;
}

QProcessEnvironment NestedCompositor::environment() const
{
    QProcessEnvironment environment = m_server->environment();
    // Without DISPLAY a program cannot fall back to the X server and so bypass the compositor
    // being tested.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), Socket);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    return environment;
}

QString NestedCompositor::x(const QStringList &arguments) const
{
    return m_server->run(QStringLiteral("xdotool"), arguments);
}

void NestedCompositor::minimise(const QString &title)
{
    if (m_kind == Kind::Mutter) {
        x({QStringLiteral("key"), QStringLiteral("super+h")});
        return;
    }
    // KWin runs a script handed to it over its bus.
    QFile script(m_scratch.filePath(QStringLiteral("minimise%1.js").arg(++m_scripts)));
    // The counter gives each call a script file and a script name of its own, minimise1 for the
    // first, so a later call does not collide with one already loaded.
    if (!script.open(QIODevice::WriteOnly)) {
        return;
    }
    script.write("for (const w of workspace.clientList()) if (w.caption === \"" + title.toUtf8() +
                 "\") w.minimized = true;\n");
    // Closing writes out the buffered text, which has to be on disk before KWin is told to load
    // it.
    script.close();
    QProcessEnvironment environment = m_server->environment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    const auto call = [&](const QStringList &arguments) {
        QProcess gdbus;
        gdbus.setProcessEnvironment(environment);
        gdbus.start(QStringLiteral("gdbus"),
                    QStringList{QStringLiteral("call"), QStringLiteral("--session"),
                                QStringLiteral("-d"), QStringLiteral("org.kde.KWin"),
                                QStringLiteral("-o"), QStringLiteral("/Scripting"),
                                QStringLiteral("-m")} +
                        arguments);
        // Waiting keeps the calls in order, so the script is loaded before the start. The outcome
        // is not reported, so a test has to watch the window itself.
        gdbus.waitForFinished(Patience);
    };
    // Loading only registers the script under its name; the second call makes KWin run it.
    call({QStringLiteral("org.kde.kwin.Scripting.loadScript"), script.fileName(),
          QStringLiteral("minimise%1").arg(m_scripts)});
    call({QStringLiteral("org.kde.kwin.Scripting.start")});
}

} // namespace test
