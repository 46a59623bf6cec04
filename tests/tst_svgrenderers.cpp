// The saved SVG as other programs draw it: Chromium, librsvg, Inkscape and Qt SVG, each with
// the chart's face installed and with it hidden by a fontconfig file of the test's own. Every
// label's ink must lie inside its box and be centred within a pixel of the program's own PNG.
#include "drawing/Drawing.h"
#include "drawing/SelectionRules.h"
#include "tables/ChartStyles.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/PixelCompare.h"
#include "tests/support/Prerequisite.h"
#include "tests/support/TestSupport.h"
#include "ui/ChartExport.h"
#include "ui/Fonts.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

#include <cmath>
#include <functional>
#include <optional>
#include <source_location>
#include <string_view>

namespace {

// As first argument this turns the test binary into a renderer: renderers() starts its own
// executable with it, and main() looks for it.
constexpr char QtSvgMode[] = "--draw-with-qt-svg";

struct Label {
    QString words;
    // The box's inside, within its outline.
    QRect inside;
};

// The labels of the chart and their boxes, as the SVG has them: each filled text lies in the
// smallest outlined rectangle round its place.
QList<Label> labelsOf(const QByteArray &svg)
{
    // Boxes and texts are gathered in one pass and matched afterwards, so a text may stand before
    // or after its box in the SVG.
    QList<QRect> boxes;
    QList<std::pair<QPointF, QString>> texts;
    QXmlStreamReader xml(svg);
    // Zero outside an outline group, otherwise the number of open g elements counted from that
    // group inwards. A plain g nested in it takes the depth from 1 to 2 and back, so its end tag
    // does not end the outline group early.
    int outlineDepth = 0;
    // atEnd() is also true after a parse error, so broken XML ends the loop with what was found so
    // far.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g") &&
            outlineDepth > 0) {
            --outlineDepth;
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        const QXmlStreamAttributes a = xml.attributes();
        const auto number = [&](const char *name) {
            return a.value(QLatin1String(name)).toDouble();
        };
        if (xml.name() == QLatin1String("g")) {
            if (outlineDepth > 0 || a.value(QLatin1String("class")) == QLatin1String("outline")) {
                ++outlineDepth;
            }
        } else if (xml.name() == QLatin1String("rect") && a.hasAttribute(QLatin1String("stroke"))) {
            // The stroke's width is taken off so that the outline's own dark pixels are not
            // measured as ink. With x 10, width 100 and stroke-width 1 the inside starts at column
            // 11 and is 99 wide, so its last column is 109.
            const int band = qRound(number("stroke-width"));
            boxes << QRect(qRound(number("x")) + band, qRound(number("y")) + band,
                           qRound(number("width")) - band, qRound(number("height")) - band);
        } else if (xml.name() == QLatin1String("text") && outlineDepth == 0) {
            const QPointF at(number("x"), number("y"));
            // readElementText() also moves the reader past the text's end tag. It accepts plain
            // characters only: a child element would raise an error and so end the loop.
            texts << std::pair{at, xml.readElementText()};
        }
    }
    QList<Label> labels;
    // Boxes can lie within larger ones, and the smallest by area is the label's own; of two equal
    // ones the first stays. A text that lies in no box is left out of the result.
    for (const auto &[at, words] : texts) {
        std::optional<QRect> smallest;
        for (const QRect &box : boxes) {
            if (box.contains(at.toPoint()) &&
                (!smallest ||
                 box.width() * box.height() < smallest->width() * smallest->height())) {
                smallest = box;
            }
        }
        if (smallest) {
            labels << Label{words, *smallest};
        }
    }
    return labels;
}

// The columns of dark ink (the labels' black outline) inside the box; none when there is none.
std::optional<std::pair<int, int>> inkColumns(const QImage &image, const QRect &inside)
{
    // First and last column with ink. Gaps between letters do not matter: dark columns 12, 13 and
    // 20 give 12 and 20.
    std::optional<std::pair<int, int>> span;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            const QColor c = image.pixelColor(x, y);
            // The brightest channel decides, so a pixel counts when red, green and blue are all
            // below 96: (90, 90, 90) is ink, a pure red is not. One such pixel is enough for the
            // column, hence the break.
            if (std::max({c.red(), c.green(), c.blue()}) < 96) {
                span = span ? std::pair{span->first, x} : std::pair{x, x};
                break;
            }
        }
    }
    return span;
}

