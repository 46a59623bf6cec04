// The program's command line, as a user types it: each row runs the real binary on a private
// X server and states what it prints, how it exits and whether a window opened.
#include "tests/support/Prerequisite.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/XServer.h"

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>
#include <optional>
#include <tuple>

namespace {

// Whether a window is to open; Pictured also takes its picture once the chart is on screen.
enum class Window { None, Opens, Pictured };

// Where the chart sits in the main window.
const QRect ChartInWindow(5, 5, 607, 248);

// The same pixels, whatever colour space each PNG declares (QImage's == compares that too).
bool samePixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size()) {
        return false;
    }
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < left.height(); ++y) {
        if (std::memcmp(left.constScanLine(y), right.constScanLine(y),
                        std::size_t(left.bytesPerLine())) != 0) {
            return false;
        }
    }
    return true;
}

struct Run {
    QByteArray out;
    QStringList errorLines;
    int exitCode = -1;
    bool ended = false;
    QImage shown;
};

} // namespace

Q_DECLARE_METATYPE(Window)

class ProgramCommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void table_data();
    void table();
    void layoutIsNeverMirrored_data();
    void layoutIsNeverMirrored();

private:
    Run run(const QStringList &arguments, const QStringList &variables, Window window) const;
    QString shownWindow() const;
    QImage picture(const QString &window) const;

    std::optional<test::XServer> m_server;
    // The start-up chart as --render draws it.
    QImage m_chart;
};

void ProgramCommandLineTest::initTestCase()
{
    if (!test::started(test::missingTool(QStringLiteral("xdotool"))) ||
        !test::started(
            test::missingTool(QStringLiteral("import"), QStringLiteral("imagemagick")))) {
        return;
    }
    m_server.emplace(QSize(800, 600), test::XServer::Manager::None);
    if (!test::started(m_server->failure())) {
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.png"));
    QCOMPARE(
        QProcess::execute(QStringLiteral(QUORVANE_PROGRAM), {QStringLiteral("--render"), path}), 0);
    m_chart = QImage(path).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!m_chart.isNull());
}

QImage ProgramCommandLineTest::picture(const QString &window) const
{
    QProcess import;
    import.setProcessEnvironment(m_server->environment());
    import.start(QStringLiteral("import"),
                 {QStringLiteral("-window"), window, QStringLiteral("png:-")});
    import.waitForFinished(20000);
    return QImage::fromData(import.readAllStandardOutput(), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

QString ProgramCommandLineTest::shownWindow() const
{
    return m_server
        ->run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                          QStringLiteral("--name"), QStringLiteral("^Quorvane$")})
        .trimmed();
}

// Runs the program until it ends by itself, or, where a window is to open, until that window
// shows; then takes a picture of it and ends the program with Alt+X, as a user would.
Run ProgramCommandLineTest::run(const QStringList &arguments, const QStringList &variables,
                                Window window) const
{
    QProcessEnvironment environment = m_server->environment();
    test::setVariables(environment, variables);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUORVANE_PROGRAM), arguments);
    QString shown;
    // Ends by itself, or shows its window: either way the wait is over, and the checks below
    // tell which.
    std::ignore = QTest::qWaitFor(
        [&] {
            shown = shownWindow();
            return !shown.isEmpty() || process.state() == QProcess::NotRunning;
        },
        20000);
    Run result;
    if (!shown.isEmpty() && window != Window::None) {
        if (window == Window::Pictured) {
            // A window is mapped before its first frame reaches the screen; that frame, painted
            // and flushed at once, is there when the chart is. A window that never shows the
            // chart in its place is kept as it was last seen, for the comparison to fail on.
            std::ignore = QTest::qWaitFor(
                [&] {
                    result.shown = picture(shown);
                    return samePixels(result.shown.copy(ChartInWindow), m_chart);
                },
                20000);
        }
        m_server->run(QStringLiteral("xdotool"),
                      {QStringLiteral("windowfocus"), QStringLiteral("--sync"), shown,
                       QStringLiteral("key"), QStringLiteral("alt+x")});
    }
    result.ended = process.state() == QProcess::NotRunning || process.waitForFinished(20000);
    if (!result.ended) {
        process.kill();
        process.waitForFinished();
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.errorLines = QString::fromLocal8Bit(process.readAllStandardError())
                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (shown.isEmpty() && window != Window::None) {
        result.errorLines << QStringLiteral("(no window showed)");
    }
    if (!shown.isEmpty() && window == Window::None) {
        result.errorLines << QStringLiteral("(a window showed)");
    }
    return result;
}

