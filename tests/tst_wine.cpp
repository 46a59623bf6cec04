// The Windows build under Wine, on a private Xvfb with openbox, in a Wine prefix of the test's
// own: what quorvane.exe writes is compared with what the Linux binary writes for the same
// command line, its window is driven with real clicks and pictured as the X server shows it,
// and its installer installs it silently and its uninstaller removes it, as Wine's own registry
// tool and file system report. scripts/windows.sh builds what this test runs.
#include "tests/support/ExternalTools.h"
#include "tests/support/Patience.h"
#include "tests/support/PixelCompare.h"
#include "tests/support/Prerequisite.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/XServer.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <utility>

namespace {

const QString WindowsBuild = QStringLiteral(QUORVANE_WINDOWS_BUILD);
const QString Package = WindowsBuild + QStringLiteral("/Quorvane");
const QString Installer =
    WindowsBuild + QStringLiteral("/Quorvane-%1-setup.exe").arg(QStringLiteral(QUORVANE_VERSION));
const QString InstalledProgram = QStringLiteral("C:\\Program Files\\Quorvane\\quorvane.exe");
const QString UninstallKey =
    QStringLiteral("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quorvane");

// Where the chart sits in the main window, and where the controls clicked here are: each list's
// top-left corner, and the signs' None button.
const QRect ChartInWindow(5, 5, 607, 248);
enum class List { Signs, Modes, Planets, Rulers, Decanates };
QPoint listCorner(List list)
{
    switch (list) {
    case List::Signs:
        return {16, 275};
    case List::Modes:
        return {108, 328};
    case List::Planets:
        return {216, 275};
    case List::Rulers:
        return {374, 299};
    case List::Decanates:
        break;
    }
    return {376, 396};
}
// The middle of a row's tick box, inside the list's two-pixel frame.
QPoint tickBox(List list, int row)
{
    return listCorner(list) + QPoint(10, 8 + 13 * row);
}
const QPoint SignsNone(168, 309);
const QPoint KeyButton(566, 349);
const QPoint AboutButton(566, 275);
const QPoint ExitButton(568, 433);

// A click on a row's tick box, or on the signs' None button (row -1).
struct Click {
    List list;
    int row;
};

// The unix path as Windows programs under Wine name it, on the drive that maps the root.
QString windowsPath(const QString &path)
{
    return QStringLiteral("Z:") + QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

// The files in `folder` and its subfolders, as sorted paths relative to it.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        files << QDir(folder).relativeFilePath(it.next());
    }
    files.sort();
    return files;
}

// The same pixels, whatever colour space each PNG declares (QImage's == compares that too).
bool samePixels(const QImage &a, const QImage &b)
{
    return a.size() == b.size() && !a.isNull() &&
           test::differences(a, b, [](int, int) { return true; }).isEmpty();
}

// Where two pictures of the chart differ, as a failure message.
QString differences(const QImage &shown, const QImage &expected)
{
    if (shown.size() != expected.size()) {
        return QStringLiteral("shown %1x%2").arg(shown.width()).arg(shown.height());
    }
    return test::differences(shown, expected, [](int, int) { return true; });
}

// pdfinfo's fields of a PDF, one "Name: value" a line, but those that differ from one writing to
// the next; none when pdfinfo could not read it, with what it said in `errors`.
std::optional<QString> lastingInfo(const QString &path, QString *errors)
{
    std::optional<QMap<QString, QString>> fields = test::pdfInfo(path, errors);
    if (!fields) {
        return std::nullopt;
    }
    fields->remove(QStringLiteral("CreationDate"));
    fields->remove(QStringLiteral("File size"));
    QString lines;
    for (auto field = fields->cbegin(); field != fields->cend(); ++field) {
        lines += field.key() + QStringLiteral(": ") + field.value() + QLatin1Char('\n');
    }
    return lines;
}

