#include "XServer.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace test {

XServer::XServer(QSize screen, Manager manager)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        m_failure = QStringLiteral("Xvfb is not installed");
        return;
    }
    // The server writes the display number it took to standard output once it is ready.
    m_server->start(QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                     QStringLiteral("0"),
                     QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                     QStringLiteral("-nolisten"), QStringLiteral("tcp")});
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
    if (manager == Manager::Openbox && !startManager()) {
        m_display.clear();
    }
}

XServer::~XServer()
{
    for (QProcess *process : {m_manager.get(), m_server.get()}) {
        if (process && process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished();
            }
        }
    }
}

bool XServer::startManager()
{
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) {
        m_failure = QStringLiteral("openbox is not installed");
        return false;
    }
    m_manager = std::make_unique<QProcess>();
    m_manager->setProcessEnvironment(environment());
    // Openbox's own settings, less the iconify animation, which would otherwise go on after a
    // window is unmapped and swallow the next actions of a test that is faster than a person.
    QFile settings(QStringLiteral("/etc/xdg/openbox/rc.xml"));
    QStringList arguments{QStringLiteral("--sm-disable")};
    if (settings.open(QIODevice::ReadOnly)) {
        QFile quick(m_runtime.filePath(QStringLiteral("rc.xml")));
        if (quick.open(QIODevice::WriteOnly)) {
            quick.write(settings.readAll().replace("<animateIconify>yes</animateIconify>",
                                                   "<animateIconify>no</animateIconify>"));
            arguments << QStringLiteral("--config-file") << quick.fileName();
        }
    }
    m_manager->start(QStringLiteral("openbox"), arguments);
    // A window manager announces itself on the root window once it manages.
    const bool managing = QTest::qWaitFor(
        [this] {
            return run(QStringLiteral("xprop"),
                       {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains(QLatin1String("window id"));
        },
        20000);
    if (!managing) {
        m_failure =
            QStringLiteral("openbox did not start on %1: %2 %3")
                .arg(m_display, run(QStringLiteral("xprop"), {QStringLiteral("-root")}).left(300),
                     QString::fromLocal8Bit(m_manager->readAllStandardError()));
    }
    return managing;
}

QProcessEnvironment XServer::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"}) {
        environment.remove(QLatin1String(name));
    }
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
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

} // namespace test
