// The chart as a drawing free of resolution: its SVG read back with Qt's XML reader and drawn
// again by Qt SVG, its PDF read with poppler's tools, each held against the
// pixel chart that the bitmap canvas draws in the same colours of print.
#include "drawing/ChartDescription.h"
#include "drawing/Drawing.h"
#include "platform/canvas/BitmapCanvas.h"
#include "platform/canvas/PdfDocument.h"
#include "platform/canvas/SvgDocument.h"
#include "platform/canvas/VectorCanvas.h"
#include "platform/faces/LabelFont.h"
#include "tests/support/AliasedSvg.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/PixelCompare.h"
#include "tests/support/Prerequisite.h"
#include "tests/support/SvgChart.h"
#include "tests/support/TestSupport.h"
#include "ui/ChartExport.h"
#include "ui/Fonts.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QBuffer>
#include <QDomDocument>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

using test::AllTwelve;
using test::colorName;
using test::describe;
using test::differences;
using test::Mask;
using test::pageSize;
using test::readSvg;
using test::renderSvg;
using test::runTool;
using test::selection;
using test::SvgChart;
using test::SvgLine;
using test::SvgRect;
using test::SvgText;
using test::textPixels;
using test::ToolRun;
using test::unmatched;
using test::writeFile;

namespace {

constexpr int ChartWidth = 607;
constexpr int ChartHeight = 248;
const TRect ChartRect{0, 0, ChartWidth, ChartHeight};

// The colours of print, as the pixel chart resolves them.
const QRgb Paper = ColorTable::paper().pixel(clWindow);
const QRgb Ink = ColorTable::paper().pixel(clWindowText);

// Colours as the canvas takes them, blue in the high byte.
constexpr TColor Red = 0x0000FF;
constexpr TColor Navy = 0x800000;
constexpr TColor Maroon = 0x000080;

// The pixel chart, in the colours of print, on an image of its own.
QImage pixelChart(const ChartSelection &chart)
{
    QImage image(ChartWidth, ChartHeight, QImage::Format_RGB32);
    TBitmapCanvas canvas(image, uiFont(), ColorTable::paper());
    PaintChart(canvas, chart);
    return image;
}

struct Box {
    QRect area;
    QString label;
    bool italic = false;
};

// The 24 boxes where the drawing says they go: signs first, then planets.
QList<Box> chartBoxes()
{
    const ChartLayout layout = LayoutChart(ChartRect);
    QList<Box> boxes;
    for (int i = 0; i < 12; ++i) {
        boxes << Box{QRect(QPoint(layout.boxLeft(i), layout.signTop),
                           QPoint(layout.boxRight(i) - 1, layout.signBottom - 1)),
                     toQString(SignNames.at(static_cast<std::size_t>(i))), false};
    }
    for (int i = 0; i < 12; ++i) {
        boxes << Box{QRect(QPoint(layout.boxLeft(i), layout.planetTop),
                           QPoint(layout.boxRight(i) - 1, layout.planetBottom - 1)),
                     toQString(PlanetNames.at(static_cast<std::size_t>(i))),
                     IsNonSacred(static_cast<std::size_t>(i))};
    }
    return boxes;
}

// The chart's lines as the drawing reports them, in painting order.
QList<SvgLine> chartLines(const ChartSelection &chart)
{
    const ChartLayout layout = LayoutChart(ChartRect);
    QList<SvgLine> lines;
    ForEachChartLine(chart, [&](const ChartLine &line) {
        const ChartLineEnds ends = LineEnds(layout, line);
        const TColor color = line.kind == ChartLine::Kind::Rulership
                                 ? RulershipColors.at(static_cast<std::size_t>(line.system))
                                 : DecanateColors.at(static_cast<std::size_t>(line.place));
        lines << SvgLine{ends.startX,
                         ends.startY,
                         ends.endX,
                         ends.endY,
                         colorName(ColorTable::rgbPixel(color)),
                         ChartLinePenWidth};
    });
    return lines;
}

// A document of the chart's size holding only `element`.
QByteArray oneElementSvg(const QDomElement &element)
{
    QString text;
    QTextStream out(&text);
    element.save(out, 0);
    return QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%2" )"
                          R"(viewBox="0 0 %1 %2">%3</svg>)")
        .arg(ChartWidth)
        .arg(ChartHeight)
        .arg(text)
        .toUtf8();
}