// Qt's PDF writer names its date and orders its fonts by a hash that differs from run to run;
// what a reader shows must not differ: the words, the paper and every pixel.
void verifySamePages(const QString &linuxFile, const QString &windowsFile)
{
    QString errors;
    const std::optional<QString> linuxInfo = lastingInfo(linuxFile, &errors);
    QVERIFY2(linuxInfo, qPrintable(errors));
    const std::optional<QString> windowsInfo = lastingInfo(windowsFile, &errors);
    QVERIFY2(windowsInfo, qPrintable(errors));
    QCOMPARE(*windowsInfo, *linuxInfo);
    QCOMPARE(test::pdfText(windowsFile), test::pdfText(linuxFile));
    for (const QString &pdf : {linuxFile, windowsFile}) {
        const test::ToolRun drawn =
            test::runTool(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                           QStringLiteral("-singlefile"), pdf, pdf});
        QVERIFY2(drawn.exitCode == 0, qPrintable(drawn.err));
    }
    const QImage linuxPage(linuxFile + QStringLiteral(".png"));
    QVERIFY(!linuxPage.isNull());
    QVERIFY(samePixels(QImage(windowsFile + QStringLiteral(".png")), linuxPage));
}

// How two programs' files are the same: byte for byte, or as poppler reads and draws a PDF.
enum class Same { Bytes, PdfPages };

} // namespace

Q_DECLARE_METATYPE(Same)
Q_DECLARE_METATYPE(QList<Click>)

class WineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void sameOutputAsLinux_data();
    void sameOutputAsLinux();
    void refusalsAsOnLinux_data();
    void refusalsAsOnLinux();
    void deviceIsWrittenThrough();
    void windowShowsTheLinuxChart();
    void clicksTickByTheRules_data();
    void clicksTickByTheRules();
    void keyWindowAndAboutBoxOpen();
    void installerInstallsAndUninstallerRemoves();

private:
    QProcessEnvironment environment(const QStringList &variables = {}) const;
    test::ProgramRun wine(const QString &program, const QStringList &arguments,
                          const QStringList &variables = {}, const QString &folder = {}) const;
    test::ProgramRun linux(const QStringList &arguments, const QStringList &variables = {}) const;
    [[nodiscard]] bool waitForWine() const;
    QString prefixPath(const QString &windowsName) const;
    QString x(const QString &program, const QStringList &arguments) const
    {
        return m_server->run(program, arguments);
    }
    [[nodiscard]] bool startWindow(const QString &program);
    QString activeWindow() const;
    QImage picture(const QString &window) const;
    QImage linuxChart(const QStringList &arguments) const;
    QString chartDifferences(const QImage &expected) const;
    void click(QPoint at) const;
    bool viewable(const QString &window) const;
    void verifyFixedSize(const QString &window) const;

    std::optional<test::XServer> m_server;
    QTemporaryDir m_scratch;
    std::unique_ptr<QProcess> m_program;
    QString m_main;
};

void WineTest::initTestCase()
{
    for (const auto &[tool, package] :
         {std::pair{"wine", "wine"}, std::pair{"xdotool", ""}, std::pair{"xwininfo", "x11-utils"},
          std::pair{"import", "imagemagick"}, std::pair{"pdftoppm", "poppler-utils"}}) {
        if (!test::started(test::missingTool(QLatin1String(tool), QLatin1String(package)))) {
            return;
        }
    }
    for (const QString &built : {Package + QStringLiteral("/quorvane.exe"), Installer}) {
        if (!test::started(QFile::exists(built) ? QString()
                                                : built + QStringLiteral(" is not built: "
                                                                         "scripts/windows.sh "
                                                                         "builds it"))) {
            return;
        }
    }
    m_server.emplace(QSize(1024, 768), test::XServer::Manager::Openbox);
    if (!test::started(m_server->failure())) {
        return;
    }
    // Wine makes its prefix on the first start; a failure to make it is Wine's, not the program's.
    const test::ProgramRun boot =
        test::runProgram(QStringLiteral("wineboot"), {QStringLiteral("--init")}, environment(), {},
                         {}, 4 * test::Patience);
    if (!test::started(boot.exitCode == 0 && waitForWine()
                           ? QString()
                           : QStringLiteral("Wine could not make its prefix: ") +
                                 boot.errorLines.join(QLatin1Char('\n')).right(600))) {
        return;
    }
}

// Ends what is left of the prefix's programs, and its server.
void WineTest::cleanupTestCase()
{
    if (!m_server) {
        return;
    }
    test::runProgram(QStringLiteral("wineserver"), {QStringLiteral("-k")}, environment(), {}, {},
                     test::Patience);
}

void WineTest::cleanup()
{
    if (m_program && m_program->state() != QProcess::NotRunning) {
        m_program->kill();
        m_program->waitForFinished();
    }
    m_program.reset();
    QVERIFY(waitForWine());
}