void ProgramCommandLineTest::table_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("error");
    QTest::addColumn<Window>("window");

    const QString usage = QStringLiteral("Usage: quorvane [options]\n");
    const QString version = QStringLiteral("quorvane 1.0\n");
    const auto row = [](const char *tag, const QStringList &arguments, int exitCode,
                        const QString &out, const QString &error, Window window,
                        const QStringList &variables = {}) {
        QTest::newRow(tag) << arguments << variables << exitCode << out << error << window;
    };
    row("no arguments", {}, 0, {}, {}, Window::Opens);
    row("--help", {QStringLiteral("--help")}, 0, usage, {}, Window::None);
    row("-h", {QStringLiteral("-h")}, 0, usage, {}, Window::None);
    row("--help before a wrong one", {QStringLiteral("--help"), QStringLiteral("--bogus")}, 0,
        usage, {}, Window::None);
    row("--version", {QStringLiteral("--version")}, 0, version, {}, Window::None);
    row("-v", {QStringLiteral("-v")}, 0, version, {}, Window::None);
    row("unknown option", {QStringLiteral("--bogus")}, 2, {},
        QStringLiteral("quorvane: unknown option '--bogus'; see 'quorvane --help'"), Window::None);
    row("unknown single-dash option", {QStringLiteral("-x")}, 2, {},
        QStringLiteral("quorvane: unknown option '-x'; see 'quorvane --help'"), Window::None);
    row("a file name", {QStringLiteral("chart.txt")}, 2, {},
        QStringLiteral("quorvane: unexpected argument 'chart.txt': the program opens no files; "
                       "see 'quorvane --help'"),
        Window::None);
    row("Qt option without its value", {QStringLiteral("-platform")}, 2, {},
        QStringLiteral("quorvane: option '-platform' needs a value; see 'quorvane --help'"),
        Window::None);
    row("-platform xcb", {QStringLiteral("-platform"), QStringLiteral("xcb")}, 0, {}, {},
        Window::Opens);
    row("--platform xcb", {QStringLiteral("--platform"), QStringLiteral("xcb")}, 0, {}, {},
        Window::Opens);
    row("-display of the running server", {QStringLiteral("-display"), m_server->display()}, 0, {},
        {}, Window::Opens);
    row("-qwindowgeometry", {QStringLiteral("-qwindowgeometry"), QStringLiteral("+10+10")}, 0, {},
        {}, Window::Opens);
    row("-style=fusion", {QStringLiteral("-style=fusion")}, 0, {}, {}, Window::Opens);
    row("-platform garbage", {QStringLiteral("-platform"), QStringLiteral("garbage")}, 1, {},
        QStringLiteral("quorvane: there is no Qt platform plugin \"garbage\"; installed are: "),
        Window::None);
    row("QT_QPA_PLATFORM=garbage", {}, 1, {},
        QStringLiteral("quorvane: there is no Qt platform plugin \"garbage\"; installed are: "),
        Window::None, {QStringLiteral("QT_QPA_PLATFORM=garbage")});
    row("-display that does not answer", {QStringLiteral("-display"), QStringLiteral(":4711")}, 1,
        {}, QStringLiteral("quorvane: cannot open the X11 display \":4711\": no X server answers"),
        Window::None);
}

// The output starts with `out` and the one error line with `error` (none where it is empty).
void ProgramCommandLineTest::table()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, error);
    QFETCH(Window, window);

    const Run result = run(arguments, variables, window);
    const QString said = result.errorLines.join(QLatin1Char('\n'));
    QVERIFY2(result.ended, qPrintable(said));
    QVERIFY2(result.exitCode == exitCode,
             qPrintable(QStringLiteral("exit %1: %2").arg(result.exitCode).arg(said)));
    QVERIFY2(QString::fromLocal8Bit(result.out).startsWith(out), result.out.constData());
    QVERIFY2(out.isEmpty() == result.out.isEmpty(), result.out.constData());
    if (error.isEmpty()) {
        QVERIFY2(result.errorLines.isEmpty(), qPrintable(said));
    } else {
        QVERIFY2(result.errorLines.size() == 1 && said.startsWith(error), qPrintable(said));
    }
}

void ProgramCommandLineTest::layoutIsNeverMirrored_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables");

    QTest::newRow("-reverse") << QStringList{QStringLiteral("-reverse")} << QStringList();
    QTest::newRow("right-to-left language")
        << QStringList()
        << QStringList{QStringLiteral("LANG=ar_EG.UTF-8"), QStringLiteral("LANGUAGE=ar")};
}

// The window looks exactly as it does with no arguments in a left-to-right language.
void ProgramCommandLineTest::layoutIsNeverMirrored()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);

    const Run plain = run({}, {QStringLiteral("LANG=C.UTF-8")}, Window::Pictured);
    const Run other = run(arguments, variables, Window::Pictured);
    QVERIFY2(samePixels(plain.shown.copy(ChartInWindow), m_chart),
             "the window never showed the chart in its place");
    QCOMPARE(other.shown.size(), plain.shown.size());
    QVERIFY2(samePixels(other.shown, plain.shown), "the window is drawn differently");
    QCOMPARE(other.exitCode, 0);
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ProgramCommandLineTest test;
    return test::exitCode(QTest::qExec(&test, argc, argv));
}
#include "tst_programcommandline.moc"
