// The program in surroundings that let it down: no display to show on (with Qt's Wayland plugin
// installed and without it), not the font face it asks for, no program to open its links. Each time
// it is started as a child process, as a user would start it, and judged by its exit, its output
// and what its own scripted session checks.
#include "ui/Credits.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Finished {
    bool inTime = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QByteArray out;
    QStringList errorLines;
};

// The environment of this test, without the display and platform that it was given.
QProcessEnvironment bareEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "BROWSER"}) {
        environment.remove(QLatin1String(name));
    }
    return environment;
}

// Sets each "NAME=value" of `variables`.
void setAll(QProcessEnvironment &environment, const QStringList &variables)
{
    for (const QString &variable : variables) {
        const qsizetype equals = variable.indexOf(QLatin1Char('='));
        environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
}

Finished run(const QString &program, const QStringList &arguments,
             const QProcessEnvironment &environment, const QString &folder)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    Finished finished;
    finished.inTime = process.waitForFinished(180000);
    if (!finished.inTime) {
        process.kill();
        process.waitForFinished();
    }
    finished.status = process.exitStatus();
    finished.exitCode = process.exitCode();
    finished.out = process.readAllStandardOutput();
    const QString error = QString::fromLocal8Bit(process.readAllStandardError());
    finished.errorLines = error.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return finished;
}

QStringList sortedLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList lines =
        QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.sort();
    return lines;
}

QString describe(const Finished &finished)
{
    return QStringLiteral("exit %1 (%2), stderr:\n%3")
        .arg(finished.exitCode)
        .arg(finished.status == QProcess::NormalExit ? QStringLiteral("normal")
                                                     : QStringLiteral("crashed"))
        .arg(finished.errorLines.join(QLatin1Char('\n')));
}

} // namespace

class SurroundingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void noDisplay_data();
    void noDisplay();
    void missingFontFace_data();
    void missingFontFace();
    void linksWithoutAProgramToOpenThem_data();
    void linksWithoutAProgramToOpenThem();

private:
    QTemporaryDir m_withoutWayland;
};