QStringList allLabels()
{
    QStringList labels;
    for (const std::string_view name : SignNames) {
        labels << toQString(name);
    }
    for (const std::string_view name : PlanetNames) {
        labels << toQString(name);
    }
    return labels;
}

} // namespace

class VectorChartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void svgShapes_data() { selections(); }
    void svgShapes();
    void svgRendersAsPixelChart_data() { selections(); }
    void svgRendersAsPixelChart();
    void savedPdf_data() { selections(); }
    void savedPdf();
    void pdfSubject_data();
    void pdfSubject();
    void pdfSubjectNeedsATrailer();
    void canvasRules_data();
    void canvasRules();

private:
    static void selections();
    // Ticks the lists as the selection has it and redraws the window's chart.
    void show(const ChartSelection &chart);

    std::unique_ptr<TForm1> m_form;
    QTemporaryDir m_dir;
};

void VectorChartTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QCOMPARE(m_form->Image1->width(), ChartWidth);
    QCOMPARE(m_form->Image1->height(), ChartHeight);
}

void VectorChartTest::cleanupTestCase()
{
    m_form.reset();
}

void VectorChartTest::selections()
{
    QTest::addColumn<ChartSelection>("chart");
    QTest::newRow("start-up") << selection(AllTwelve, AllTwelve, {2, 3, 4}, {});
    QTest::newRow("all five rulership systems")
        << selection(AllTwelve, AllTwelve, {0, 1, 2, 3, 4}, {});
    QTest::newRow("Chaldean decanates") << selection(AllTwelve, AllTwelve, {}, {0});
    QTest::newRow("rulerships and every decanate system")
        << selection(AllTwelve, AllTwelve, {1, 3}, {0, 1, 2});
    QTest::newRow("nothing ticked") << selection({}, {}, {}, {});
    QTest::newRow("a few signs and planets") << selection({0, 4, 9}, {0, 1, 3, 6}, {0, 3}, {1});
}

void VectorChartTest::show(const ChartSelection &chart)
{
    const auto tick = [](TCheckListBox &list, const auto &ticks) {
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            list.setChecked(static_cast<int>(i), ticks[i]);
        }
    };
    tick(*m_form->lstSigns, chart.SignSelected);
    tick(*m_form->lstPlanets, chart.PlanetSelected);
    tick(*m_form->lstRulers, chart.RulershipSelected);
    tick(*m_form->lstDecans, chart.DecanateSystemSelected);
    m_form->RedrawChart();
    QVERIFY(m_form->shownSelection() == chart);
}

