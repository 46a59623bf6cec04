// The command line read in-process: what each line of arguments asks for, or the one line that
// says what is wrong with it.
#include "ui/CommandLine.h"

#include <QTest>

namespace {

// What a request asks for, in a few words a row can spell out.
QString summary(const RenderRequest &request)
{
    // The words are picked by the enumerator's number, so their order must be that of ChartFormat,
    // and that of the list names below must follow the enumerators of a step's list. A value added
    // to either needs its word here, or the index runs past the end.
    static const char *const formats[] = {"png", "svg", "pdf"};
    static const char *const lists[] = {"signs", "planets", "systems", "decanates"};
    // The file name is held as bytes, and Latin-1 turns each byte into one character, so none is
    // lost or merged in the summary. A PNG at scale 1 without words reads "chart.png:png silent
    // x1".
    QString text = QStringLiteral("%1 %2 x%3")
                       .arg(request.imageFile.isEmpty()
                                ? QStringLiteral("no image")
                                : QString::fromLatin1(request.imageFile) + QLatin1Char(':') +
                                      QLatin1String(formats[static_cast<int>(request.format)]))
                       .arg(request.describe ? QStringLiteral("words") : QStringLiteral("silent"))
                       .arg(request.scale);
    // Steps are written in the order they are held, not grouped by list, so a row also checks that
    // the order on the command line survives.
    for (const SelectionStep &step : request.steps) {
        text +=
            QLatin1Char(' ') + QLatin1String(lists[static_cast<int>(step.list)]) + QLatin1Char('=');
        // Only a step of names goes without a word here. The numbers below are added for every
        // step, so "all" or "none" with stray items would read "all0,1" and fail its row.
        if (step.choice != SelectionStep::Choice::Names) {
            text += step.choice == SelectionStep::Choice::All ? QStringLiteral("all")
                                                              : QStringLiteral("none");
        }
        QStringList items;
        for (const std::size_t item : step.items) {
            items << QString::number(item);
        }
        // Items keep their own order and count from zero: "Sagitt.,capric,ar" becomes "8,9,0",
        // unsorted.
        text += items.join(QLatin1Char(','));
    }
    return text;
}

// The one line said on stderr, as the program says it; empty where there is none.
QString error(const CommandLine &commandLine)
{
    // The fault is tested before it is read, as a line of arguments that is in order has none.
    return commandLine.fault ? spoken(commandLine.fault->line) : QString();
}

// The program's name comes first, where argv has it. Empty parts are skipped, so an empty string
// gives the name alone. A value that is empty or holds a space can't be written this way and needs
// a list of its own.
QStringList line(const QString &arguments)
{
    return QStringList{QStringLiteral("quorvane")} +
           arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

// Qt Test runs a slot once for each row made by the slot of the same name ending in _data, and
// once where there is none. Each run reads its arguments afresh, so no row depends on another.
class OptionParsingTest : public QObject {
    Q_OBJECT

private slots:
    void table_data();
    void table();
    void echoedValues_data();
    void echoedValues();
    void fileNameBytes();
    void qtOptions_data();
    void qtOptions();
    void qtPlatformOptions();
};

void OptionParsingTest::table_data()
{
    // The column names and types must match the QFETCH lines in table(), and each row must stream
    // its values in this column order.
    QTest::addColumn<QStringList>("arguments");
    // -1: no status, the program goes on (to the window, or to draw as `request` says).
    QTest::addColumn<int>("status");
    // Only the beginning of what is printed, so a long message or the help can be cut short here.
    QTest::addColumn<QString>("said");
    // The whole of summary()'s text; empty means that nothing is to be drawn or described.
    QTest::addColumn<QString>("request");

    const auto row = [](const char *tag, const QString &arguments, int status, const QString &said,
                        const QString &request = {}) {
        QTest::newRow(tag) << line(arguments) << status << said << request;
    };
    const QString usage = QStringLiteral("Usage: quorvane [options]");
    // Reading
    row("no arguments: the window", {}, -1, {});
    row("--help", QStringLiteral("--help"), 0, usage);
    // Help asked for first wins over the fault that follows: the status is 0, not the 2 that
    // --bogus gets alone.
    row("-h before a wrong one", QStringLiteral("-h --bogus"), 0, usage);
    row("--version", QStringLiteral("--version"), 0, QStringLiteral("quorvane 1.0"));
    row("start-up chart", QStringLiteral("--render chart.png"), -1, {},
        QStringLiteral("chart.png:png silent x1"));
    // Both ways of giving a value are mixed on one line. The two steps name the fourth system and
    // the first decanate system, counted from zero.
    row("= values, steps in the order given",
        QStringLiteral(
            "--systems=esoteric --decanates chaldean --render=c.png --describe --scale=2"),
        -1, {}, QStringLiteral("c.png:png words x2 systems=3 decanates=0"));
    row("names, beginnings and all/none in any case",
        QStringLiteral("--describe --signs Sagitt.,capric,ar --planets NONE --systems All"), -1, {},
        QStringLiteral("no image words x1 signs=8,9,0 planets=none systems=all"));
    // Formats
    row("suffix in capitals", QStringLiteral("--render C.SVG"), -1, {},
        QStringLiteral("C.SVG:svg silent x1"));
    row("PDF", QStringLiteral("--render c.pdf"), -1, {}, QStringLiteral("c.pdf:pdf silent x1"));
    row("- is PNG on stdout", QStringLiteral("--render -"), -1, {},
        QStringLiteral("-:png silent x1"));
    // Without --format, a device is drawn as PNG like "-", and is not refused for its missing
    // suffix.
    row("a device has no suffix", QStringLiteral("--render /dev/stdout"), -1, {},
        QStringLiteral("/dev/stdout:png silent x1"));
    row("--format where no suffix says", QStringLiteral("--render - --format SVG"), -1, {},
        QStringLiteral("-:svg silent x1"));
    // The same suffix is refused in the next row, where no --format settles the matter.
    row("--format over a suffix", QStringLiteral("--render c.jpg --format pdf"), -1, {},
        QStringLiteral("c.jpg:pdf silent x1"));
    row("unknown suffix", QStringLiteral("--render chart.jpg"), 2,
        QStringLiteral("quorvane: 'chart.jpg' does not end in .png, .svg or .pdf: give --format "
                       "png, svg or pdf"));
    // The suffix is compared whole: ".svgz" begins with ".svg" but does not count as it.
    row("compressed SVG is not SVG", QStringLiteral("--render chart.svgz"), 2,
        QStringLiteral("quorvane: 'chart.svgz' does not end in .png, .svg or .pdf"));
    row("unknown format", QStringLiteral("--render c.png --format gif"), 2,
        QStringLiteral("quorvane: --format does not take 'gif'; it takes png, svg or pdf"));
    // Careless lines
    row("unknown option", QStringLiteral("--bogus=1"), 2,
        QStringLiteral("quorvane: unknown option '--bogus=1'; see 'quorvane --help'"));
    row("unknown single-dash option", QStringLiteral("-x"), 2,
        QStringLiteral("quorvane: unknown option '-x'"));
    row("a file name", QStringLiteral("chart.txt"), 2,
        QStringLiteral("quorvane: unexpected argument 'chart.txt': the program opens no files"));
    // An argument that looks like an option is never taken as the value, so no file called
    // "--describe" is written. A lone "-" is still a value, as the rows for the standard output
    // show.
    row("an option is not a file name", QStringLiteral("--render --describe"), 2,
        QStringLiteral("quorvane: option '--render' needs a value"));
    row("an option is not a list", QStringLiteral("--signs --render c.png"), 2,
        QStringLiteral("quorvane: option '--signs' needs a value"));
    row("a value missing at the end", QStringLiteral("--describe --scale"), 2,
        QStringLiteral("quorvane: option '--scale' needs a value"));
    row("--render twice", QStringLiteral("--render a.png --render b.png"), 2,
        QStringLiteral("quorvane: --render is given twice"));
    // The two spellings, with a space and with "=", count as the same option.
    row("--signs twice", QStringLiteral("--describe --signs leo --signs=aries"), 2,
        QStringLiteral("quorvane: --signs is given twice"));
    row("--scale with SVG", QStringLiteral("--render c.svg --scale 2"), 2,
        QStringLiteral("quorvane: --scale applies to a PNG image only"));
    // The format finally chosen decides, not the suffix: "c" has none, and --format makes it a
    // PDF.
    row("--scale with PDF by --format", QStringLiteral("--render c --format pdf --scale 2"), 2,
        QStringLiteral("quorvane: --scale applies to a PNG image only"));
    row("--scale with words alone", QStringLiteral("--describe --scale 2"), 2,
        QStringLiteral("quorvane: --scale applies to a PNG image only"));
    row("--format without --render", QStringLiteral("--describe --format svg"), 2,
        QStringLiteral("quorvane: --format goes with --render"));
    // Only the shared output is refused: "--render=c.png --describe" passes above, with the image
    // going to a file.
    row("image and words both on stdout", QStringLiteral("--render - --describe"), 2,
        QStringLiteral("quorvane: --render - and --describe would both write to the standard "
                       "output"));
    row("a selection with nothing to draw", QStringLiteral("--systems esoteric"), 2,
        QStringLiteral("quorvane: --signs, --planets, --systems, --decanates and --scale go with "
                       "--render or --describe"));
    // Languages: the windows' as well as the drawing's.
    row("a language for the window", QStringLiteral("--language en"), -1, {});
    row("a language for the words", QStringLiteral("--language en --describe"), -1, {},
        QStringLiteral("no image words x1"));
    // The language is taken from the front of the locale's name, so "en_GB.UTF-8" is accepted
    // where "en" is.
    row("a locale's name", QStringLiteral("--describe --language=en_GB.UTF-8"), -1, {},
        QStringLiteral("no image words x1"));
    row("a language without a translation", QStringLiteral("--language ja --describe"), 2,
        QStringLiteral("quorvane: --language does not take 'ja'; it takes one of en"));
    row("--language without its code", QStringLiteral("--describe --language"), 2,
        QStringLiteral("quorvane: option '--language' needs a value"));
    row("--language twice", QStringLiteral("--language en --language=en"), 2,
        QStringLiteral("quorvane: --language is given twice"));
    // Names
    row("a beginning of two signs", QStringLiteral("--describe --signs s"), 2,
        QStringLiteral("quorvane: --signs 's' could be Scorpio or Sagittarius"));
    row("a beginning of three planets", QStringLiteral("--describe --planets m"), 2,
        QStringLiteral("quorvane: --planets 'm' could be Moon, Mercury or Mars"));
    // One bad name refuses the whole list, and the message quotes that name alone, not
    // "aries,fire".
    row("a name of no sign", QStringLiteral("--describe --signs aries,fire"), 2,
        QStringLiteral("quorvane: --signs does not take 'fire'; it takes names separated by "
                       "commas from Aries"));
    // Unlike the other lists this one takes a single name, so the second is refused although the
    // first is good.
    row("two decanate systems", QStringLiteral("--describe --decanates chaldean,indian"), 2,
        QStringLiteral("quorvane: --decanates does not take 'indian'; it takes one of"));
}

void OptionParsingTest::table()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, said);
    QFETCH(QString, request);