QProcessEnvironment WineTest::environment(const QStringList &variables) const
{
    QProcessEnvironment environment = m_server->environment();
    environment.insert(QStringLiteral("WINEPREFIX"), m_scratch.filePath(QStringLiteral("prefix")));
    environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    // No offers to install .NET or a browser engine into the new prefix.
    environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml=d"));
    test::setVariables(environment, variables);
    return environment;
}

test::ProgramRun WineTest::wine(const QString &program, const QStringList &arguments,
                                const QStringList &variables, const QString &folder) const
{
    return test::runProgram(QStringLiteral("wine"), QStringList{program} + arguments,
                            environment(variables), folder, {}, 4 * test::Patience);
}

test::ProgramRun WineTest::linux(const QStringList &arguments, const QStringList &variables) const
{
    return test::runProgram(QStringLiteral(QUORVANE_PROGRAM), arguments, environment(variables), {},
                            {}, test::Patience);
}

// Until every program of the prefix has ended and Wine's server with them: what they did is
// then done, files and registry written.
bool WineTest::waitForWine() const
{
    return test::runProgram(QStringLiteral("wineserver"), {QStringLiteral("-w")}, environment(), {},
                            {}, 4 * test::Patience)
               .exitCode == 0;
}

// "C:\Program Files\..." as a path in the prefix.
QString WineTest::prefixPath(const QString &windowsName) const
{
    QString path = windowsName;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    path.replace(QStringLiteral("C:/"), m_scratch.filePath(QStringLiteral("prefix/drive_c/")));
    return path;
}

void WineTest::sameOutputAsLinux_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<Same>("same");
    const auto row = [](const char *name, QStringList arguments, Same same = Same::Bytes,
                        QStringList variables = {}) {
        QTest::newRow(name) << arguments << variables << same;
    };
    row("PNG of the start-up chart", {QStringLiteral("--render"), QStringLiteral("@chart.png")});
    row("PNG at scale 2, every system",
        {QStringLiteral("--render"), QStringLiteral("@chart.png"), QStringLiteral("--scale"),
         QStringLiteral("2"), QStringLiteral("--systems"), QStringLiteral("all")});
    row("PNG at scale 3, decanates, no planets",
        {QStringLiteral("--render"), QStringLiteral("@chart.png"), QStringLiteral("--scale"),
         QStringLiteral("3"), QStringLiteral("--decanates"), QStringLiteral("chaldean"),
         QStringLiteral("--planets"), QStringLiteral("none")});
    // Outside the ANSI code page: the manifest's UTF-8 code page brings the name whole.
    row("PNG named outside the ANSI code page",
        {QStringLiteral("--render"), QStringLiteral("@Ärger ♈ карта.png"),
         QStringLiteral("--signs"), QStringLiteral("aries,taurus")});
    row("SVG", {QStringLiteral("--render"), QStringLiteral("@chart.svg"),
                QStringLiteral("--systems"), QStringLiteral("esoteric,hierarchical")});
    // The standard output is binary: a newline stays one byte.
    row("SVG on the standard output",
        {QStringLiteral("--render"), QStringLiteral("-"), QStringLiteral("--format"),
         QStringLiteral("svg"), QStringLiteral("--decanates"), QStringLiteral("indian")});
    row("PNG on the standard output", {QStringLiteral("--render"), QStringLiteral("-"),
                                       QStringLiteral("--format"), QStringLiteral("png")});
    row("description",
        {QStringLiteral("--describe"), QStringLiteral("--signs"), QStringLiteral("aries,taurus"),
         QStringLiteral("--decanates"), QStringLiteral("chaldean")});
    row("PDF on A4", {QStringLiteral("--render"), QStringLiteral("@chart.pdf")}, Same::PdfPages,
        {QStringLiteral("LC_ALL=de_DE.UTF-8")});
    row("PDF on Letter, every system",
        {QStringLiteral("--render"), QStringLiteral("@chart.pdf"), QStringLiteral("--systems"),
         QStringLiteral("all")},
        Same::PdfPages, {QStringLiteral("LC_ALL=en_US.UTF-8")});
}