// Every box, stripe, line and label of the saved SVG where the pixel chart has it.
void VectorChartTest::svgShapes()
{
    QFETCH(ChartSelection, chart);
    show(chart);
    const SvgChart svg = readSvg(chartSvg(m_form->shownChart()));
    QVERIFY2(svg.problems.isEmpty(), qPrintable(svg.problems.join('\n')));
    QCOMPARE(svg.title, CaptionRulershipChart(chart));
    QCOMPARE(svg.description, DescribeRulershipChart(chart));

    // A white background of the chart's size under everything.
    QVERIFY(!svg.rects.isEmpty());
    QCOMPARE(svg.rects.first().area, QRect(0, 0, ChartWidth, ChartHeight));
    QCOMPARE(svg.rects.first().fill, colorName(Paper));
    QVERIFY(svg.rects.first().stroke.isEmpty());

    const QImage pixels = pixelChart(chart);
    const Mask labels = textPixels(vectorChart(m_form->shownChart()));
    const QList<Box> boxes = chartBoxes();
    QList<SvgRect> outlines;
    QList<SvgRect> stripes;
    for (const SvgRect &r : svg.rects.mid(1)) {
        (r.stroke.isEmpty() ? stripes : outlines) << r;
    }
    QCOMPARE(outlines.size(), boxes.size());

    int stripesInBoxes = 0;
    for (qsizetype b = 0; b < boxes.size(); ++b) {
        const Box &box = boxes.at(b);
        const SvgRect &outline = outlines.at(b);
        QCOMPARE(outline.area, box.area);
        QCOMPARE(outline.stroke, colorName(Ink));
        QCOMPARE(outline.strokeWidth, 1);
        // The pixel chart's box: its outline on the right and bottom edges, which nothing
        // paints over, in the ink.
        QCOMPARE(pixels.pixel(box.area.right(), box.area.center().y()), Ink);
        QCOMPARE(pixels.pixel(box.area.center().x(), box.area.bottom()), Ink);

        // The colours the pixel box holds inside its outline, away from its label.
        QSet<QRgb> inside;
        for (int y = box.area.top() + 1; y < box.area.bottom(); ++y) {
            for (int x = box.area.left() + 1; x < box.area.right(); ++x) {
                if (!labels.contains(x, y)) {
                    inside.insert(pixels.pixel(x, y));
                }
            }
        }
        QList<SvgRect> own;
        for (const SvgRect &stripe : stripes) {
            if (box.area.contains(stripe.area)) {
                own << stripe;
            }
        }
        stripesInBoxes += static_cast<int>(own.size());
        if (own.isEmpty()) {
            QCOMPARE(inside, QSet<QRgb>{Paper});
            QCOMPARE(outline.fill, colorName(Paper));
            continue;
        }
        QCOMPARE(outline.fill, QStringLiteral("none"));
        QSet<QString> stripeColours;
        QSet<QString> insideColours;
        for (const QRgb colour : inside) {
            insideColours.insert(colorName(colour));
        }
        for (const SvgRect &stripe : own) {
            stripeColours.insert(stripe.fill);
            // The stripe's colour covers exactly its rectangle in the pixel box.
            const QRgb colour = QColor(stripe.fill).rgb();
            for (int y = box.area.top(); y <= box.area.bottom(); ++y) {
                for (int x = box.area.left(); x <= box.area.right(); ++x) {
                    if (labels.contains(x, y)) {
                        continue;
                    }
                    QVERIFY2((pixels.pixel(x, y) == colour) == stripe.area.contains(x, y),
                             qPrintable(QStringLiteral("%1: stripe %2 at %3,%4 %5x%6, pixel (%7, "
                                                       "%8) is %9")
                                            .arg(box.label, stripe.fill)
                                            .arg(stripe.area.x())
                                            .arg(stripe.area.y())
                                            .arg(stripe.area.width())
                                            .arg(stripe.area.height())
                                            .arg(x)
                                            .arg(y)
                                            .arg(colorName(pixels.pixel(x, y)))));
                }
            }
        }
        QCOMPARE(stripeColours, insideColours);
    }
    QCOMPARE(stripesInBoxes, stripes.size());

    const QList<SvgLine> expected = chartLines(chart);
    QCOMPARE(svg.lines.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QVERIFY2(svg.lines.at(i) == expected.at(i),
                 qPrintable(QStringLiteral("line %1 is %2, drawn as %3")
                                .arg(i)
                                .arg(describe(svg.lines.at(i)), describe(expected.at(i)))));
    }

    // Every label once as words, in white over its nine copies in black one pixel round it, at
    // the place where the pixel chart has it: drawing it there again changes no pixel.
    QCOMPARE(svg.texts.size(), boxes.size());
    for (qsizetype b = 0; b < boxes.size(); ++b) {
        const Box &box = boxes.at(b);
        const SvgText &text = svg.texts.at(b);
        QCOMPARE(text.words, box.label);
        QCOMPARE(text.fill, colorName(Paper));
        QCOMPARE(text.italic, box.italic);
        QCOMPARE(text.outline.size(), 9);
        QSet<std::pair<int, int>> offsets;
        for (const SvgText &copy : text.outline) {
            QCOMPARE(copy.words, text.words);
            QCOMPARE(copy.fill, colorName(Ink));
            QCOMPARE(copy.italic, text.italic);
            offsets.insert({copy.x - text.x, copy.y - text.y});
        }
        QCOMPARE(
            offsets,
            (QSet<std::pair<int, int>>{
                {-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 0}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}));

        QImage again = pixels.copy();
        TBitmapCanvas canvas(again, uiFont(), ColorTable::paper());
        const TFontStyles style = text.italic ? TFontStyles(TFontStyle::fsItalic) : TFontStyles();
        const int top = text.y - QFontMetrics(labelFont(uiFont(), UiFontPixelSize, style)).ascent();
        const TRect rect{box.area.left(), box.area.top(), box.area.right() + 1,
                         box.area.bottom() + 1};
        canvas.Brush.setStyle(TBrushStyle::bsClear);
        canvas.Font.setStyle(style);
        canvas.Font.setColor(clWindowText);
        canvas.TextOutline(rect, text.x, top, text.words);
        canvas.Font.setColor(clWindow);
        canvas.TextRect(rect, text.x, top, text.words);
        const QString moved = differences(again, pixels, [](int, int) { return true; });
        QVERIFY2(moved.isEmpty(), qPrintable(box.label + QStringLiteral(": ") + moved));
    }
    QCOMPARE(svg.clipPaths, 0);
}

