// The chart drawn from the command line: each row runs the real binary with no display and
// compares what it writes and prints with the main window after a user's clicks to the same end.
#include "drawing/ChartDescription.h"
#include "tables/ChartStyles.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/Prerequisite.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UserActions.h"
#include "ui/ChartExport.h"
#include "ui/Fonts.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the real program as a child process, row by row, and checks its exit status, its lines on
// stderr, its standard output and the files it leaves in one temporary folder. The expected chart
// comes from a TForm1 in this process, given the clicks that match the options. A scale other than
// 1 needs a screen of that scale, so the test starts itself again in a second mode, which writes
// the window's chart to a file and ends. The tests share the folder and list what is in it, so a
// test that makes a file there has to remove it before the next one runs.
constexpr char WindowChartMode[] = "--window-chart";

// The chart of the main window shown on a screen of the given scale after the clicks: this test
// run again with the screen at that scale, since one process has one.
QImage windowChartAt(int scale, const QStringList &clicks)
{
    // The folder and the picture in it go when this function returns; the image is read into
    // memory before that.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("window.png"));
    // The child keeps the rest of this process's environment, such as paths and font settings, and
    // only the platform and the scale are replaced.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    QProcess process;
    process.setProcessEnvironment(environment);
    // The child finds the mode in argv[1], the file in argv[2] and the clicks from argv[3] on.
    // Each click is an argument of its own, so the space in "tick R3" needs no quoting.
    process.start(QCoreApplication::applicationFilePath(),
                  QStringList{QString::fromLatin1(WindowChartMode), file} + clicks);
    process.waitForFinished(30000);
    // If the child wrote no picture, this image is null. A null image equals no written chart, so
    // the comparison in table() fails.
    QImage chart(file);
    // The PNG is loaded with ratio 1; this puts the screen's ratio back without touching the
    // pixels.
    chart.setDevicePixelRatio(scale);
    return chart;
}

// Shows the main window, clicks as told and writes its chart to `file`.
int writeWindowChart(int argc, char **argv)
{
    // The application reads the scale factor from the environment when it is made, which is why
    // this mode needs a process of its own.
    QApplication application(argc, argv);
    installUiFont();
    TForm1 form;
    form.show();
    // The chart is taken only once the window is on the screen. A window that is not exposed in
    // time ends the child with status 1 and no file.
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 1;
    }
    QStringList clicks;
    for (int i = 3; i < argc; ++i) {
        clicks << QString::fromLocal8Bit(argv[i]);
    }
    test::perform(form, clicks);
    return form.Image1->bitmap().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}

} // namespace

class RenderTest : public QObject {
    Q_OBJECT

private slots:
    void table_data();
    void table();
    void drawings_data();
    void drawings();
    void fullOutput_data();
    void fullOutput();
    void unwritablePath_data();
    void unwritablePath();
    void environment_data();
    void environment();
    void noFace();
    void colours_data();
    void colours();
    void coloursFaults_data();
    void coloursFaults();
    void rememberedStyleStaysTheWindows();

private:
    // Standard output goes to `output` when one is named; `variables` are set as NAME=value.
    test::ProgramRun run(const QStringList &arguments, const QString &output = {},
                         const QStringList &variables = {}) const;
    QByteArray rendered(const QString &name, const QStringList &arguments,
                        const QStringList &variables);
    // Passed to the program as its working folder, so a bare name such as chart.png on the command
    // line ends up here. It lives as long as the test object, across all tests and rows.
    QTemporaryDir m_dir;
};

// Runs the program with no display named at all, and no platform asked for.
test::ProgramRun RenderTest::run(const QStringList &arguments, const QString &output,
                                 const QStringList &variables) const
{
    return test::runProgram(QStringLiteral(QUORVANE_PROGRAM), arguments,
                            test::withoutDisplay(variables), m_dir.path(), output);
}