// An argument "@NAME" is a file NAME in a folder of each program's own.
void WineTest::sameOutputAsLinux()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    QFETCH(Same, same);
    const QTemporaryDir linuxFolder;
    const QTemporaryDir windowsFolder;
    QString file;
    QStringList linuxArguments = arguments;
    QStringList windowsArguments = arguments;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i].startsWith(QLatin1Char('@'))) {
            file = arguments[i].mid(1);
            linuxArguments[i] = linuxFolder.filePath(file);
            windowsArguments[i] = windowsPath(windowsFolder.filePath(file));
        }
    }
    const test::ProgramRun onLinux = linux(linuxArguments, variables);
    const test::ProgramRun onWindows =
        wine(Package + QStringLiteral("/quorvane.exe"), windowsArguments, variables);
    QCOMPARE(onLinux.exitCode, 0);
    QVERIFY2(onWindows.exitCode == 0, qPrintable(onWindows.errorLines.join(QLatin1Char('\n'))));
    QCOMPARE(onWindows.out, onLinux.out);
    if (file.isEmpty()) {
        QVERIFY(!onLinux.out.isEmpty());
        return;
    }
    const QString linuxFile = linuxFolder.filePath(file);
    const QString windowsFile = windowsFolder.filePath(file);
    QVERIFY2(QFile::exists(windowsFile),
             qPrintable(QDir(windowsFolder.path()).entryList(QDir::Files).join(u' ')));
    if (same == Same::Bytes) {
        QFile made(windowsFile);
        QFile expected(linuxFile);
        QVERIFY(made.open(QIODevice::ReadOnly) && expected.open(QIODevice::ReadOnly));
        QVERIFY(made.readAll() == expected.readAll());
        return;
    }
    verifySamePages(linuxFile, windowsFile);
}

void WineTest::refusalsAsOnLinux_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // The line's beginning that both give; the system's own words may follow.
    QTest::addColumn<QString>("line");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus")} << 2
                                    << QStringLiteral("quorvane: unknown option '--bogus'");
    QTest::newRow("ambiguous name")
        << QStringList{QStringLiteral("--describe"), QStringLiteral("--signs"), QStringLiteral("s")}
        << 2 << QStringLiteral("quorvane: --signs 's' could be Scorpio or Sagittarius");
    QTest::newRow("missing folder")
        << QStringList{QStringLiteral("--render"), QStringLiteral("/nonexistent/chart.png")} << 1
        << QStringLiteral("quorvane: cannot write '");
}

void WineTest::refusalsAsOnLinux()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, line);
    const test::ProgramRun onLinux = linux(arguments);
    const test::ProgramRun onWindows = wine(Package + QStringLiteral("/quorvane.exe"), arguments);
    QCOMPARE(onLinux.exitCode, status);
    QCOMPARE(onWindows.exitCode, status);
    for (const test::ProgramRun &run : {onLinux, onWindows}) {
        QVERIFY2(run.errorLines.value(0).startsWith(line),
                 qPrintable(run.errorLines.join(QLatin1Char('\n'))));
    }
    // One line each, ended as each system ends a line.
    QCOMPARE(onWindows.errorLines.size(), 1);
}