    const CommandLine commandLine = readCommandLine(arguments);
    // A missing status becomes -1, the value the rows use for going on.
    QCOMPARE(commandLine.exitStatus().value_or(-1), status);
    // Status 0 speaks through the output text, every other through the fault. An empty `said` is
    // the beginning of any text, so those rows rest on the status and the request.
    const QString printed = status == 0 ? commandLine.out : error(commandLine);
    QVERIFY2(printed.startsWith(said), qPrintable(printed));
    if (status == 2) {
        QVERIFY2(!printed.contains(QLatin1Char('\n')), qPrintable(printed));
        QVERIFY(commandLine.out.isEmpty());
    }
    // Checked both ways: a request where none is expected fails, and so does a missing one. A
    // failed comparison leaves the function, so the summary is compared only where a request is
    // expected.
    QCOMPARE(commandLine.render.has_value(), !request.isEmpty());
    if (commandLine.render) {
        QCOMPARE(summary(*commandLine.render), request);
    }
}

// A value echoed in a message is cut to a readable length, and shows control characters and
// bytes that are not UTF-8 as escapes, never raw on the terminal.
void OptionParsingTest::echoedValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("escape sequence")
        << QStringLiteral("\x1b[31mred") << QStringLiteral("'\\x1B[31mred'");
    QTest::newRow("newline") << QStringLiteral("a\nb") << QStringLiteral("'a\\x0Ab'");
    // Latin-1 makes one character of each byte. The byte E9 opens a longer UTF-8 sequence, and
    // here nothing follows it, so it must be shown as an escape.
    QTest::newRow("not UTF-8") << QString::fromLatin1("caf\xe9") << QStringLiteral("'caf\\xE9'");
    // The value goes in as the two characters C3 and A9, and must come out as the single letter
    // they encode in UTF-8.
    QTest::newRow("UTF-8 kept") << QString::fromLatin1("B\xc3\xa9lier")
                                << QString::fromUtf8("'B\xc3\xa9lier'");
    // The expected text has no opening quote, so a longer run of x would contain it too; the limit
    // of 400 characters in echoedValues() bounds the length from above.
    QTest::newRow("128 KB cut") << QString(128 * 1024, QLatin1Char('x'))
                                << QString(120, QLatin1Char('x')) + QStringLiteral("...'");
}