void RenderTest::table_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");
    // What a user does in the window to get the same chart; the image and the words are
    // compared with the window's.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("image");
    QTest::addColumn<bool>("words");

    // The defaults fit a successful PNG at scale 1: a file is expected and nothing on standard
    // output. A row for a refused command line has to pass image as false, or table() would look
    // for a file.
    const auto row = [](const char *tag, const QString &arguments, int exitCode,
                        const QString &error, const QStringList &clicks = {}, int scale = 1,
                        bool image = true, bool words = false) {
        // The arguments are cut at spaces, so no argument in a row can hold a space or be empty.
        // The values have to be streamed in the order in which the columns were added.
        QTest::newRow(tag) << arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts) << exitCode
                           << error << clicks << scale << image << words;
    };
    const QString none;
    row("start-up chart", QStringLiteral("--render chart.png"), 0, none);
    row("one system, a name in other case", QStringLiteral("--render chart.png --systems ESOTERIC"),
        0, none, {"press RulersNone", "tick R3"});
    // The clicks follow the order of the names, R0, R1, R4: among systems that replace each other
    // the last one ticked stays, so another order would give another chart.
    row("of the first three systems the last one stays",
        QStringLiteral("--render chart.png --systems anc,exoteric-dk,hier"), 0, none,
        {"press RulersNone", "tick R0", "tick R1", "tick R4"});
    // This row and the next give the two options in opposite orders. The clicks keep the order of
    // the options, because the later choice unticks the earlier one.
    row("a decanate system unticks the rulership systems",
        QStringLiteral("--render chart.png --systems esoteric --decanates chaldean"), 0, none,
        {"press RulersNone", "tick R3", "tick D0"});
    row("a rulership system unticks the decanate system",
        QStringLiteral("--render chart.png --decanates indian --systems hierarchical"), 0, none,
        {"tick D1", "press RulersNone", "tick R4"});
    // Mixes "--render=chart.png" with names cut short: "ar" is enough for S0 and "me" for P3. A
    // beginning that fits several names is refused, as the row with "m" shows. The clicks first
    // clear the signs and planets, then tick only those named.
    row("box abbreviations, prefixes and = values",
        QStringLiteral("--render=chart.png --signs=Sagitt.,capric,ar --planets=mars,ju,sat,me"), 0,
        none,
        {"press SignNone", "tick S8", "tick S9", "tick S0", "press PlanetNone", "tick P6",
         "tick P7", "tick P8", "tick P3"});
    row("no planets", QStringLiteral("--render chart.png --planets NONE"), 0, none,
        {"press PlanetNone"});
    // At scale 2 the expected size is 1214 by 496 pixels, and the window's chart comes from
    // windowChartAt() instead of the form in this process.
    row("all as the All button, at scale 2",
        QStringLiteral("--render chart.png --systems all --scale 2"), 0, none, {"press RulersAll"},
        2);
    row("decanates at scale 3, with words",
        QStringLiteral("--scale 3 --decanates esoteric-dk --render chart.png --describe"), 0, none,
        {"tick D2"}, 3, true, true);
    // Without --render no file may appear; only the description on standard output is compared.
    row("words alone", QStringLiteral("--describe --signs leo"), 0, none,
        {"press SignNone", "tick S4"}, 1, false, true);
    // Only the beginning of the list of signs is given, which is enough because table() checks how
    // the error line starts.
    const QString signs = QStringLiteral("it takes names separated by commas from Aries, Taurus");
    row("unknown sign", QStringLiteral("--render chart.png --signs aries,fire"), 2,
        QStringLiteral("quorvane: --signs does not take 'fire'; ") + signs, {}, 1, false);
    row("a beginning of three planets", QStringLiteral("--render chart.png --planets m"), 2,
        QStringLiteral("quorvane: --planets 'm' could be Moon, Mercury or Mars"), {}, 1, false);
    row("--scale with an SVG", QStringLiteral("--render chart.svg --scale 2"), 2,
        QStringLiteral("quorvane: --scale applies to a PNG image only"), {}, 1, false);
    row("an unknown suffix", QStringLiteral("--render chart.jpg"), 2,
        QStringLiteral("quorvane: 'chart.jpg' does not end in .png, .svg or .pdf"), {}, 1, false);
    row("Qt's options are for the window", QStringLiteral("--render chart.png -platform xcb"), 2,
        QStringLiteral("quorvane: unknown option '-platform'"), {}, 1, false);
    // The message quotes the whole value "aries,", since the empty name after the comma could not
    // be shown by itself; for "aries,fire" above it quotes just "fire".
    row("an empty name", QStringLiteral("--render chart.png --signs aries,"), 2,
        QStringLiteral("quorvane: --signs does not take 'aries,'; ") + signs, {}, 1, false);
    // The first decanate system is accepted, so the message names the second one: the option takes
    // one system at most.
    row("two decanate systems", QStringLiteral("--render chart.png --decanates chaldean,indian"), 2,
        QStringLiteral("quorvane: --decanates does not take 'indian'; it takes one of Chaldean "
                       "(Sepharial), Indian (Leo) or Esoteric (DK), or none"),
        {}, 1, false);
    row("all decanate systems", QStringLiteral("--render chart.png --decanates all"), 2,
        QStringLiteral("quorvane: --decanates does not take 'all'"), {}, 1, false);
    row("scale out of range", QStringLiteral("--render chart.png --scale 5"), 2,
        QStringLiteral("quorvane: --scale does not take '5'; it takes 1, 2, 3 or 4"), {}, 1, false);
    row("--render without a file", QStringLiteral("--render"), 2,
        QStringLiteral("quorvane: option '--render' needs a value"), {}, 1, false);
    row("a selection with nothing to draw", QStringLiteral("--systems esoteric"), 2,
        QStringLiteral("quorvane: --signs, --planets, --systems, --decanates and --scale go "
                       "with --render or --describe"),
        {}, 1, false);
}