// Returns an empty string on success and otherwise a message for the test log. Both output
// channels are merged so that the message carries what the program wrote to stderr.
QString run(const QString &program, const QStringList &arguments,
            const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // False after two minutes, and also when the program could not be started, so both cases give
    // the same message. The second wait lets the killed process end before its QProcess is
    // destroyed.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("%1 did not finish").arg(program);
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
               ? QString()
               : QStringLiteral("%1 failed: %2")
                     .arg(program, QString::fromLocal8Bit(process.readAll()));
}

// Draws an SVG with Qt SVG, in a process of its own so that it meets the fontconfig given.
int drawWithQtSvg(int argc, char **argv)
{
    // Text drawing needs a QGuiApplication. main() has made sure that argv[2], the SVG, and
    // argv[3], the picture to write, are there.
    QGuiApplication application(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[2]));
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, which could pass for ink where the SVG paints nothing.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    // The painter must let go of the image before it is saved.
    painter.end();
    return renderer.isValid() && image.save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}

// Draws the SVG at `size` into the PNG file `out` with the renderer: chromium, rsvg-convert,
// inkscape, or Qt SVG in a process of its own; what went wrong, or nothing.
QString drawSvg(const QString &renderer, const QString &svg, const QString &out, QSize size,
                const QProcessEnvironment &environment, const QString &profile)
{
    QString program = renderer;
    QStringList arguments;
    if (renderer == QStringLiteral("chromium")) {
        arguments = {QStringLiteral("--headless"),
                     QStringLiteral("--no-sandbox"),
                     QStringLiteral("--disable-gpu"),
                     QStringLiteral("--no-first-run"),
                     QStringLiteral("--disable-background-networking"),
                     QStringLiteral("--disable-component-update"),
                     QStringLiteral("--disable-sync"),
                     QStringLiteral("--hide-scrollbars"),
                     QStringLiteral("--force-device-scale-factor=1"),
                     QStringLiteral("--user-data-dir=") + profile,
                     QStringLiteral("--window-size=%1,%2").arg(size.width()).arg(size.height()),
                     QStringLiteral("--screenshot=") + out,
                     QUrl::fromLocalFile(svg).toString()};
    } else if (renderer == QStringLiteral("rsvg-convert")) {
        arguments = {svg, QStringLiteral("-o"), out};
    } else if (renderer == QStringLiteral("inkscape")) {
        arguments = {QStringLiteral("--export-type=png"),
                     QStringLiteral("--export-filename=") + out, svg};
    } else {
        program = QCoreApplication::applicationFilePath();
        arguments = {QString::fromLatin1(QtSvgMode), svg, out};
    }
    return run(program, arguments, environment);
}

// Whether the renderer, a program of Debian's, is installed; a renderer that is not is a skip
// outside CI and a failure in it.
bool installed(const QString &renderer,
               std::source_location where = std::source_location::current())
{
    return renderer == QStringLiteral("Qt SVG") ||
           test::started(test::missingTool(renderer, renderer == QStringLiteral("rsvg-convert")
                                                         ? QStringLiteral("librsvg2-bin")
                                                         : QString()),
                         where);
}

// A chart in one style, as the command line draws it and as the tests know it.
struct StyledChart {
    const char *name;
    QStringList options;
    ChartSelection selection;
};

std::vector<StyledChart> styledCharts()
{
    return {
        {"three systems' lines side by side",
         {"--signs", "leo", "--planets", "sun", "--systems", "anc,esoteric,hier"},
         test::selection({4}, {1}, {0, 3, 4}, {})},
        {"Exoteric (DK)",
         {"--signs", "leo", "--planets", "sun", "--systems", "exoteric-dk"},
         test::selection({4}, {1}, {1}, {})},
        {"Exoteric (Modern)",
         {"--signs", "leo", "--planets", "sun", "--systems", "exoteric-m"},
         test::selection({4}, {1}, {2}, {})},
        {"the decanates of Aries",
         {"--signs", "aries", "--decanates", "chaldean"},
         test::selection({0}, test::AllTwelve, {}, {0})},
        {"the start-up chart's stripes", {}, StartSelection().chart},
    };
}

