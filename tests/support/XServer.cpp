#include "tests/support/XServer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <unistd.h>

namespace test {

namespace {

// Whether a process of group `group` still runs; one that has ended and waits for its parent to
// collect it is done.
bool groupRuns(pid_t group)
{
    const QStringList processes =
        QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &process : processes) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
        if (!stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        // "pid (name) state parent group ...", where the name may hold spaces and parentheses.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields[0] != "Z" && fields[2].toLongLong() == group) {
            return true;
        }
    }
    return false;
}

} // namespace

XServer::XServer(QSize screen, Manager manager)
{
    QDir(m_runtime.path()).mkpath(QStringLiteral("home/.config"));
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        m_failure = QStringLiteral("Xvfb is not installed");
        return;
    }
    // The server writes the display number it took to standard output once it is ready. It
    // outlives each program run on it, as a desktop's server does: by default Xvfb resets when
    // its last client leaves, and refuses the next one for a moment.
    m_server->start(
        QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
         QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
         QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    const bool ready = QTest::qWaitFor(
        [this] { return m_server->canReadLine() || m_server->state() == QProcess::NotRunning; },
        20000);
    if (!ready || !m_server->canReadLine()) {
        m_failure = QStringLiteral("Xvfb did not start: ") +
                    QString::fromLocal8Bit(m_server->readAllStandardError());
        return;
    }
    m_display = QLatin1Char(':') + QString::fromLatin1(m_server->readLine().trimmed());
    // Ready by its own word; a client's round trip proves that it is this server that answers.
    const bool answers = QTest::qWaitFor(
        [this] {
            return m_server->state() == QProcess::NotRunning ||
                   !run(QStringLiteral("xprop"),
                        {QStringLiteral("-root"), QStringLiteral("-len"), QStringLiteral("0")})
                        .isEmpty();
        },
        20000);
    if (!answers || m_server->state() == QProcess::NotRunning) {
        m_failure = QStringLiteral("Xvfb on %1 does not answer: ").arg(m_display) +
                    QString::fromLocal8Bit(m_server->readAllStandardError());
        m_display.clear();
        return;
    }
    if (manager != Manager::None && !startManager(manager)) {
        m_display.clear();
    }
}

XServer::~XServer()
{
    endManager();
    if (m_server->state() != QProcess::NotRunning) {
        m_server->terminate();
        if (!m_server->waitForFinished(5000)) {
            m_server->kill();
            m_server->waitForFinished();
        }
    }
}

// The manager runs in a process group of its own with all it starts (dbus-run-session's bus, a
// settings daemon), and the whole group ends while its server still runs. Signalled alone,
// dbus-run-session leaves its bus and the manager behind: the bus lives on, and the manager,
// left to lose its server, may crash, and KWin then starts itself again a second later on the
// same display number, which the next test's server has taken by then.
void XServer::endManager()
{
    if (m_managerGroup == 0) {
        return;
    }
    for (const int signal : {SIGTERM, SIGKILL}) {
        ::kill(-m_managerGroup, signal);
        if (QTest::qWaitFor(
                [this] {
                    return m_manager->state() == QProcess::NotRunning && !groupRuns(m_managerGroup);
                },
                5000)) {
            return;
        }
    }
}