void RenderTest::table()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    QFETCH(QStringList, clicks);
    QFETCH(int, scale);
    QFETCH(bool, image);
    QFETCH(bool, words);

    const QString file = m_dir.filePath(QStringLiteral("chart.png"));
    // Rows write to the same name, so a picture left by the row before would pass for this row's.
    // The last rows of the table write nothing, which leaves the folder empty for drawings(); a
    // row that makes a file should not be put at the end.
    QFile::remove(file);
    const test::ProgramRun result = run(arguments);
    const QString said = result.errorLines.join(QLatin1Char('\n'));
    QVERIFY2(result.exitCode == exitCode,
             qPrintable(QStringLiteral("exit %1: %2").arg(result.exitCode).arg(said)));
    if (error.isEmpty()) {
        QVERIFY2(result.errorLines.isEmpty(), qPrintable(said));
    } else {
        // A refusal is exactly one line, so extra warnings from Qt or a second message fail the
        // row too.
        QVERIFY2(result.errorLines.size() == 1 && said.startsWith(error), qPrintable(said));
    }
    QCOMPARE(QFile::exists(file), image);
    // Hidden files are counted as well, so a temporary file left beside the chart, or after a
    // refusal, is noticed.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), image ? 1 : 0);
    // A failed run has no chart to compare, but it must also have printed nothing on standard
    // output.
    if (exitCode != 0) {
        QVERIFY(result.out.isEmpty());
        return;
    }

    // The form is never shown: its ticks and its bitmap at scale 1 are read directly after the
    // clicks.
    TForm1 form;
    test::perform(form, clicks);
    if (words) {
        QCOMPARE(QString::fromUtf8(result.out),
                 DescribeRulershipChart(form.ticks()) + QLatin1Char('\n'));
    } else {
        QVERIFY(result.out.isEmpty());
    }
    if (image) {
        QImage written(file);
        QVERIFY(!written.isNull());
        const QImage window = scale == 1 ? form.Image1->bitmap() : windowChartAt(scale, clicks);
        QCOMPARE(written.size(), QSize(607, 248) * scale);
        // Images of different formats do not compare equal, and the PNG may load in another format
        // than the window's bitmap has. Both are brought to RGB32 so that only the colours of the
        // pixels count.
        QVERIFY2(written.convertToFormat(QImage::Format_RGB32) ==
                     window.convertToFormat(QImage::Format_RGB32),
                 "the image differs from the window's chart");
    }
}

// A name ending in .svg or .pdf, in any case, asks for the drawing: the same SVG as the window
// saves, whatever the scale; a PDF titled with the caption and described in its subject.
void RenderTest::drawings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("clicks");
    QTest::newRow("SVG, start-up") << QStringLiteral("chart.svg") << QStringList{} << QStringList{};
    QTest::newRow("SVG, suffix in capitals")
        << QStringLiteral("chart.SVG") << QStringList{"--systems", "esoteric"}
        << QStringList{"press RulersNone", "tick R3"};
    // The suffix is in mixed case, and the clicks again follow the order of the options, decanates
    // before signs.
    QTest::newRow("PDF, decanates")
        << QStringLiteral("chart.Pdf")
        << QStringList{"--decanates", "indian", "--signs", "leo,virgo"}
        << QStringList{"tick D1", "press SignNone", "tick S4", "tick S5"};
}

