// The program on Wayland: weston's headless backend, started here, with Qt's wayland platform.
// Weston headless has no input devices, so the program's own scripted session (start-up, the
// Key window, the About box, Exit, driven in-process) runs there, and WAYLAND_DEBUG=client shows
// what the program asked of the compositor.
#include "Prerequisite.h"
#include "Weston.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

struct Toplevel {
    QString parent;
    QString minSize;
    QString maxSize;
    QString appId;
};

} // namespace

class WaylandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowsAsTheCompositorIsAskedForThem();

private:
    std::optional<test::Weston> m_weston;
};

void WaylandTest::initTestCase()
{
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    if (platforms.entryList({QStringLiteral("libqwayland*")}).isEmpty() &&
        !test::started(QStringLiteral(
            "Qt's Wayland plugin is missing: scripts/setup.sh qt6-wayland installs it"))) {
        return;
    }
    m_weston.emplace();
    if (!test::started(m_weston->failure())) {
        return;
    }
}

void WaylandTest::windowsAsTheCompositorIsAskedForThem()
{
    // The About box's links go to a stand-in that opens nothing.
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    QFile opener(bin.filePath(QStringLiteral("xdg-open")));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\nexit 0\n");
    opener.close();
    QVERIFY(opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner));

    QProcessEnvironment environment = m_weston->environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    environment.insert(QStringLiteral("PATH"), bin.path());
    QProcess session;
    session.setProcessEnvironment(environment);
    session.start(QStringLiteral(SCRIPTED_SESSION), {});
    QVERIFY(session.waitForFinished(120000));

    QMap<QString, Toplevel> toplevels;
    QStringList said;
    const QRegularExpression request(
        QStringLiteral("-> xdg_toplevel@(\\d+)\\.(set_parent|set_min_size|set_max_size|set_app_id)"
                       "\\((.*)\\)$"));
    const QStringList lines = QString::fromLocal8Bit(session.readAllStandardError())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (!line.startsWith(QLatin1Char('['))) {
            said << line;
            continue;
        }
        const QRegularExpressionMatch match = request.match(line);
        if (!match.hasMatch()) {
            continue;
        }
        Toplevel &toplevel = toplevels[match.captured(1)];
        const QString what = match.captured(2);
        const QString value = match.captured(3);
        (what == QLatin1String("set_parent")     ? toplevel.parent
         : what == QLatin1String("set_min_size") ? toplevel.minSize
         : what == QLatin1String("set_max_size") ? toplevel.maxSize
                                                 : toplevel.appId) = value;
    }
    // Nothing of ours or of Qt's: no placing attempted, nothing printed.
    QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
    QCOMPARE(session.exitStatus(), QProcess::NormalExit);
    QCOMPARE(session.exitCode(), 0);

    const auto named = [&toplevels](const char *size) {
        for (auto it = toplevels.cbegin(); it != toplevels.cend(); ++it) {
            if (it->minSize == QLatin1String(size)) {
                return it.key();
            }
        }
        return QString();
    };
    const QString main = named("617, 453");
    const QString key = named("359, 303");
    const QString about = named("309, 212");
    QVERIFY(!main.isEmpty() && !key.isEmpty() && !about.isEmpty());
    QCOMPARE(toplevels[main].parent, QString());
    for (const QString &dialog : {key, about}) {
        QCOMPARE(toplevels[dialog].parent, QStringLiteral("xdg_toplevel@") + main);
    }
    for (const QString &window : {main, key, about}) {
        QCOMPARE(toplevels[window].maxSize, toplevels[window].minSize);
        QCOMPARE(toplevels[window].appId, QStringLiteral("\"org.example.Quorvane\""));
    }
}

QTEST_MAIN(WaylandTest)
#include "tst_wayland.moc"
