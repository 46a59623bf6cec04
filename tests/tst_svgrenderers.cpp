// The saved SVG as other programs draw it: Chromium, librsvg, Inkscape and Qt SVG, each with
// the chart's face installed and with it hidden by a fontconfig file of the test's own. Every
// label's ink must lie inside its box and be centred within a pixel of the program's own PNG.
#include "tests/support/Prerequisite.h"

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

#include <optional>
#include <string_view>

namespace {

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
    QList<QRect> boxes;
    QList<std::pair<QPointF, QString>> texts;
    QXmlStreamReader xml(svg);
    int outlineDepth = 0;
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
            const int band = qRound(number("stroke-width"));
            boxes << QRect(qRound(number("x")) + band, qRound(number("y")) + band,
                           qRound(number("width")) - band, qRound(number("height")) - band);
        } else if (xml.name() == QLatin1String("text") && outlineDepth == 0) {
            const QPointF at(number("x"), number("y"));
            texts << std::pair{at, xml.readElementText()};
        }
    }
    QList<Label> labels;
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
    std::optional<std::pair<int, int>> span;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) < 96) {
                span = span ? std::pair{span->first, x} : std::pair{x, x};
                break;
            }
        }
    }
    return span;
}

QString run(const QString &program, const QStringList &arguments,
            const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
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
    QGuiApplication application(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[2]));
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return renderer.isValid() && image.save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}

} // namespace

class SvgRenderersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void renderers_data();
    void renderers();
    void faceNamed_data();
    void faceNamed();

private:
    QProcessEnvironment environment(bool faceHidden) const;

    QTemporaryDir m_dir;
    QString m_svg;
    QImage m_png;
    QList<Label> m_labels;
};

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
    plain.remove(QStringLiteral("DISPLAY"));
    for (const QString &file : {m_svg, png}) {
        const QString failure =
            run(QStringLiteral(QUORVANE_PROGRAM), {QStringLiteral("--render"), file}, plain);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
    QVERIFY(m_png.load(png));
    QFile svg(m_svg);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    m_labels = labelsOf(svg.readAll());
    QVERIFY(m_labels.size() >= 24);

    // Every face but the chart's own.
    QFile conf(m_dir.filePath(QStringLiteral("hidden.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
        "<fontconfig>\n  <include ignore_missing=\"no\">/etc/fonts/fonts.conf</include>\n"
        "  <selectfont><rejectfont><glob>*/LiberationSansNarrow*</glob></rejectfont>"
        "</selectfont>\n</fontconfig>\n");
    conf.close();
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
    QString program = renderer;
    QStringList arguments;
    if (renderer == QStringLiteral("chromium")) {
        const QString profile = m_dir.filePath(QStringLiteral("chromium-%1").arg(faceHidden));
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
                     QUrl::fromLocalFile(m_svg).toString()};
    } else if (renderer == QStringLiteral("rsvg-convert")) {
        arguments = {m_svg, QStringLiteral("-o"), out};
    } else if (renderer == QStringLiteral("inkscape")) {
        arguments = {QStringLiteral("--export-type=png"),
                     QStringLiteral("--export-filename=") + out, m_svg};
    } else {
        program = QCoreApplication::applicationFilePath();
        arguments = {QString::fromLatin1(QtSvgMode), m_svg, out};
    }
    if (program == renderer &&
        !test::started(test::missingTool(program, renderer == QStringLiteral("rsvg-convert")
                                                      ? QStringLiteral("librsvg2-bin")
                                                      : QString()))) {
        return;
    }
    const QString failure = run(program, arguments, environment(faceHidden));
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
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUORVANE_PROGRAM), {QStringLiteral("--render"), svg});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    if (hidden.isEmpty()) {
        QCOMPARE(said, QString());
    } else {
        QVERIFY2(said.contains(QStringLiteral("using \"%1\" instead").arg(face)), qPrintable(said));
    }
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY2(text.contains(QStringLiteral("text { font-family: '%1', ").arg(face)),
             qPrintable(text.left(900)));
    QVERIFY(text.contains(QStringLiteral("sans-serif; font-stretch: condensed }")));
    const QRegularExpression named(QStringLiteral("<text [^>]*font-family=\"([^\"]*)\""));
    for (auto match = named.globalMatch(text); match.hasNext();) {
        QCOMPARE(match.next().captured(1), face);
    }
}

int main(int argc, char *argv[])
{
    if (argc == 4 && std::string_view(argv[1]) == QtSvgMode) {
        return drawWithQtSvg(argc, argv);
    }
    QGuiApplication application(argc, argv);
    SvgRenderersTest test;
    return test::exitCode(QTest::qExec(&test, argc, argv));
}

#include "tst_svgrenderers.moc"