void RenderTest::drawings()
{
    QFETCH(QString, name);
    QFETCH(QStringList, options);
    QFETCH(QStringList, clicks);

    const QString file = m_dir.filePath(name);
    const test::ProgramRun result = run(QStringList{QStringLiteral("--render"), name} + options);
    QVERIFY2(result.exitCode == 0 && result.errorLines.isEmpty(),
             qPrintable(result.errorLines.join(QLatin1Char('\n'))));
    // Exactly one file, under the name as it was typed. This holds only if the tests and rows
    // before have emptied the folder.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    TForm1 form;
    test::perform(form, clicks);
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // An SVG is compared byte for byte with what the window would save. A PDF is checked by its
    // header, its title, its subject and its number of pages.
    if (chartFormatOf(name) == ChartFormat::Svg) {
        QCOMPARE(bytes, chartSvg(form.shownChart()));
    } else {
        QVERIFY(bytes.startsWith("%PDF-"));
        QString errors;
        const auto info = test::pdfInfo(file, &errors);
        QVERIFY2(info, qPrintable(errors));
        QCOMPARE(info->value(QStringLiteral("Title")), CaptionRulershipChart(form.ticks()));
        QCOMPARE(info->value(QStringLiteral("Subject")), DescribeRulershipChart(form.ticks()));
        QCOMPARE(info->value(QStringLiteral("Pages")), QStringLiteral("1"));
    }
    // Removing closes the file first, and leaves the folder empty for the next row.
    QVERIFY(written.remove());
}

void RenderTest::fullOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--describe") << QStringList{QStringLiteral("--describe")};
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")};
    QTest::newRow("--version") << QStringList{QStringLiteral("-v")};
}

// Words that cannot be written are a failure, told on stderr, not a success.
void RenderTest::fullOutput()
{
    QFETCH(QStringList, arguments);
    // Writing to /dev/full fails as on a full disk. Where the device is missing, test::started()
    // is given the reason, and the test ends here if it returns false.
    if (!QFile::exists(QStringLiteral("/dev/full")) &&
        !test::started(QStringLiteral("this system has no /dev/full"))) {
        return;
    }
    const test::ProgramRun result = run(arguments, QStringLiteral("/dev/full"));
    QCOMPARE(result.exitCode, 1);
    // The reason is the C library's, in the user's language.
    QCOMPARE(result.errorLines.size(), 1);
    QVERIFY2(result.errorLines.first().startsWith(
                 QStringLiteral("quorvane: cannot write to the standard output: ")),
             qPrintable(result.errorLines.first()));
}

void RenderTest::unwritablePath_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG") << QStringLiteral("chart.png");
    QTest::newRow("SVG") << QStringLiteral("chart.svg");
    QTest::newRow("PDF") << QStringLiteral("chart.pdf");
}

// Nothing can be made under a regular file, even by root, whom folder permissions do not stop.
void RenderTest::unwritablePath()
{
    QFETCH(QString, name);
    // An empty regular file stands where the path needs a folder: in "plain/chart.png" the part
    // "plain" cannot be entered, so creating the chart fails for any user.
    QFile plain(m_dir.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = m_dir.filePath(QStringLiteral("plain/") + name);
    const test::ProgramRun result = run({QStringLiteral("--render"), path});
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.errorLines.size(), 1);
    QVERIFY2(result.errorLines.first().startsWith(
                 QStringLiteral("quorvane: cannot write '%1': ").arg(path)),
             qPrintable(result.errorLines.first()));
    QVERIFY(result.out.isEmpty());
    // Only the file made above may remain; a partial chart or a temporary file put beside it would
    // show here.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("plain")});
    QVERIFY(QFile::remove(plain.fileName()));
}

// The bytes of a render written to `name` and removed again; empty when it failed.
QByteArray RenderTest::rendered(const QString &name, const QStringList &arguments,
                                const QStringList &variables)
{
    const test::ProgramRun result =
        run(QStringList{QStringLiteral("--render"), name} + arguments, {}, variables);
    QFile file(m_dir.filePath(name));
    // Any line on stderr counts as a failure, even with status 0. QVERIFY returns without a value
    // and cannot be used in this function, so a failure is told by an empty result, which the
    // callers have to check.
    if (result.exitCode != 0 || !result.errorLines.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qWarning() << "render failed:" << result.exitCode << result.errorLines;
        return {};
    }
    const QByteArray bytes = file.readAll();
    // The next render may use the same name. With the old file gone, it cannot be read in place of
    // a new one.
    file.remove();
    return bytes;
}