// Qt SVG draws the saved SVG as the pixel chart: boxes and stripes exactly, lines within their
// band.
void VectorChartTest::svgRendersAsPixelChart()
{
    QFETCH(ChartSelection, chart);
    show(chart);
    const QImage pixels = pixelChart(chart);
    const QImage drawn = renderSvg(chartSvg(m_form->shownChart()), pixels.size(), 0xFF00FF00U);
    QVERIFY2(!drawn.isNull(), "Qt SVG cannot read the document");

    // Qt SVG lays text out and rasterises it its own way, not glyph for glyph as the bitmap
    // canvas does: the labels' ink, one pixel more round it, is left out. Everything else in
    // the boxes is filled rectangles on whole pixels and must agree exactly.
    const Mask labels = textPixels(vectorChart(m_form->shownChart()), 1);
    const ChartLayout layout = LayoutChart(ChartRect);
    const auto betweenRows = [&](int y) { return y >= layout.signBottom && y < layout.planetTop; };
    const QString boxes = differences(
        drawn, pixels, [&](int x, int y) { return !betweenRows(y) && !labels.contains(x, y); });
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes));

    // A line is a band two pixels wide: the pixel chart steps it and paints its end points, Qt
    // SVG fills the exact band and stops at the ends, and where lines cross either may cover the
    // other a pixel further. So the paint between the rows agrees within the band's width, and
    // each line, drawn alone both ways, agrees within it too, in its own colour.
    const QRect rows(0, layout.signBottom, ChartWidth, layout.planetTop - layout.signBottom);
    const QString between = unmatched(pixels, drawn, Paper, rows, ChartLinePenWidth);
    QVERIFY2(between.isEmpty(), qPrintable(between));

    QDomDocument document;
    QVERIFY(document.setContent(chartSvg(m_form->shownChart()), true));
    const QDomNodeList elements = document.elementsByTagName(QStringLiteral("line"));
    const QList<SvgLine> lines = chartLines(chart);
    QCOMPARE(elements.size(), lines.size());
    for (int i = 0; i < elements.size(); ++i) {
        const SvgLine &line = lines.at(i);
        const QColor colour(line.stroke);
        QImage alone(pixels.size(), QImage::Format_RGB32);
        alone.fill(Paper);
        TBitmapCanvas canvas(alone, uiFont(), ColorTable::paper());
        canvas.Pen.setWidth(line.width);
        canvas.Pen.setColor(
            static_cast<TColor>(colour.blue() << 16 | colour.green() << 8 | colour.red()));
        canvas.MoveTo(line.x1, line.y1);
        canvas.LineTo(line.x2, line.y2);
        const QImage stroked =
            renderSvg(oneElementSvg(elements.at(i).toElement()), pixels.size(), Paper);
        QVERIFY(!stroked.isNull());
        QCOMPARE(test::colours(stroked), (QSet<QRgb>{Paper, colour.rgb()}));
        const QString apart = unmatched(alone, stroked, Paper, alone.rect(), line.width);
        QVERIFY2(apart.isEmpty(), qPrintable(describe(line) + QStringLiteral(": ") + apart));
    }
}