void OptionParsingTest::echoedValues()
{
    QFETCH(QString, value);
    QFETCH(QString, shown);

    // The list is built by hand, as the value must arrive unsplit. None of the values names a
    // sign, so each is refused and echoed.
    const CommandLine commandLine =
        readCommandLine({QStringLiteral("quorvane"), QStringLiteral("--describe"),
                         QStringLiteral("--signs"), value});
    QCOMPARE(commandLine.exitStatus().value_or(-1), 2);
    const QString said = error(commandLine);
    QVERIFY2(said.contains(shown), qPrintable(said));
    QVERIFY2(said.size() < 400, qPrintable(said.left(400)));
    // A raw escape or newline is not printable and fails here, while an accented letter passes.
    for (const QChar c : said) {
        QVERIFY2(c.isPrint(), qPrintable(said));
    }
}

// A file name is used as the bytes given, whatever the locale makes of them.
void OptionParsingTest::fileNameBytes()
{
    // The bytes FF and FE occur nowhere in valid UTF-8, so decoding the name and encoding it again
    // would not give them back.
    const QByteArray name("chart-\xff\xfe.png");
    const CommandLine commandLine = readCommandLine(
        {QStringLiteral("quorvane"), QStringLiteral("--render"), QString::fromLatin1(name)});
    // The request must be known to exist before the lines below read it.
    QVERIFY(commandLine.render);
    QCOMPARE(commandLine.render->imageFile, name);
    QCOMPARE(commandLine.render->format, ChartFormat::Png);
}