void RenderTest::environment_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("variable");

    const char *const variables[] = {
        "QT_FONT_DPI=144",
        "QT_SCALE_FACTOR=2",
        "QT_SCREEN_SCALE_FACTORS=1.5",
        "QT_ENABLE_HIGHDPI_SCALING=0",
        "QT_SCALE_FACTOR_ROUNDING_POLICY=Floor",
        "QT_STYLE_OVERRIDE=fusion",
        "QT_QPA_PLATFORMTHEME=gtk3",
        "LANG=de_DE.UTF-8",
    };
    // Eight variables with three rows each make 24 rows. Scale 2 has a row of its own because a
    // variable could disturb the enlarged picture and leave the plain one alone.
    for (const char *variable : variables) {
        QTest::addRow("PNG, %s", variable)
            << QStringLiteral("chart.png") << QStringList{} << QString::fromLatin1(variable);
        QTest::addRow("PNG at scale 2, %s", variable)
            << QStringLiteral("chart.png") << QStringList{QStringLiteral("--scale"), "2"}
            << QString::fromLatin1(variable);
        QTest::addRow("SVG, %s", variable)
            << QStringLiteral("chart.svg") << QStringList{} << QString::fromLatin1(variable);
    }
}

// The picture depends on the options alone: no variable of Qt's or the locale's changes a byte.
void RenderTest::environment()
{
    QFETCH(QString, name);
    QFETCH(QStringList, arguments);
    QFETCH(QString, variable);

    const QByteArray plain = rendered(name, arguments, {});
    // Two failed renders would both be empty and so compare equal; each is checked before the
    // comparison.
    QVERIFY(!plain.isEmpty());
    const QByteArray changed = rendered(name, arguments, {variable});
    QVERIFY(!changed.isEmpty());
    QVERIFY2(changed == plain, "the render differs from the one without the variable");
}

// Where no face at all is installed, labels would be empty boxes: the render fails instead, and
// says what to install.
void RenderTest::noFace()
{
    QTemporaryDir fonts;
    QFile configuration(fonts.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(configuration.open(QIODevice::WriteOnly));
    // The only font folder named is "none", which is never created. The cache is kept in the
    // temporary folder too, so the user's own is neither read nor changed.
    configuration.write("<?xml version=\"1.0\"?>\n<fontconfig><dir>" + fonts.path().toUtf8() +
                        "/none</dir><cachedir>" + fonts.path().toUtf8() +
                        "/cache</cachedir></fontconfig>\n");
    // Closing writes the buffered text out; the program has to find the whole file when it starts.
    configuration.close();
    // FONTCONFIG_FILE takes the place of the system's fontconfig settings, and QT_QPA_FONTDIR does
    // the same for the folder Qt searches when it looks for fonts without fontconfig.
    const test::ProgramRun result =
        run({QStringLiteral("--render"), QStringLiteral("chart.png")}, {},
            {QStringLiteral("FONTCONFIG_FILE=") + configuration.fileName(),
             QStringLiteral("QT_QPA_FONTDIR=") + fonts.filePath(QStringLiteral("none"))});
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.errorLines,
             QStringList{QStringLiteral("quorvane: no face can draw the chart's labels: install "
                                        "Liberation Sans Narrow (Debian package "
                                        "fonts-liberation)")});
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Lets a ChartStyle be stored in a QVariant, as test columns and QFETCH do. It has to stand
// outside any function and before the first column of this type.
Q_DECLARE_METATYPE(ChartStyle)

void RenderTest::colours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<ChartStyle>("style");
    QTest::newRow("PNG, mono") << QStringLiteral("chart.png") << QStringList{"--colours", "mono"}
                               << ChartStyle::Mono;
    QTest::newRow("PNG, distinct, the name in capitals")
        << QStringLiteral("chart.png") << QStringList{"--colours=DISTINCT"} << ChartStyle::Distinct;
    QTest::newRow("PNG, original asked for")
        << QStringLiteral("chart.png") << QStringList{"--colours", "original"}
        << ChartStyle::Original;
    QTest::newRow("SVG, mono, one system")
        << QStringLiteral("chart.svg") << QStringList{"--systems", "esoteric", "--colours", "mono"}
        << ChartStyle::Mono;
    QTest::newRow("SVG, distinct") << QStringLiteral("chart.svg")
                                   << QStringList{"--colours", "distinct"} << ChartStyle::Distinct;
}