// The colour a consumer of the chart shows at a point of the chart, in its pixels.
using Sampler = std::function<QRgb(double x, double y)>;

bool differs(QRgb a, QRgb b, int by)
{
    return std::abs(qRed(a) - qRed(b)) > by || std::abs(qGreen(a) - qGreen(b)) > by ||
           std::abs(qBlue(a) - qBlue(b)) > by;
}

// Where the consumer's boxes, their stripes and hatches, differ from the PNG's, away from the
// labels, whose glyphs every renderer lays out its own way.
QStringList boxesApart(const QImage &png, const Sampler &theirs, const StyledChart &chart,
                       ChartStyle style)
{
    const ChartLayout layout = LayoutChart({0, 0, png.width(), png.height()});
    const ChartView view{chart.selection, png.size(), uiFont(), 1, ColorTable::paper(), style};
    const test::Mask labels = test::textPixels(vectorChart(view), 1);
    QStringList apart;
    for (const auto &[top, bottom] : {std::pair{layout.signTop, layout.signBottom},
                                      std::pair{layout.planetTop, layout.planetBottom}}) {
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < png.width(); ++x) {
                if (!labels.contains(x, y) &&
                    differs(png.pixel(x, y), theirs(x + 0.5, y + 0.5), 48)) {
                    apart << QStringLiteral("(%1, %2)").arg(x).arg(y);
                }
            }
        }
    }
    return apart;
}

// Along each line, step by step, whether it is drawn there: the consumer may move each end of a
// dash by a step, no more.
QStringList dashesApart(const QImage &png, const Sampler &theirs, const StyledChart &chart,
                        ChartStyle style)
{
    const ChartLayout layout = LayoutChart({0, 0, png.width(), png.height()});
    const QRgb window = png.pixel(1, 1);
    QStringList apart;
    ForEachChartLine(chart.selection, [&](const ChartLine &line) {
        const ChartLineEnds ends = LineEnds(layout, line);
        const std::vector<test::LineStep> steps =
            test::lineSteps(ends.startX, ends.startY, ends.endX, ends.endY);
        int turns = 0;
        int disagreements = 0;
        std::optional<bool> before;
        QString ourSteps;
        QString theirSteps;
        // The end steps lie on the boxes' outlines or stop short of them.
        for (std::size_t t = 1; t + 1 < steps.size(); ++t) {
            const test::LineStep &step = steps[t];
            const bool ours =
                png.pixel(step.band[0]) != window || png.pixel(step.band[1]) != window;
            const bool their = differs(theirs(step.middle.x(), step.middle.y()), window, 96);
            turns += before && *before != ours;
            before = ours;
            disagreements += ours != their;
            ourSteps += ours ? QLatin1Char('#') : QLatin1Char('.');
            theirSteps += their ? QLatin1Char('#') : QLatin1Char('.');
        }
        const bool dashed = !LineDashes(style, line).solid();
        if ((dashed && turns < 4) || disagreements > turns + 2) {
            apart << QStringLiteral("line %1 of %2 to %3: %4 steps apart, %5 turns:\n%6\n%7")
                         .arg(line.system)
                         .arg(line.sign)
                         .arg(line.planet)
                         .arg(disagreements)
                         .arg(turns)
                         .arg(ourSteps, theirSteps);
        }
    });
    return apart;
}

} // namespace

Q_DECLARE_METATYPE(ChartStyle)

class SvgRenderersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void renderers_data();
    void renderers();
    void faceNamed_data();
    void faceNamed();
    void patternsAgree_data();
    void patternsAgree();