// A copy of the program beside a qt.conf whose plugin folder holds Qt's plugins less the Wayland
// ones: the program as it runs where qt6-wayland is not installed.
void SurroundingsTest::initTestCase()
{
    QVERIFY(m_withoutWayland.isValid());
    const QDir installed(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    const QDir copy(m_withoutWayland.path());
    QVERIFY(copy.mkpath(QStringLiteral("plugins/platforms")));
    for (const QString &folder : installed.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (folder != QLatin1String("platforms") && !folder.startsWith(QLatin1String("wayland"))) {
            QVERIFY(QFile::link(installed.filePath(folder),
                                copy.filePath(QStringLiteral("plugins/") + folder)));
        }
    }
    const QDir platforms(installed.filePath(QStringLiteral("platforms")));
    for (const QString &plugin : platforms.entryList(QDir::Files)) {
        if (!plugin.contains(QLatin1String("wayland"))) {
            QVERIFY(QFile::link(platforms.filePath(plugin),
                                copy.filePath(QStringLiteral("plugins/platforms/") + plugin)));
        }
    }
    QFile settings(copy.filePath(QStringLiteral("qt.conf")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[Paths]\nPlugins=" + copy.filePath(QStringLiteral("plugins")).toUtf8() + "\n");
    settings.close();
    QVERIFY(
        QFile::copy(QStringLiteral(QUORVANE_PROGRAM), copy.filePath(QStringLiteral("quorvane"))));
}

void SurroundingsTest::noDisplay_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<bool>("asInstalled");
    QTest::addColumn<QString>("line");

    const QString noDisplay = QStringLiteral("quorvane: cannot open a display: set DISPLAY");
    const QString deadCompositor = QStringLiteral(
        "quorvane: cannot connect to the Wayland compositor \"quorvane-no-such-display\": no "
        "compositor answers there");
    const QString noPlugin =
        QStringLiteral("quorvane: the Qt platform plugin \"wayland\" is not "
                       "installed: the Debian package qt6-wayland provides it");
    struct Row {
        const char *tag;
        QStringList variables;
        QString withPlugin;
        QString withoutPlugin;
    };
    const QString deadWayland = QStringLiteral("WAYLAND_DISPLAY=quorvane-no-such-display");
    const QString askWayland = QStringLiteral("QT_QPA_PLATFORM=wayland");
    const Row rows[] = {
        {"none named", {}, noDisplay, noDisplay},
        {"empty DISPLAY", {QStringLiteral("DISPLAY=")}, noDisplay, noDisplay},
        {"X11 asked for, none named",
         {QStringLiteral("QT_QPA_PLATFORM=xcb")},
         noDisplay,
         noDisplay},
        {"X11 display that does not answer",
         {QStringLiteral("DISPLAY=:4711")},
         QStringLiteral("quorvane: cannot open the X11 display \":4711\": no X server answers"),
         QStringLiteral("quorvane: cannot open the X11 display \":4711\": no X server answers")},
        {"Wayland asked for, none named", {askWayland}, noDisplay, noPlugin},
        {"Wayland compositor that does not answer",
         {askWayland, deadWayland},
         deadCompositor,
         noPlugin},
        {"only a Wayland compositor named, and it does not answer",
         {deadWayland},
         deadCompositor,
         noPlugin},
        {"Wayland without a runtime folder",
         {deadWayland, QStringLiteral("XDG_RUNTIME_DIR=")},
         deadCompositor + QStringLiteral(" (XDG_RUNTIME_DIR"),
         noPlugin},
        {"a platform that does not exist",
         {QStringLiteral("QT_QPA_PLATFORM=garbage")},
         QStringLiteral("quorvane: there is no Qt platform plugin \"garbage\"; installed are: "),
         QStringLiteral("quorvane: there is no Qt platform plugin \"garbage\"; installed are: ")},
    };
    // The program as installed here, which may or may not have Qt's Wayland plugin, and the copy
    // that surely has none.
    const bool installed =
        !QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"))
             .entryList({QStringLiteral("libqwayland*")})
             .isEmpty();
    for (const Row &row : rows) {
        QTest::addRow("%s, as installed", row.tag)
            << row.variables << true << (installed ? row.withPlugin : row.withoutPlugin);
        QTest::addRow("%s, no Wayland plugin", row.tag)
            << row.variables << false << row.withoutPlugin;
    }
}

// One line of ours on stderr naming the cause, exit status 1, and no crash: no abort, no core
// dump, none of Qt's or libwayland's own lines.
void SurroundingsTest::noDisplay()
{
    QFETCH(QStringList, variables);
    QFETCH(bool, asInstalled);
    QFETCH(QString, line);
    QProcessEnvironment environment = bareEnvironment();
    setAll(environment, variables);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    const QString program = asInstalled ? QStringLiteral(QUORVANE_PROGRAM)
                                        : m_withoutWayland.filePath(QStringLiteral("quorvane"));
    const Finished finished = run(program, {}, environment, folder.path());
    QVERIFY2(finished.inTime, "the program did not end");
    QVERIFY2(finished.status == QProcess::NormalExit, qPrintable(describe(finished)));
    QCOMPARE(finished.exitCode, 1);
    QVERIFY2(finished.errorLines.size() == 1, qPrintable(describe(finished)));
    QVERIFY2(finished.errorLines.front().startsWith(line), qPrintable(describe(finished)));
    QCOMPARE(finished.out, QByteArray());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

void SurroundingsTest::missingFontFace_data()
{
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QString>("standIn");
    QTest::addColumn<QString>("cutOff");

    QTest::newRow("face installed") << QStringList() << QString() << QString();
    // Fontconfig's match for the face: one made to its measures, in which everything fits.
    QTest::newRow("face missing") << QStringList{QStringLiteral("Liberation Sans Narrow")}
                                  << QStringLiteral("Nimbus Sans Narrow") << QString();
    // No face of those measures: a condensed sans, wider, in which some chart labels overrun
    // their boxes, and the program names them.
    QTest::newRow("no narrow face")
        << QStringList{QStringLiteral("Liberation Sans Narrow"),
                       QStringLiteral("Nimbus Sans Narrow")}
        << QStringLiteral("DejaVu Sans Condensed") << QStringLiteral("Mercury (chart)");
}

// Without its face the program still starts and its scripted session passes, chart checks
// included, drawn in the stand-in that fontconfig ranks first among narrow faces; it says so
// in one line, and only then. Every text is measured against its box, and those that do not
// fit are named in one more line.
void SurroundingsTest::missingFontFace()
{
    QFETCH(QStringList, hidden);
    QFETCH(QString, standIn);
    QFETCH(QString, cutOff);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcessEnvironment environment = bareEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!hidden.isEmpty()) {
        // The system's fonts less the faces named.
        QString patterns;
        for (const QString &family : hidden) {
            patterns += QStringLiteral("<pattern><patelt name=\"family\"><string>%1</string>"
                                       "</patelt></pattern>\n")
                            .arg(family);
        }
        const QString config = folder.filePath(QStringLiteral("fonts.conf"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont>%1</rejectfont></selectfont>
</fontconfig>
)")
                       .arg(patterns)
                       .toUtf8());
        file.close();
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    }

    const Finished finished = run(QStringLiteral(SCRIPTED_SESSION), {}, environment, folder.path());
    QVERIFY2(finished.inTime, "the program did not end");
    QVERIFY2(finished.status == QProcess::NormalExit && finished.exitCode == 0,
             qPrintable(describe(finished)));
    const QStringList fontLines = finished.errorLines.filter(QStringLiteral("quorvane: font"));
    const QStringList cutOffLines = finished.errorLines.filter(QStringLiteral("do not fit"));
    if (hidden.isEmpty()) {
        QVERIFY2(fontLines.isEmpty() && cutOffLines.isEmpty(), qPrintable(describe(finished)));
        return;
    }
    QVERIFY2(fontLines.size() == 1, qPrintable(describe(finished)));
    QCOMPARE(fontLines.front(),
             QStringLiteral("quorvane: font \"Liberation Sans Narrow\" is not installed; using "
                            "\"%1\" instead")
                 .arg(standIn));
    if (cutOff.isEmpty()) {
        QVERIFY2(cutOffLines.isEmpty(), qPrintable(describe(finished)));
    } else {
        QVERIFY2(cutOffLines.size() == 1 && cutOffLines.front().contains(cutOff),
                 qPrintable(describe(finished)));
    }
}

void SurroundingsTest::linksWithoutAProgramToOpenThem_data()
{
    QTest::addColumn<bool>("opener");

    QTest::newRow("no program to open links") << false;
    QTest::newRow("an opener that fails") << true;
}

// On a real X server, where Qt looks for a program to open links on the search path. The
// scripted session clicks both links of the About box and checks that the box stays open and
// that no other window shows. With a stand-in opener on the path, it must have been asked: proof
// that the clicks went the desktop's way.
void SurroundingsTest::linksWithoutAProgramToOpenThem()
{
    QFETCH(bool, opener);
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    QVERIFY2(!xvfbRun.isEmpty(), "xvfb-run is missing: scripts/setup.sh xvfb xauth installs it");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(path));
    const QString asked = folder.filePath(QStringLiteral("asked"));
    if (opener) {
        const QString script = path + QStringLiteral("/xdg-open");
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("#!/bin/sh\necho \"$1\" >> '%1'\nexit 1\n").arg(asked).toUtf8());
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    }

    const Finished finished =
        run(xvfbRun,
            {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 800x600x24"),
             QStringLiteral("env"), QStringLiteral("PATH=") + path,
             QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral(SCRIPTED_SESSION)},
            bareEnvironment(), folder.path());
    QVERIFY2(finished.inTime, "the program did not end");
    QVERIFY2(finished.status == QProcess::NormalExit && finished.exitCode == 0,
             qPrintable(describe(finished)));

    if (opener) {
        // The opener runs detached, once per link, so its records may come in either order and
        // a moment after the program has ended.
        const QStringList expected{QStringLiteral("https://") + QString::fromUtf8(WebsiteAddress),
                                   QString::fromUtf8(MailAddress)};
        QTRY_COMPARE(sortedLines(asked), expected);
    }
}

QTEST_MAIN(SurroundingsTest)
#include "tst_surroundings.moc"