// --colours draws the chart the window draws in that style: the same pixels, the same SVG.
void RenderTest::colours()
{
    QFETCH(QString, name);
    QFETCH(QStringList, options);
    QFETCH(ChartStyle, style);
    const QByteArray bytes = rendered(name, options, {});
    QVERIFY(!bytes.isEmpty());
    TForm1 form;
    // The clicks are derived from the options, and "esoteric" is the one selection known here. A
    // row that selects something else needs its clicks added, or the form would show the start-up
    // chart.
    if (options.contains(QStringLiteral("esoteric"))) {
        test::perform(form, {"press RulersNone", "tick R3"});
    }
    // Set for every row, the original style included, so that the comparison does not rest on the
    // style a new form starts with.
    form.setChartStyle(style);
    if (chartFormatOf(name) == ChartFormat::Svg) {
        QCOMPARE(bytes, chartSvg(form.shownChart()));
        return;
    }
    // rendered() has already removed the file, so the picture is decoded from the bytes.
    QImage written;
    QVERIFY(written.loadFromData(bytes));
    QVERIFY2(written.convertToFormat(QImage::Format_RGB32) ==
                 form.Image1->bitmap().convertToFormat(QImage::Format_RGB32),
             "the image differs from the window's chart in the style");
}

void RenderTest::coloursFaults_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("an unknown style")
        << QStringLiteral("--render chart.png --colours sepia")
        << QStringLiteral("quorvane: --colours does not take 'sepia'; it takes original, distinct "
                          "or mono");
    // A style has to be named in full, unlike signs and planets, whose beginnings are accepted.
    QTest::newRow("a style's beginning")
        << QStringLiteral("--render chart.png --colours=dist")
        << QStringLiteral("quorvane: --colours does not take 'dist'; it takes original, distinct "
                          "or mono");
    QTest::newRow("without --render") << QStringLiteral("--colours mono")
                                      << QStringLiteral("quorvane: --colours goes with --render");
    // Words have no colours, so --describe is not enough: the option needs a chart to draw.
    QTest::newRow("with --describe alone")
        << QStringLiteral("--describe --colours mono")
        << QStringLiteral("quorvane: --colours goes with --render");
    QTest::newRow("no style") << QStringLiteral("--render chart.png --colours")
                              << QStringLiteral("quorvane: option '--colours' needs a value");
    // Repeating the option is refused even when both values are the same.
    QTest::newRow("twice") << QStringLiteral("--render chart.png --colours mono --colours mono")
                           << QStringLiteral("quorvane: --colours is given twice");
}

// A style the option does not know ends the program with status 2, one line on stderr naming
// what it takes, and no file.
void RenderTest::coloursFaults()
{
    QFETCH(QString, arguments);
    QFETCH(QString, error);
    // Empty pieces are kept here, so the arguments in a row have to be separated by exactly one
    // space.
    const test::ProgramRun result = run(arguments.split(QLatin1Char(' ')));
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.errorLines.size(), 1);
    QVERIFY2(result.errorLines.first().startsWith(error), qPrintable(result.errorLines.first()));
    QVERIFY(result.out.isEmpty());
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The style the window remembers is the window's: a render without --colours is the original
// chart, whatever the desktop's settings store holds.
void RenderTest::rememberedStyleStaysTheWindows()
{
    QTemporaryDir store;
    QVERIFY(QDir(store.path()).mkpath(QStringLiteral("Quorvane")));
    // On Linux, QSettings looks for its user files under XDG_CONFIG_HOME, as a folder for the
    // organisation and a .conf file for the application. This path puts the remembered style where
    // the second render would find it if it looked.
    QFile settings(store.filePath(QStringLiteral("Quorvane/Quorvane.conf")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[Chart]\nColours=mono\n");
    settings.close();
    const QByteArray plain = rendered(QStringLiteral("chart.png"), {}, {});
    const QByteArray remembered = rendered(QStringLiteral("chart.png"), {},
                                           {QStringLiteral("XDG_CONFIG_HOME=") + store.path()});
    // One check for emptiness is enough: if the second render failed, its empty result would
    // differ from the first.
    QVERIFY(!plain.isEmpty());
    QVERIFY(plain == remembered);
}

int main(int argc, char *argv[])
{
    // This comes before the QApplication below, since a process can have one only and the other
    // mode makes its own. At least three arguments are required because that mode reads the file's
    // name from argv[2].
    if (argc >= 3 && std::string_view(argv[1]) == WindowChartMode) {
        return writeWindowChart(argc, argv);
    }
    QApplication application(argc, argv);
    // Installed before any form is made, as in writeWindowChart(), so that the charts of both
    // processes have their labels in the same face.
    installUiFont();
    RenderTest test;
    return test::exitCode(QTest::qExec(&test, argc, argv));
}
#include "tst_render.moc"