private:
    QProcessEnvironment environment(bool faceHidden) const;

    QTemporaryDir m_dir;
    QString m_svg;
    // The reference picture. The boxes in m_labels are used as pixel positions in it and in the
    // drawn pictures alike.
    QImage m_png;
    QList<Label> m_labels;
};

// The environment for the drawing programs. HOME lies in the temporary folder, so programs that go
// by it neither read the user's settings nor leave files there. With the face hidden, the
// hidden.conf written by initTestCase() takes the place of the system's font configuration.
QProcessEnvironment SvgRenderersTest::environment(bool faceHidden) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_dir.path());
    if (faceHidden) {
        environment.insert(QStringLiteral("FONTCONFIG_FILE"),
                           m_dir.filePath(QStringLiteral("hidden.conf")));
    }
    return environment;
}

void SvgRenderersTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_svg = m_dir.filePath(QStringLiteral("chart.svg"));
    const QString png = m_dir.filePath(QStringLiteral("chart.png"));
    QProcessEnvironment plain = QProcessEnvironment::systemEnvironment();
    // Saving a chart with --render has to work without an X display.
    plain.remove(QStringLiteral("DISPLAY"));
    for (const QString &file : {m_svg, png}) {
        // The two calls differ only in the file name, whose ending picks the format.
        const QString failure =
            run(QStringLiteral(QUORVANE_PROGRAM), {QStringLiteral("--render"), file}, plain);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
    QVERIFY(m_png.load(png));
    QFile svg(m_svg);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    m_labels = labelsOf(svg.readAll());
    // renderers() loops over the labels, so with an empty list it would pass without having
    // compared anything.
    QVERIFY(m_labels.size() >= 24);

    // Every face but the chart's own.
    QFile conf(m_dir.filePath(QStringLiteral("hidden.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    // The system's configuration is included and the face then rejected by file path, so the other
    // fonts stay as they are.
    conf.write(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
        "<fontconfig>\n  <include ignore_missing=\"no\">/etc/fonts/fonts.conf</include>\n"
        "  <selectfont><rejectfont><glob>*/LiberationSansNarrow*</glob></rejectfont>"
        "</selectfont>\n</fontconfig>\n");
    // Closing writes out the buffered text, which fc-list reads next.
    conf.close();
    // Proof that the face is really hidden: fc-list must find nothing under its family name.
    // Otherwise the rows with the face hidden would just repeat those with it installed.
    QProcess list;
    list.setProcessEnvironment(environment(true));
    list.start(QStringLiteral("fc-list"), {QStringLiteral(":family=Liberation Sans Narrow")});
    QVERIFY(list.waitForFinished(60000));
    QCOMPARE(list.readAll(), QByteArray());
}

void SvgRenderersTest::renderers_data()
{
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<bool>("faceHidden");
    // The first three names are also the commands to start; Qt SVG is drawn by this binary itself.
    // With the face installed and hidden that makes eight rows.
    for (const char *renderer : {"chromium", "rsvg-convert", "inkscape", "Qt SVG"}) {
        for (const bool hidden : {false, true}) {
            QTest::addRow("%s, %s", renderer, hidden ? "face hidden" : "face installed")
                << QString::fromLatin1(renderer) << hidden;
        }
    }
}

// Each label's ink inside its box and its middle within a pixel of the program's PNG.
void SvgRenderersTest::renderers()
{
    QFETCH(QString, renderer);
    QFETCH(bool, faceHidden);
    const QString out = m_dir.filePath(QStringLiteral("drawn.png"));
    QFile::remove(out);
    const QSize size = m_png.size();
    if (!installed(renderer)) {
        return;
    }
    const QString failure = drawSvg(renderer, m_svg, out, size, environment(faceHidden),
                                    m_dir.filePath(QStringLiteral("chromium-%1").arg(faceHidden)));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QImage drawn;
    QVERIFY(drawn.load(out));
    QCOMPARE(drawn.size(), size);

    QStringList wrong;
    for (const Label &label : m_labels) {
        const auto own = inkColumns(m_png, label.inside);
        const auto theirs = inkColumns(drawn, label.inside);
        if (!own || !theirs) {
            wrong << QStringLiteral("%1: no ink").arg(label.words);
            continue;
        }
        const double shift = (theirs->first + theirs->second - own->first - own->second) / 2.0;
        // Ink on the box's first or last column inside has run into its outline.
        if (theirs->first <= label.inside.left() || theirs->second >= label.inside.right() ||
            std::abs(shift) > 1) {
            wrong << QStringLiteral("%1: ink %2-%3 in %4-%5, %6 px off the PNG's middle")
                         .arg(label.words)
                         .arg(theirs->first)
                         .arg(theirs->second)
                         .arg(label.inside.left())
                         .arg(label.inside.right())
                         .arg(shift);
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void SvgRenderersTest::faceNamed_data()
{
    // Beginnings of font file names, separated by a space, whereas the face column holds a family
    // name. Each row hides one font more than the row before, which moves the program on to its
    // next choice.
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QString>("face");
    QTest::newRow("the chart's face") << QString() << QStringLiteral("Liberation Sans Narrow");
    QTest::newRow("a face of its measures")
        << QStringLiteral("LiberationSansNarrow") << QStringLiteral("Nimbus Sans Narrow");
    QTest::newRow("a condensed face") << QStringLiteral("LiberationSansNarrow NimbusSansNarrow")
                                      << QStringLiteral("DejaVu Sans Condensed");
}

// The face the program drew in, as it says on stderr when it stands one in, is the face the
// SVG names first, in its text and in its style sheet.
void SvgRenderersTest::faceNamed()
{
    QFETCH(QString, hidden);
    QFETCH(QString, face);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!hidden.isEmpty()) {
        QString rejected;
        for (const QString &file : hidden.split(QLatin1Char(' '))) {
            rejected += QStringLiteral("<glob>*/%1*</glob>").arg(file);
        }
        const QString conf = m_dir.filePath(QStringLiteral("without.conf"));
        QFile file(conf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n<include "
                                  "ignore_missing=\"no\">/etc/fonts/fonts.conf</include>\n"
                                  "<selectfont><rejectfont>%1</rejectfont></selectfont>\n"
                                  "</fontconfig>\n")
                       .arg(rejected)
                       .toUtf8());
        file.close();
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), conf);
    }
    const QString svg = m_dir.filePath(QStringLiteral("named.svg"));
    // Not started through run(), because that drops the output of a program that succeeds, and
    // here the line on stderr is needed.
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUORVANE_PROGRAM), {QStringLiteral("--render"), svg});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    if (hidden.isEmpty()) {
        // With its own face the program must be silent, so an unrelated warning on stderr fails
        // this row too.
        QCOMPARE(said, QString());
    } else {
        QVERIFY2(said.contains(QStringLiteral("using \"%1\" instead").arg(face)), qPrintable(said));
    }
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The style sheet goes on after the face with a comma and further families, down to the
    // sans-serif checked below. On failure the message shows just the start of the SVG.
    QVERIFY2(text.contains(QStringLiteral("text { font-family: '%1', ").arg(face)),
             qPrintable(text.left(900)));
    QVERIFY(text.contains(QStringLiteral("sans-serif; font-stretch: condensed }")));
    // Captures the whole font-family attribute, so a text element that has one must name this face
    // alone, with no further families after it.
    const QRegularExpression named(QStringLiteral("<text [^>]*font-family=\"([^\"]*)\""));
    for (auto match = named.globalMatch(text); match.hasNext();) {
        QCOMPARE(match.next().captured(1), face);
    }
}