void OptionParsingTest::qtOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");

    // "xcb" belongs to the option before it: read on its own, it would be refused as a file name.
    QTest::newRow("Qt's options pass")
        << line(QStringLiteral("-platform xcb -style=fusion -reverse")) << -1 << QString();
    QTest::newRow("Qt's option with two dashes")
        << line(QStringLiteral("--display :0")) << -1 << QString();
    // The first fault in reading order is the one told: chart.txt would be refused too, but
    // --bogus stands before it.
    QTest::newRow("what is nobody's is told at once")
        << line(QStringLiteral("--bogus chart.txt")) << 2
        << QStringLiteral("quorvane: unknown option '--bogus'");
    // An option of Qt's doesn't lift the program's own rule that a selection needs something to
    // draw.
    QTest::newRow("a selection with nothing to draw")
        << line(QStringLiteral("-display :0 --systems esoteric")) << 2
        << QStringLiteral("quorvane: --signs, --planets, --systems, --decanates and --scale go");
    QTest::newRow("our option without its value")
        << line(QStringLiteral("-reverse --planets")) << 2
        << QStringLiteral("quorvane: option '--planets' needs a value");
    QTest::newRow("Qt's option without its value")
        << line(QStringLiteral("-display")) << 2
        << QStringLiteral("quorvane: option '-display' needs a value");
}

// Qt's own options are known beside the program's, in the one reading of the arguments.
void OptionParsingTest::qtOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, said);

    const CommandLine commandLine = readCommandLine(arguments);
    QCOMPARE(commandLine.exitStatus().value_or(-1), status);
    QVERIFY2(error(commandLine).startsWith(said), qPrintable(error(commandLine)));
    QVERIFY(!commandLine.render);
}

// What Qt's options ask of the platform is handed on: the last of each, plugin folders as Qt
// searches them.
void OptionParsingTest::qtPlatformOptions()
{
    // Platform and plugin folder are each given twice, once with one dash and once with two, to
    // show that both spellings fill the same setting.
    const CommandLine commandLine =
        readCommandLine(line(QStringLiteral("-platform offscreen --platform wayland -display :1 "
                                            "-platformpluginpath /a --platformpluginpath=/b")));
    QVERIFY(!commandLine.exitStatus());
    QCOMPARE(commandLine.qt.platform, QByteArray("wayland"));
    QCOMPARE(commandLine.qt.display, QByteArray(":1"));
    // The folder given last comes first. The list stands in parentheses because the macro would
    // otherwise split it at its comma.
    QCOMPARE(commandLine.qt.pluginFolders,
             (QStringList{QStringLiteral("/b"), QStringLiteral("/a")}));
}

// An application, for the folder of the translations to be found from the test's own.
QTEST_GUILESS_MAIN(OptionParsingTest)
#include "tst_optionparsing.moc"
