// The chart drawn in each style, pixel by pixel. In black and white no pixel has a hue, on any
// desktop's colours, and the lines of two systems or two decanates differ in their dash runs, the
// stripes of two rays in their hatch; the distinct colours' lines keep 3:1 on the window they
// are drawn on; and the dashes leave the lines' ends and places as they were.
#include "drawing/Drawing.h"
#include "platform/canvas/BitmapCanvas.h"
#include "tests/support/ColourVision.h"
#include "tests/support/TestSupport.h"
#include "ui/Fonts.h"

#include <QImage>
#include <QPalette>
#include <QTest>

#include <algorithm>
#include <bit>
#include <cmath>
#include <set>
#include <vector>

using test::rgb;

Q_DECLARE_METATYPE(ChartStyle)

namespace {

constexpr int Width = 607;
constexpr int Height = 248;

ColorTable desktop(QColor base, QColor text)
{
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, base);
    return ColorTable::fromPalette(palette);
}

// The desktops a chart may be drawn on: print's, a dark one, a grey one and a tinted light one.
std::vector<std::pair<const char *, ColorTable>> desktops()
{
    return {{"paper", ColorTable::paper()},
            {"dark", desktop(QColor(0x2D, 0x2D, 0x2D), QColor(0xF0, 0xF0, 0xF0))},
            {"grey", desktop(QColor(0x80, 0x80, 0x80), QColor(0x10, 0x10, 0x10))},
            {"tinted", desktop(QColor(0xFF, 0xF4, 0xD6), QColor(0x1F, 0x2A, 0x44))}};
}

QImage chartIn(ChartStyle style, const ChartSelection &selection,
               const ColorTable &colors = ColorTable::paper())
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    TBitmapCanvas canvas(image, uiFont(), colors);
    canvas.keepLegible(ChartLineInks(style));
    PaintChart(canvas, selection, style);
    return image;
}

const ChartLayout Layout = LayoutChart({0, 0, Width, Height});

// The lengths along the line of its drawn and left-out runs, whole ones only (the first and the
// last may be cut by the boxes), rounded: what tells one dash pattern from another.
std::set<std::pair<bool, long>> dashRuns(const QImage &chart, const ChartLine &line)
{
    const ChartLineEnds ends = LineEnds(Layout, line);
    const QRgb window = chart.pixel(1, 1);
    const int dx = ends.endX - ends.startX;
    const int dy = ends.endY - ends.startY;
    const double stepLength = std::hypot(dx, dy) / std::max(std::abs(dx), std::abs(dy));
    std::vector<std::pair<bool, int>> runs;
    for (const test::LineStep &step :
         test::lineSteps(ends.startX, ends.startY, ends.endX, ends.endY)) {
        const bool drawn =
            chart.pixel(step.band[0]) != window || chart.pixel(step.band[1]) != window;
        if (runs.empty() || runs.back().first != drawn) {
            runs.push_back({drawn, 0});
        }
        ++runs.back().second;
    }
    std::set<std::pair<bool, long>> whole;
    for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
        whole.insert({runs[i].first, std::lround(runs[i].second * stepLength)});
    }
    return whole;
}

} // namespace

class ChartStylesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installUiFont(); }

    void blackAndWhiteHasNoHue_data();
    void blackAndWhiteHasNoHue();
    void linesDifferInTheirDashRuns_data();
    void linesDifferInTheirDashRuns();
    void raysDifferInTheirHatch_data();
    void raysDifferInTheirHatch();
    void dashesKeepTheLinesEndsAndPlaces_data();
    void dashesKeepTheLinesEndsAndPlaces();
    void distinctLinesStandOutOnTheirWindow_data();
    void distinctLinesStandOutOnTheirWindow();
    void originalIsTheDefault();
};

void ChartStylesTest::blackAndWhiteHasNoHue_data()
{
    QTest::addColumn<ColorTable>("colors");
    QTest::addColumn<ChartSelection>("selection");
    const std::vector<std::pair<const char *, ChartSelection>> selections{
        {"start-up", test::selection(test::AllTwelve, test::AllTwelve, {2, 3, 4}, {})},
        {"all systems", test::selection(test::AllTwelve, test::AllTwelve, {0, 1, 2, 3, 4}, {})},
        {"decanates", test::selection(test::AllTwelve, test::AllTwelve, {}, {2})}};
    for (const auto &[desktopName, colors] : desktops()) {
        for (const auto &[selectionName, selection] : selections) {
            QTest::addRow("%s, %s", desktopName, selectionName) << colors << selection;
        }
    }
}