// The saved PDF: one landscape page of the locale's paper, the caption as its title, the
// description as its subject and every label as text.
void VectorChartTest::savedPdf()
{
    QFETCH(ChartSelection, chart);
    show(chart);
    const QString path = m_dir.filePath(QStringLiteral("chart.pdf"));
    QVERIFY(writeFile(path, chartPdf(m_form->shownChart())));
    QString errors;
    const auto info = test::pdfInfo(path, &errors);
    if (!info && !test::started(test::missingTool("pdfinfo", "poppler-utils"))) {
        return;
    }
    QVERIFY2(info, qPrintable(errors));
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    QCOMPARE(info->value("Pages"), QStringLiteral("1"));
    const QSizeF paper =
        QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4)
            .size(QPageSize::Point);
    const QSizeF page = pageSize(info->value("Page size"));
    QCOMPARE(qRound(page.width()), qRound(paper.height()));
    QCOMPARE(qRound(page.height()), qRound(paper.width()));
    QCOMPARE(info->value("Title"), CaptionRulershipChart(chart));
    QCOMPARE(info->value("Subject"), DescribeRulershipChart(chart));

    // Words joined by single spaces, so that labels are found however the tool breaks its lines;
    // the caption is the page's last line, below the chart.
    QString words = test::pdfText(path).simplified();
    const QString caption = CaptionRulershipChart(chart);
    QVERIFY2(words.endsWith(caption), qPrintable(words));
    words.chop(caption.size());
    for (const QString &label : allLabels()) {
        QVERIFY2(words.split(' ').count(label) == 1,
                 qPrintable(label + QStringLiteral(" not once in: ") + words));
    }
}

void VectorChartTest::pdfSubject_data()
{
    QTest::addColumn<QString>("subject");
    QTest::newRow("plain") << QStringLiteral("Aries is ruled by Mars.");
    QTest::newRow("dash and accents") << QStringLiteral("Bélier — Mars, «Hiérarchie»");
    QTest::newRow("parentheses and backslash") << QStringLiteral(R"(a (b) \c) d)");
    QTest::newRow("empty") << QString();
}

// The subject added to a PDF that Qt writes keeps the document readable and every byte it had.
void VectorChartTest::pdfSubject()
{
    QFETCH(QString, subject);
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Vénus"));
        QPainter painter(&writer);
        painter.drawText(QPointF(100, 100), QStringLiteral("Taurus"));
    }
    QVERIFY(pdf.startsWith("%PDF"));
    const QByteArray updated = withPdfSubject(pdf, subject);
    QVERIFY(updated.size() > pdf.size());
    QVERIFY(updated.startsWith(pdf));

    const QString path = m_dir.filePath(QStringLiteral("subject.pdf"));
    QVERIFY(writeFile(path, updated));
    QString errors;
    const auto info = test::pdfInfo(path, &errors);
    if (!info && !test::started(test::missingTool("pdfinfo", "poppler-utils"))) {
        return;
    }
    QVERIFY2(info, qPrintable(errors));
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    QCOMPARE(info->value("Subject"), subject);
    QCOMPARE(info->value("Title"), QStringLiteral("Vénus"));
    QCOMPARE(info->value("Pages"), QStringLiteral("1"));
    const QString text = test::pdfText(path);
    QVERIFY2(text.simplified().contains("Taurus"), qPrintable(text));
}

void VectorChartTest::pdfSubjectNeedsATrailer()
{
    for (const QByteArray &bytes :
         {QByteArray(), QByteArray("%PDF-1.4\n1 0 obj\n<< >>\nendobj\n"),
          QByteArray("%PDF-1.4\nstartxref\n9\n%%EOF\ntrailer\n<< /Size 2 >>\n"),
          QByteArray("%PDF-1.4\n1 0 obj\n<< >>\nendobj\ntrailer\n<< /Size 2 /Root 1 0 R "
                     ">>\nstartxref\n9\n%%EOF\n")}) {
        QCOMPARE(withPdfSubject(bytes, QStringLiteral("Leo")), bytes);
    }
}

