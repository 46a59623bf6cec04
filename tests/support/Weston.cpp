/*
 * Runs a headless weston process for the life of the object. The same environment() serves the
 * compositor and its clients, so both agree on the socket's name and folder. A failed start throws
 * nothing and leaves a message, so failure() has to be read first.
 */
#include "tests/support/Weston.h"

#include "platform/widgets/display/DisplayProbe.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace test {

namespace {

// A fixed name is enough, because each object has its own runtime folder.
const QString Socket = QStringLiteral("quorvane-test");

} // namespace

Weston::Weston()
{
    if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty()) {
        m_failure = QStringLiteral("weston is not installed");
        return;
    }
    m_compositor.setProcessEnvironment(environment());
    m_compositor.start(QStringLiteral("weston"),
                       {QStringLiteral("--backend=headless-backend.so"),
                        QStringLiteral("--socket=") + Socket, QStringLiteral("--no-config"),
                        QStringLiteral("--idle-time=0")});
    const QString socket = m_runtime.filePath(Socket);
    const bool listening = QTest::qWaitFor(
        [&] {
            return waylandCompositorAnswers(QFile::encodeName(socket)) ||
                   m_compositor.state() == QProcess::NotRunning;
        },
        20000);
    // The wait also ends when the process does, so its state is checked again.
    if (!listening || m_compositor.state() == QProcess::NotRunning) {
        m_failure = QStringLiteral("weston did not start: ") +
                    QString::fromLocal8Bit(m_compositor.readAllStandardError().right(600));
    }
}

Weston::~Weston()
{
    if (m_compositor.state() != QProcess::NotRunning) {
        // Members are destroyed after this body, the folder last, so the compositor has ended
        // before its folder goes.
        m_compositor.terminate();
        if (!m_compositor.waitForFinished(5000)) {
            m_compositor.kill();
            m_compositor.waitForFinished();
        }
    }
}

QProcessEnvironment Weston::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Inherited platform or scale settings would otherwise override what the client picks here.
    for (const char *name : {"DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"}) {
        environment.remove(QLatin1String(name));
    }
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), Socket);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    return environment;
}

} // namespace test