// NUL, Windows' /dev/null, takes the bytes as they come: no temporary file is made beside it,
// in the folder the program runs in.
void WineTest::deviceIsWrittenThrough()
{
    const QTemporaryDir folder;
    const test::ProgramRun run = wine(Package + QStringLiteral("/quorvane.exe"),
                                      {QStringLiteral("--render"), QStringLiteral("NUL"),
                                       QStringLiteral("--format"), QStringLiteral("png")},
                                      {}, folder.path());
    QVERIFY2(run.exitCode == 0, qPrintable(run.errorLines.join(QLatin1Char('\n'))));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Starts the program's window under Wine and waits until openbox has it active.
bool WineTest::startWindow(const QString &program)
{
    m_program = std::make_unique<QProcess>();
    m_program->setProcessEnvironment(environment());
    m_program->start(QStringLiteral("wine"), {program});
    return QTest::qWaitFor(
               [this] {
                   return !(m_main = m_server->findShown(QStringLiteral("Quorvane"))).isEmpty();
               },
               4 * test::Patience) &&
           QTest::qWaitFor([this] { return activeWindow() == m_main; }, test::Patience);
}

QString WineTest::activeWindow() const
{
    const QString hex =
        QRegularExpression(QStringLiteral("# 0x([0-9a-f]+)"))
            .match(x(QStringLiteral("xprop"),
                     {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")}))
            .captured(1);
    return hex.isEmpty() ? QString() : QString::number(hex.toULongLong(nullptr, 16));
}

// The window as the X server shows it.
QImage WineTest::picture(const QString &window) const
{
    const test::ProgramRun import = test::runProgram(
        QStringLiteral("import"), {QStringLiteral("-window"), window, QStringLiteral("png:-")},
        environment(), {}, {}, test::Patience);
    return QImage::fromData(import.out, "PNG").convertToFormat(QImage::Format_RGB32);
}

QImage WineTest::linuxChart(const QStringList &arguments) const
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chart.png"));
    linux(QStringList{QStringLiteral("--render"), path} + arguments);
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// Waits until the window shows `expected` as its chart; where it differs when the wait ends, or
// "" once they match.
QString WineTest::chartDifferences(const QImage &expected) const
{
    QImage shown;
    if (QTest::qWaitFor(
            [&] { return samePixels(shown = picture(m_main).copy(ChartInWindow), expected); },
            test::Patience)) {
        return {};
    }
    const QString where = differences(shown, expected);
    return where.isEmpty() ? QStringLiteral("no picture of the window") : where;
}

void WineTest::click(QPoint at) const
{
    const QPoint screen = m_server->geometry(m_main).topLeft() + at;
    x(QStringLiteral("xdotool"),
      {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(screen.x()),
       QString::number(screen.y()), QStringLiteral("click"), QStringLiteral("1")});
}

bool WineTest::viewable(const QString &window) const
{
    return x(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window})
        .contains(QLatin1String("IsViewable"));
}

// A window of a fixed size, as openbox reads what Wine tells it of the Windows frame.
void WineTest::verifyFixedSize(const QString &window) const
{
    const QString actions = m_server->property(window, "_NET_WM_ALLOWED_ACTIONS");
    QVERIFY2(actions.contains(QLatin1String("_NET_WM_ACTION_CLOSE")), qPrintable(actions));
    for (const char *withheld : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                                 "_NET_WM_ACTION_RESIZE"}) {
        QVERIFY2(!actions.contains(QLatin1String(withheld)), qPrintable(actions));
    }
}

void WineTest::windowShowsTheLinuxChart()
{
    QVERIFY(startWindow(Package + QStringLiteral("/quorvane.exe")));
    QCOMPARE(m_server->geometry(m_main).size(), QSize(617, 453));
    verifyFixedSize(m_main);
    const QImage expected = linuxChart({});
    QVERIFY(!expected.isNull());
    // Mapped before its first frame reaches the screen; the frame comes at once.
    QCOMPARE(chartDifferences(expected), QString());
}

void WineTest::clicksTickByTheRules_data()
{
    QTest::addColumn<QList<Click>>("clicks");
    // The same ticks on the command line, through the same rules.
    QTest::addColumn<QStringList>("ticked");
    QTest::newRow("a decanate system unticks every rulership system")
        << QList<Click>{{List::Decanates, 0}}
        << QStringList{QStringLiteral("--decanates"), QStringLiteral("chaldean")};
    QTest::newRow("a rulership system unticks the decanate systems")
        << QList<Click>{{List::Decanates, 0}, {List::Rulers, 3}}
        << QStringList{QStringLiteral("--systems"), QStringLiteral("esoteric")};
    QTest::newRow("one of the first three systems unticks the other two")
        << QList<Click>{{List::Rulers, 0}}
        << QStringList{QStringLiteral("--systems"),
                       QStringLiteral("ancient,esoteric,hierarchical")};
    QTest::newRow("a decanate system ticked and unticked again leaves none")
        << QList<Click>{{List::Decanates, 1}, {List::Decanates, 1}}
        << QStringList{QStringLiteral("--systems"), QStringLiteral("none")};
    QTest::newRow("a mode ticks its signs after None")
        << QList<Click>{{List::Signs, -1}, {List::Modes, 0}}
        << QStringList{QStringLiteral("--signs"), QStringLiteral("aries,cancer,libra,capricorn")};
    QTest::newRow("an unticked sign and planet")
        << QList<Click>{{List::Signs, 0}, {List::Planets, 11}}
        << QStringList{QStringLiteral("--signs"),
                       QStringLiteral("taurus,gemini,cancer,leo,virgo,libra,scorpio,sagittarius,"
                                      "capricorn,aquarius,pisces"),
                       QStringLiteral("--planets"),
                       QStringLiteral("moon,sun,vulcan,mercury,venus,earth,mars,jupiter,saturn,"
                                      "uranus,neptune")};
}

// Each click's chart is the command line's for the same ticks so far, and is awaited before the
// next click.
void WineTest::clicksTickByTheRules()
{
    QFETCH(QList<Click>, clicks);
    QFETCH(QStringList, ticked);
    QVERIFY(startWindow(Package + QStringLiteral("/quorvane.exe")));
    const QImage start = linuxChart({});
    const QImage expected = linuxChart(ticked);
    QVERIFY(!expected.isNull() && !samePixels(expected, start));
    QCOMPARE(chartDifferences(start), QString());
    QImage shown = start;
    for (const Click &press : clicks) {
        const QImage before = shown;
        click(press.row < 0 ? SignsNone : tickBox(press.list, press.row));
        QVERIFY2(
            QTest::qWaitFor(
                [&] { return !samePixels(shown = picture(m_main).copy(ChartInWindow), before); },
                test::Patience),
            "the chart did not change");
    }
    QCOMPARE(chartDifferences(expected), QString());
}

void WineTest::keyWindowAndAboutBoxOpen()
{
    QVERIFY(startWindow(Package + QStringLiteral("/quorvane.exe")));
    for (const auto &[button, title] : {std::pair{KeyButton, QStringLiteral("Key")},
                                        std::pair{AboutButton, QStringLiteral("About")}}) {
        QString window;
        click(button);
        QVERIFY2(QTest::qWaitFor([&] { return !(window = m_server->findShown(title)).isEmpty(); },
                                 test::Patience),
                 qPrintable(title));
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), window, test::Patience);
        verifyFixedSize(window);
        // Enter presses its OK.
        x(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
        QTRY_VERIFY_WITH_TIMEOUT(!viewable(window), test::Patience);
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), m_main, test::Patience);
    }
    x(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+x")});
    QVERIFY(m_program->waitForFinished(test::Patience));
    QCOMPARE(m_program->exitCode(), 0);
}