void SvgRenderersTest::patternsAgree_data()
{
    QTest::addColumn<ChartStyle>("style");
    QTest::addColumn<QString>("consumer");
    for (const auto &[name, style] : {std::pair{"distinct colours", ChartStyle::Distinct},
                                      std::pair{"black and white", ChartStyle::Mono}}) {
        for (const char *consumer : {"chromium", "rsvg-convert", "inkscape", "pdftoppm"}) {
            QTest::addRow("%s, %s", name, consumer) << style << QString::fromLatin1(consumer);
        }
    }
}

// The PNG, the SVG and the PDF of one style agree: drawn from the SVG by Chromium, librsvg and
// Inkscape and from the PDF by poppler, the boxes' stripes and hatches are the PNG's away from
// the labels, and the lines' dashes start and stop within a step of the PNG's. (Qt SVG 6.4 knows
// no patterns: it shows the stripes' colours without their hatch.)
void SvgRenderersTest::patternsAgree()
{
    QFETCH(ChartStyle, style);
    QFETCH(QString, consumer);
    if (!installed(consumer)) {
        return;
    }
    const QString key = QString::fromLatin1(ChartStyleKeys.at(static_cast<std::size_t>(style)));
    QProcessEnvironment plain = QProcessEnvironment::systemEnvironment();
    plain.remove(QStringLiteral("DISPLAY"));
    int index = 0;
    for (const StyledChart &chart : styledCharts()) {
        const QString stem = m_dir.filePath(QStringLiteral("%1-%2").arg(key).arg(index++));
        const bool fromPdf = consumer == QStringLiteral("pdftoppm");
        const QString document = stem + (fromPdf ? QStringLiteral(".pdf") : QStringLiteral(".svg"));
        for (const QString &file : {stem + QStringLiteral(".png"), document}) {
            const QString failure = run(
                QStringLiteral(QUORVANE_PROGRAM),
                QStringList{QStringLiteral("--render"), file, QStringLiteral("--colours"), key} +
                    chart.options,
                plain);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
        QImage png;
        QVERIFY(png.load(stem + QStringLiteral(".png")));
        const QString out = stem + QStringLiteral("-drawn.png");
        QImage drawn;
        Sampler theirs;
        if (fromPdf) {
            // At a resolution that makes each of the chart's pixels four of the page's: the chart
            // lies at the top left of the page's 15 mm margins, as wide as they leave.
            const auto info = test::pdfInfo(document);
            QVERIFY(info);
            const QSizeF page = test::pageSize(info->value(QStringLiteral("Page size")));
            const double margin = 15 / 25.4;
            const double dpi = 4 * png.width() / (page.width() / 72 - 2 * margin);
            const QString failure =
                run(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QString::number(dpi, 'f', 4), QStringLiteral("-png"),
                     QStringLiteral("-singlefile"), document, stem + QStringLiteral("-drawn")},
                    plain);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            QVERIFY(drawn.load(out));
            const double origin = margin * dpi;
            theirs = [&drawn, origin](double x, double y) {
                return drawn.pixel(static_cast<int>(origin + 4 * x),
                                   static_cast<int>(origin + 4 * y));
            };
        } else {
            const QString failure = drawSvg(consumer, document, out, png.size(), environment(false),
                                            m_dir.filePath(QStringLiteral("chromium-patterns")));
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            QVERIFY(drawn.load(out));
            QCOMPARE(drawn.size(), png.size());
            theirs = [&drawn](double x, double y) {
                return drawn.pixel(static_cast<int>(x), static_cast<int>(y));
            };
        }
        const QStringList boxes = boxesApart(png, theirs, chart, style);
        QVERIFY2(boxes.isEmpty(), qPrintable(QStringLiteral("%1: %2 box pixels apart: %3")
                                                 .arg(QLatin1String(chart.name))
                                                 .arg(boxes.size())
                                                 .arg(boxes.mid(0, 8).join(QLatin1Char(' ')))));
        const QStringList lines = dashesApart(png, theirs, chart, style);
        QVERIFY2(lines.isEmpty(), qPrintable(QStringLiteral("%1: %2")
                                                 .arg(QLatin1String(chart.name))
                                                 .arg(lines.join(QStringLiteral("; ")))));
    }
}

int main(int argc, char *argv[])
{
    if (argc == 4 && std::string_view(argv[1]) == QtSvgMode) {
        return drawWithQtSvg(argc, argv);
    }
    QGuiApplication application(argc, argv);
    // The face the command line draws in, for the labels' places.
    chooseUiFont();
    SvgRenderersTest test;
    return test::exitCode(QTest::qExec(&test, argc, argv));
}

#include "tst_svgrenderers.moc"