bool XServer::startManager(Manager manager)
{
    QString program;
    QStringList arguments;
    switch (manager) {
    case Manager::None:
        return true;
    case Manager::Openbox:
        program = QStringLiteral("openbox");
        arguments = openboxArguments();
        break;
    case Manager::Mutter:
        program = QStringLiteral("mutter");
        arguments = {QStringLiteral("--x11"), QStringLiteral("--replace"),
                     QStringLiteral("--sm-disable")};
        break;
    case Manager::KWin:
        program = QStringLiteral("kwin_x11");
        arguments = {QStringLiteral("--replace")};
        break;
    case Manager::Xfwm4:
        program = QStringLiteral("xfwm4");
        arguments = {QStringLiteral("--replace"), QStringLiteral("--compositor=off"),
                     QStringLiteral("--sm-client-disable")};
        break;
    case Manager::I3:
        program = QStringLiteral("i3");
        arguments = {QStringLiteral("-c"),
                     writeFile(QStringLiteral("i3.config"), "font pango:DejaVu Sans 8\n")};
        break;
    case Manager::IceWM:
        program = QStringLiteral("icewm");
        break;
    case Manager::Fluxbox:
        program = QStringLiteral("fluxbox");
        // Its style sets the wallpaper through fbsetbg, which fails on a bare server and says
        // so in a message box centred on the screen, over the program and with the focus. The
        // overlay in a home that has one tells the style to leave the background alone (given
        // through -rc instead, the settings are overwritten by fluxbox's own first-run ones).
        QDir(m_runtime.path()).mkpath(QStringLiteral("home/.fluxbox"));
        writeFile(QStringLiteral("home/.fluxbox/overlay"), "background: none\n");
        break;
    }
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        m_failure = program + QStringLiteral(" is not installed");
        return false;
    }
    // Mutter, KWin and xfwm4 (its settings daemon) need a session bus: each gets one of its own.
    if (manager == Manager::Mutter || manager == Manager::KWin || manager == Manager::Xfwm4) {
        arguments.prepend(program);
        arguments.prepend(QStringLiteral("--"));
        program = QStringLiteral("dbus-run-session");
    }
    m_manager = std::make_unique<QProcess>();
    m_manager->setProcessEnvironment(environment());
    m_manager->setChildProcessModifier([] { ::setpgid(0, 0); });
    m_manager->start(program, arguments);
    m_managerGroup = static_cast<pid_t>(m_manager->processId());
    // A window manager announces itself on the root window once it manages.
    const bool managing =
        QTest::qWaitFor(
            [this] {
                return m_manager->state() == QProcess::NotRunning ||
                       run(QStringLiteral("xprop"),
                           {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                           .contains(QLatin1String("window id"));
            },
            30000) &&
        m_manager->state() != QProcess::NotRunning;
    if (!managing) {
        m_failure = QStringLiteral("%1 did not start on %2: %3 %4")
                        .arg(program, m_display,
                             run(QStringLiteral("xprop"), {QStringLiteral("-root")}).left(300),
                             QString::fromLocal8Bit(m_manager->readAllStandardError().right(600)));
    }
    return managing;
}

// Openbox's own settings, less the iconify animation, which would otherwise go on after a
// window is unmapped and swallow the next actions of a test that is faster than a person.
QStringList XServer::openboxArguments() const
{
    QStringList arguments{QStringLiteral("--sm-disable")};
    QFile settings(QStringLiteral("/etc/xdg/openbox/rc.xml"));
    if (settings.open(QIODevice::ReadOnly)) {
        arguments << QStringLiteral("--config-file")
                  << writeFile(QStringLiteral("rc.xml"),
                               settings.readAll().replace("<animateIconify>yes</animateIconify>",
                                                          "<animateIconify>no</animateIconify>"));
    }
    return arguments;
}

QString XServer::writeFile(const QString &name, const QByteArray &contents) const
{
    QFile file(m_runtime.filePath(name));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(contents);
    }
    return file.fileName();
}

QProcessEnvironment XServer::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"}) {
        environment.remove(QLatin1String(name));
    }
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("HOME"), m_runtime.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       m_runtime.filePath(QStringLiteral("home/.config")));
    return environment;
}

QString XServer::run(const QString &program, const QStringList &arguments) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
    process.waitForFinished(20000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString XServer::property(const QString &window, const char *name) const
{
    const QString line =
        run(QStringLiteral("xprop"),
            {QStringLiteral("-id"), window, QStringLiteral("-notype"), QString::fromLatin1(name)})
            .trimmed();
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : line.mid(equals + 1).trimmed();
}

QString XServer::findShown(const QString &title) const
{
    const QStringList windows =
        run(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
             QLatin1Char('^') + title + QLatin1Char('$')})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return windows.size() == 1 ? windows.front() : QString();
}

QRect XServer::geometry(const QString &window) const
{
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    const auto number = [&info](const char *label) {
        const QRegularExpression pattern(QString::fromLatin1(label) +
                                         QStringLiteral(":\\s+(-?\\d+)"));
        return pattern.match(info).captured(1).toInt();
    };
    return {number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
            number("Height")};
}

} // namespace test