void WineTest::installerInstallsAndUninstallerRemoves()
{
    const test::ProgramRun install = wine(Installer, {QStringLiteral("/S")});
    QCOMPARE(install.exitCode, 0);
    QVERIFY(waitForWine());
    const QString folder = prefixPath(QStringLiteral("C:\\Program Files\\Quorvane"));
    QStringList packed = filesUnder(Package);
    packed << QStringLiteral("Uninstall.exe");
    packed.sort();
    QCOMPARE(filesUnder(folder), packed);
    // The Start menu's entry for every user, leading to the program.
    QFile link(prefixPath(
        QStringLiteral("C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Quorvane.lnk")));
    QVERIFY2(link.open(QIODevice::ReadOnly), qPrintable(link.fileName()));
    const QByteArray shortcut = link.readAll();
    QVERIFY(shortcut.contains(InstalledProgram.toLatin1()) ||
            shortcut.contains(QByteArray(reinterpret_cast<const char *>(InstalledProgram.utf16()),
                                         InstalledProgram.size() * 2)));
    const test::ProgramRun key =
        wine(QStringLiteral("reg"), {QStringLiteral("query"), UninstallKey});
    QVERIFY2(key.out.contains("\"C:\\Program Files\\Quorvane\\Uninstall.exe\" /S"),
             key.out.constData());

    // The installed program describes the Linux chart, shows it in its window, and ends by its
    // Exit button.
    QCOMPARE(wine(InstalledProgram, {QStringLiteral("--describe")}).out,
             linux({QStringLiteral("--describe")}).out);
    QVERIFY(startWindow(InstalledProgram));
    QCOMPARE(chartDifferences(linuxChart({})), QString());
    click(ExitButton);
    QVERIFY(m_program->waitForFinished(test::Patience));
    QCOMPARE(m_program->exitCode(), 0);
    QVERIFY(waitForWine());

    // A file of the user's own in the folder stays, and with it the folder.
    QFile notes(folder + QStringLiteral("/notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("mine") == 4);
    notes.close();
    QCOMPARE(
        wine(QStringLiteral("C:\\Program Files\\Quorvane\\Uninstall.exe"), {QStringLiteral("/S")})
            .exitCode,
        0);
    // The uninstaller runs a copy of itself and returns at once; Wine's end is the copy's.
    QVERIFY(waitForWine());
    QCOMPARE(filesUnder(folder), QStringList{QStringLiteral("notes.txt")});
    QVERIFY(!link.exists());
    QVERIFY(!wine(QStringLiteral("reg"), {QStringLiteral("query"), UninstallKey})
                 .out.contains("Uninstall.exe"));
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    WineTest test;
    return test::exitCode(QTest::qExec(&test, argc, argv));
}
#include "tst_wine.moc"