// Black, white and greys only, whatever the desktop's window and text colours: the chart is
// drawn as on paper.
void ChartStylesTest::blackAndWhiteHasNoHue()
{
    QFETCH(ColorTable, colors);
    QFETCH(ChartSelection, selection);
    const QImage chart = chartIn(ChartStyle::Mono, selection, colors);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const QRgb p = chart.pixel(x, y);
            QVERIFY2(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p),
                     qPrintable(QStringLiteral("(%1, %2) %3").arg(x).arg(y).arg(p, 0, 16)));
        }
    }
    QCOMPARE(chart.pixel(1, 1), rgb(clWhite));
}

void ChartStylesTest::linesDifferInTheirDashRuns_data()
{
    QTest::addColumn<ChartStyle>("style");
    QTest::newRow("black and white") << ChartStyle::Mono;
    QTest::newRow("distinct colours") << ChartStyle::Distinct;
}

// Each system's line from Leo to the Sun, which every system draws alike, and each decanate's
// line of Aries under the Chaldean system, drawn alone: their runs, measured along them, differ.
void ChartStylesTest::linesDifferInTheirDashRuns()
{
    QFETCH(ChartStyle, style);
    std::vector<std::set<std::pair<bool, long>>> systems;
    for (int r = 0; r < static_cast<int>(RulershipSystemCount); ++r) {
        const QImage chart = chartIn(style, test::selection({4}, {1}, {r}, {}));
        systems.push_back(dashRuns(chart, {ChartLine::Kind::Rulership, r, 4, 1, 0}));
    }
    std::vector<std::set<std::pair<bool, long>>> decanates;
    for (int k = 0; k < static_cast<int>(DecanateCount); ++k) {
        const std::uint8_t planet = DecanateRulers[0][0].at(k);
        const QImage chart = chartIn(style, test::selection({0}, {planet}, {}, {0}));
        decanates.push_back(dashRuns(chart, {ChartLine::Kind::Decanate, 0, 0, planet, k}));
    }
    for (const auto *runs : {&systems, &decanates}) {
        for (std::size_t i = 0; i < runs->size(); ++i) {
            for (std::size_t j = i + 1; j < runs->size(); ++j) {
                QVERIFY2(runs->at(i) != runs->at(j),
                         qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
            }
        }
    }
    // The first of each is solid: one run, which is no whole run between two others.
    QVERIFY(systems.front().empty());
    QVERIFY(decanates.front().empty());
}

void ChartStylesTest::raysDifferInTheirHatch_data()
{
    linesDifferInTheirDashRuns_data();
}

// Each ray's stripe alone in a box: its hatch is the table's, laid from the canvas's origin, and
// no two rays' hatches are alike wherever they are laid from. In the chart, every sign's first
// stripe shows its ray's hatch above its label.
void ChartStylesTest::raysDifferInTheirHatch()
{
    QFETCH(ChartStyle, style);
    std::set<std::vector<bool>> hatches;
    for (std::size_t ray = 0; ray < RayCount; ++ray) {
        QImage image(64, 48, QImage::Format_RGB32);
        TBitmapCanvas canvas(image, uiFont(), ColorTable::paper());
        const TRect box{5, 3, 57, 41};
        DrawLabelledBox(canvas, box, {}, static_cast<TRaySet>(1U << ray), style);
        const QRgb fill = rgb(StyleTable(style).rayColors.at(ray).color);
        const QRgb ink = rgb(StyleTable(style).hatchColors.at(ray));
        const THatch hatch = RayHatch(style, ray);
        for (int y = box.Top + 1; y < box.Bottom - 1; ++y) {
            for (int x = box.Left + 1; x < box.Right - 1; ++x) {
                QCOMPARE(image.pixel(x, y), hatch.covers(x, y) ? ink : fill);
            }
        }
        hatches.insert(test::shiftFreeHatch(
            [&](int x, int y) { return image.pixel(box.Left + 2 + x, box.Top + 2 + y) != fill; }));
    }
    QCOMPARE(hatches.size(), RayCount);

    const QImage chart =
        chartIn(style, test::selection(test::AllTwelve, test::AllTwelve, {2, 3, 4}, {}));
    for (std::int32_t s = 0; s < static_cast<std::int32_t>(SignCount); ++s) {
        const std::size_t ray = std::countr_zero(static_cast<unsigned>(SignRays.at(s)));
        const THatch hatch = RayHatch(style, ray);
        const int y = Layout.signTop + 1;
        for (int x = Layout.boxLeft(s) + 1; x < Layout.boxLeft(s) + 6; ++x) {
            QCOMPARE(chart.pixel(x, y),
                     rgb(hatch.covers(x, y) ? StyleTable(style).hatchColors.at(ray)
                                            : StyleTable(style).rayColors.at(ray).color));
        }
    }
}

void ChartStylesTest::dashesKeepTheLinesEndsAndPlaces_data()
{
    QTest::addColumn<ChartStyle>("style");
    QTest::addColumn<ChartSelection>("selection");
    for (const auto &[name, style] : {std::pair{"black and white", ChartStyle::Mono},
                                      std::pair{"distinct colours", ChartStyle::Distinct}}) {
        QTest::addRow("%s, all systems", name)
            << style << test::selection(test::AllTwelve, test::AllTwelve, {0, 1, 2, 3, 4}, {});
        QTest::addRow("%s, decanates", name)
            << style << test::selection(test::AllTwelve, test::AllTwelve, {}, {1});
    }
}

// Between the rows every pixel a styled line paints is one the original chart's lines paint,
// and every line still starts where it did: the dashes only leave steps out.
void ChartStylesTest::dashesKeepTheLinesEndsAndPlaces()
{
    QFETCH(ChartStyle, style);
    QFETCH(ChartSelection, selection);
    const QImage original = chartIn(ChartStyle::Original, selection);
    const QImage styled = chartIn(style, selection);
    const QRgb window = rgb(clWhite);
    for (int y = Layout.signBottom; y < Layout.planetTop; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (styled.pixel(x, y) != window) {
                QVERIFY2(original.pixel(x, y) != window,
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
        }
    }
    ForEachChartLine(selection, [&](const ChartLine &line) {
        const ChartLineEnds ends = LineEnds(Layout, line);
        QVERIFY(styled.pixel(ends.startX, ends.startY) != window);
    });
}

void ChartStylesTest::distinctLinesStandOutOnTheirWindow_data()
{
    QTest::addColumn<ColorTable>("colors");
    QTest::addColumn<ChartSelection>("selection");
    for (const auto &[name, colors] : desktops()) {
        QTest::addRow("%s, all systems", name)
            << colors << test::selection(test::AllTwelve, test::AllTwelve, {0, 1, 2, 3, 4}, {});
        QTest::addRow("%s, decanates", name)
            << colors << test::selection(test::AllTwelve, test::AllTwelve, {}, {0});
    }
}

// Every line colour the chart shows between the rows has 3:1 or more against the window it is
// drawn on: a window that would hide one is kept light.
void ChartStylesTest::distinctLinesStandOutOnTheirWindow()
{
    QFETCH(ColorTable, colors);
    QFETCH(ChartSelection, selection);
    const QImage chart = chartIn(ChartStyle::Distinct, selection, colors);
    const QRgb window = chart.pixel(1, 1);
    const auto asColor = [](QRgb p) {
        return static_cast<TColor>(qBlue(p) << 16 | qGreen(p) << 8 | qRed(p));
    };
    std::set<QRgb> lines;
    for (int y = Layout.signBottom; y < Layout.planetTop; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (chart.pixel(x, y) != window) {
                lines.insert(chart.pixel(x, y));
            }
        }
    }
    QVERIFY(lines.size() >= 3);
    for (const QRgb line : lines) {
        QVERIFY2(test::contrast(asColor(line), asColor(window)) >= 3,
                 qPrintable(QStringLiteral("%1 on %2").arg(line, 0, 16).arg(window, 0, 16)));
    }
}

// A chart drawn without a style is drawn in the original one, pixel for pixel.
void ChartStylesTest::originalIsTheDefault()
{
    const ChartSelection selection =
        test::selection(test::AllTwelve, test::AllTwelve, {0, 1, 2, 3, 4}, {});
    QImage plain(Width, Height, QImage::Format_RGB32);
    TBitmapCanvas canvas(plain, uiFont(), ColorTable::paper());
    canvas.keepLegible(ChartLineColors);
    PaintChart(canvas, selection);
    QCOMPARE(chartIn(ChartStyle::Original, selection), plain);
    QVERIFY(chartIn(ChartStyle::Distinct, selection) != plain);
}

QTEST_MAIN(ChartStylesTest)
#include "tst_chartstyles.moc"