// A few shapes drawn on both canvases; the vector one's SVG, drawn by Qt SVG, agrees with the
// bitmap wherever shapes, not glyphs, are concerned.
void VectorChartTest::canvasRules_data()
{
    QTest::addColumn<std::function<void(TCanvas &)>>("draw");
    QTest::addColumn<QString>("expectedSvg"); // a piece the document must hold
    QTest::addColumn<int>("texts");           // texts in the picture
    QTest::addColumn<bool>("clipped");

    const auto solidBrush = [](TCanvas &canvas, TColor colour) {
        canvas.Brush.setStyle(TBrushStyle::bsSolid);
        canvas.Brush.setColor(colour);
    };
    QTest::newRow("clear pen leaves out the last column and row")
        << std::function<void(TCanvas &)>([=](TCanvas &canvas) {
               solidBrush(canvas, RayColors[2]);
               canvas.Pen.setStyle(TPenStyle::psClear);
               canvas.Rectangle(3, 4, 20, 15);
           })
        << QStringLiteral(R"(x="3" y="4" width="16" height="10")") << 0 << false;
    QTest::newRow("clear pen, one column wide: nothing")
        << std::function<void(TCanvas &)>([=](TCanvas &canvas) {
               solidBrush(canvas, RayColors[2]);
               canvas.Pen.setStyle(TPenStyle::psClear);
               canvas.Rectangle(3, 4, 4, 15);
           })
        << QString() << 0 << false;
    QTest::newRow("outline of two pixels round a fill")
        << std::function<void(TCanvas &)>([=](TCanvas &canvas) {
               solidBrush(canvas, RayColors[4]);
               canvas.Pen.setColor(Maroon);
               canvas.Pen.setWidth(2);
               canvas.Rectangle(5, 5, 30, 20);
           })
        << QStringLiteral(R"(stroke-width="2")") << 0 << false;
    QTest::newRow("outline wider than the rectangle's half: all outline")
        << std::function<void(TCanvas &)>([=](TCanvas &canvas) {
               solidBrush(canvas, RayColors[4]);
               canvas.Pen.setColor(Navy);
               canvas.Pen.setWidth(3);
               canvas.Rectangle(5, 5, 11, 25);
           })
        << QStringLiteral(R"(x="5" y="5" width="6" height="20" fill="#000080")") << 0 << false;
    QTest::newRow("one-pixel outline of a rectangle two wide")
        << std::function<void(TCanvas &)>([=](TCanvas &canvas) {
               canvas.Brush.setStyle(TBrushStyle::bsClear);
               canvas.Pen.setColor(clBlack);
               canvas.Rectangle(8, 3, 10, 12);
           })
        << QStringLiteral(R"(width="2" height="9")") << 0 << false;
    QTest::newRow("line of no length: the pen's square")
        << std::function<void(TCanvas &)>([](TCanvas &canvas) {
               canvas.Pen.setColor(Red);
               canvas.Pen.setWidth(3);
               canvas.MoveTo(12, 9);
               canvas.LineTo(12, 9);
               canvas.Pen.setWidth(2);
               canvas.MoveTo(30, 9);
               canvas.LineTo(30, 9);
           })
        << QStringLiteral(R"(fill="#ff0000")") << 0 << false;
    QTest::newRow("outline with a solid brush: only the last of the nine")
        << std::function<void(TCanvas &)>([=](TCanvas &canvas) {
               solidBrush(canvas, RayColors[1]);
               canvas.Font.setColor(clBlack);
               canvas.TextOutline(TRect{4, 4, 70, 26}, 10, 8, u"Leo");
           })
        << QStringLiteral(R"(x="4" y="4" width="66" height="22")") << 1 << false;
    QTest::newRow("label cut off by its box")
        << std::function<void(TCanvas &)>([](TCanvas &canvas) {
               canvas.Brush.setStyle(TBrushStyle::bsClear);
               canvas.Font.setColor(clBlack);
               canvas.TextOutline(TRect{20, 6, 40, 20}, 14, 7, u"Sagittarius");
               canvas.Font.setColor(clWhite);
               canvas.TextRect(TRect{20, 6, 40, 20}, 14, 7, u"Sagittarius");
           })
        << QStringLiteral("<clipPath") << 1 << true;
    QTest::newRow("label inside its box") << std::function<void(TCanvas &)>([](TCanvas &canvas) {
        canvas.Brush.setStyle(TBrushStyle::bsClear);
        canvas.Font.setColor(clBlack);
        canvas.TextOutline(TRect{10, 4, 70, 28}, 20, 9, u"Leo");
        canvas.Font.setColor(clWhite);
        canvas.TextRect(TRect{10, 4, 70, 28}, 20, 9, u"Leo");
    }) << QStringLiteral("<text") << 1 << false;
}

void VectorChartTest::canvasRules()
{
    QFETCH(std::function<void(TCanvas &)>, draw);
    QFETCH(QString, expectedSvg);
    QFETCH(int, texts);
    QFETCH(bool, clipped);

    constexpr QRgb Background = 0xFF406080U; // no colour the shapes use
    const QSize size(80, 32);
    QImage pixels(size, QImage::Format_RGB32);
    pixels.fill(Background);
    {
        TBitmapCanvas canvas(pixels, uiFont(), ColorTable::paper());
        draw(canvas);
    }
    TVectorCanvas vector(TRect{0, 0, size.width(), size.height()}, uiFont(), ColorTable::paper());
    draw(vector);
    const VectorPicture &picture = vector.picture();
    const QByteArray svg = svgDocument(picture, QStringLiteral("shapes"), QString());

    int found = 0;
    for (const VectorShape &shape : picture.shapes) {
        if (const auto *text = std::get_if<VectorText>(&shape)) {
            ++found;
            QCOMPARE(text->clipped, clipped);
        }
    }
    QCOMPARE(found, texts);
    QCOMPARE(svg.contains("<clipPath"), clipped);
    if (expectedSvg.isEmpty()) {
        QCOMPARE(picture.shapes.size(), std::size_t{0});
    } else {
        QVERIFY2(svg.contains(expectedSvg.toUtf8()), svg.constData());
    }
    // With a solid brush the outline's nine texts fill over one another: one text, no ring.
    if (texts == 1 && !clipped) {
        const SvgChart read = readSvg(svg);
        QCOMPARE(read.texts.size(), 1);
        const bool ringed = !read.texts.first().outline.isEmpty();
        QCOMPARE(ringed, !svg.contains("<rect"));
    }

    const QImage drawn = renderSvg(svg, size, Background);
    QVERIFY(!drawn.isNull());
    // Glyphs are Qt SVG's own (see svgRendersAsPixelChart), and Qt SVG 6.4 draws no clip
    // paths: the labels' unclipped ink is left out.
    const Mask glyphs = textPixels(picture, 1);
    const QString shapes =
        differences(drawn, pixels, [&](int x, int y) { return !glyphs.contains(x, y); });
    QVERIFY2(shapes.isEmpty(), qPrintable(shapes));
    if (!clipped) {
        return;
    }
    // A cut-off label leaves no ink outside its box in a renderer that clips: librsvg's.
    const QString svgPath = m_dir.filePath(QStringLiteral("clipped.svg"));
    const QString pngPath = m_dir.filePath(QStringLiteral("clipped.png"));
    QVERIFY(writeFile(svgPath, svg));
    const ToolRun rsvg = runTool("rsvg-convert", {"-o", pngPath, svgPath});
    if (!rsvg.found && !test::started(test::missingTool("rsvg-convert", "librsvg2-bin"))) {
        return;
    }
    QVERIFY2(rsvg.exitCode == 0, qPrintable(rsvg.err));
    const QImage clippedByRsvg(pngPath);
    QCOMPARE(clippedByRsvg.size(), size);
    const QRect box(20, 6, 20, 14);
    int inside = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool ink = qAlpha(clippedByRsvg.pixel(x, y)) != 0;
            QVERIFY2(!ink || box.contains(x, y),
                     qPrintable(QStringLiteral("ink at (%1, %2)").arg(x).arg(y)));
            inside += ink ? 1 : 0;
        }
    }
    QVERIFY(inside > 0);
}

// Printing with no printer: Qt's PDF output stands in for the printer.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    VectorChartTest test;
    return test::exitCode(QTest::qExec(&test, argc, argv));
}
#include "tst_vectorchart.moc"
