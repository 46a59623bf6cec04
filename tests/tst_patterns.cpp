// The canvas's patterns: a pen's dashes measured along the line and a brush's hatch laid from
// the canvas's origin, on pixels at every ratio and as the shapes the SVG and PDF are made of.
#include "platform/canvas/BitmapCanvas.h"
#include "platform/canvas/PicturePainter.h"
#include "platform/canvas/SvgDocument.h"
#include "platform/canvas/VectorCanvas.h"
#include "platform/widgets/colours/SystemColors.h"
#include "tests/support/TestSupport.h"
#include "ui/Fonts.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>
#include <limits>
#include <map>
#include <set>

using test::rgb;

namespace {

constexpr TColor Background = 0x406080;
constexpr TColor Ink = 0x0000FF;
constexpr TColor Fill = 0x00FF00;
constexpr TColor HatchInk = 0x000000;

// Upright lines two apart in its left half, a dot in its right: no row or column alike.
constexpr THatch Tile{{0x15, 0x05, 0x45, 0x05, 0x15, 0x05, 0x05, 0x05}, HatchInk};

struct Surface {
    explicit Surface(int width = 64, int height = 48, double ratio = 1)
        : image(static_cast<int>(std::lround(width * ratio)),
                static_cast<int>(std::lround(height * ratio)), QImage::Format_RGB32)
        , canvas(image, uiFont(), systemColors(), ratio)
    {
        image.fill(rgb(Background));
    }

    // The pixels of one row, from column `from` on: '#' for the pen, '.' for anything else.
    QString row(int y, int from, int count) const
    {
        QString text;
        for (int x = from; x < from + count; ++x) {
            text += image.pixel(x, y) == rgb(Ink) ? QLatin1Char('#') : QLatin1Char('.');
        }
        return text;
    }

    QImage image;
    TBitmapCanvas canvas;
};

TDashPattern dashes(std::initializer_list<std::uint8_t> runs)
{
    TDashPattern pattern;
    std::copy(runs.begin(), runs.end(), pattern.runs.begin());
    return pattern;
}

// The cells the SVG's patterns paint, by pattern id.
std::map<QString, std::set<std::pair<int, int>>> patternCells(const QByteArray &svg)
{
    std::map<QString, std::set<std::pair<int, int>>> cells;
    QXmlStreamReader xml(svg);
    QString inside;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("pattern")) {
            inside.clear();
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("pattern")) {
            inside = a.value(QLatin1String("id")).toString();
            cells[inside];
        } else if (xml.name() == QLatin1String("rect") && !inside.isEmpty()) {
            const int x = a.value(QLatin1String("x")).toInt();
            const int y = a.value(QLatin1String("y")).toInt();
            for (int dy = 0; dy < a.value(QLatin1String("height")).toInt(); ++dy) {
                for (int dx = 0; dx < a.value(QLatin1String("width")).toInt(); ++dx) {
                    cells[inside].insert({x + dx, y + dy});
                }
            }
        }
    }
    return cells;
}

// A dashed line and a rectangle hatched with Tile, for the documents.
void drawDashedAndHatched(TVectorCanvas &canvas, const TDashPattern &pattern)
{
    canvas.Pen.setWidth(2);
    canvas.Pen.setColor(Ink);
    canvas.Pen.setDashes(pattern);
    canvas.MoveTo(1, 2);
    canvas.LineTo(30, 40);
    canvas.Pen.setStyle(TPenStyle::psClear);
    canvas.Brush.setColor(Fill);
    canvas.Brush.setHatch(Tile);
    canvas.Rectangle(8, 8, 20, 20);
}

} // namespace

class PatternsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installUiFont(); }

    void dashesRunAlongTheLine_data();
    void dashesRunAlongTheLine();
    void dashedLineKeepsTheSolidLinesPixels();
    void farDashedLineKeepsItsPhase();
    void dashedLineOfNoLengthIsItsSquare();
    void hatchIsLaidFromTheOrigin_data();
    void hatchIsLaidFromTheOrigin();
    void everyFillIsHatched();
    void clearBrushDropsTheHatch();
    void vectorCanvasKeepsThePatterns();
    void rectangleToTheEndsOfTheRangeIsHatchedWhereShown();
    void svgCarriesThePatterns();
};

void PatternsTest::dashesRunAlongTheLine_data()
{
    QTest::addColumn<TDashPattern>("pattern");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("steps");
    // Across, and at 45 degrees down, where each step goes sqrt(2) along it; the steps as read
    // from column 0 rightwards.
    const QPoint left(0, 20);
    QTest::newRow("across") << dashes({4, 4}) << left << QPoint(40, 20) << 1.0
                            << QStringLiteral("####....####....####");
    // Running left, the line meets each column's middle half a pixel past the column's own
    // coordinate: from the start, the middles of columns 39 to 36 lie 0.5 to 3.5 along it. That
    // of column 40, the start point, lies before the line, and is drawn as its first run.
    QTest::newRow("across, leftwards")
        << dashes({4, 4}) << QPoint(40, 20) << left << 1.0
        << QStringLiteral("....####....####....####....####....#####");
    QTest::newRow("across, unequal runs") << dashes({10, 3, 3, 3}) << left << QPoint(40, 20) << 1.0
                                          << QStringLiteral("##########...###...##########...###");
    QTest::newRow("across at ratio 2") << dashes({2, 3}) << left << QPoint(40, 20) << 2.0
                                       << QStringLiteral("####......####......####");
    QTest::newRow("across at ratio 1.5")
        << dashes({2, 2}) << left << QPoint(40, 20) << 1.5 << QStringLiteral("###...###...###...");
    QTest::newRow("diagonal") << dashes({4, 4}) << left << QPoint(30, 50) << 1.0
                              << QStringLiteral("###...##...###...##");
}

// A step is drawn when the middle of its band lies in a drawn run, measured along the line.
void PatternsTest::dashesRunAlongTheLine()
{
    QFETCH(TDashPattern, pattern);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(double, ratio);
    QFETCH(QString, steps);
    Surface surface(64, 64, ratio);
    surface.canvas.Pen.setColor(Ink);
    surface.canvas.Pen.setWidth(2);
    surface.canvas.Pen.setDashes(pattern);
    surface.canvas.MoveTo(from.x(), from.y());
    surface.canvas.LineTo(to.x(), to.y());
    const int y0 = static_cast<int>(std::lround(20 * ratio));
    QString drawn;
    for (int t = 0; t < steps.size(); ++t) {
        // Across, the band's lower row at each column; diagonally, the step's own pixel.
        const bool across = to.y() == from.y();
        drawn += surface.image.pixel(t, across ? y0 : y0 + t) == rgb(Ink) ? QLatin1Char('#')
                                                                          : QLatin1Char('.');
    }
    QCOMPARE(drawn, steps);
}

// Dashes leave steps out and paint the others exactly as the solid line does: the line keeps
// its ends, width and slope.
void PatternsTest::dashedLineKeepsTheSolidLinesPixels()
{
    for (const QPoint to : {QPoint(60, 3), QPoint(11, 47), QPoint(2, 40)}) {
        Surface solid;
        Surface dashed;
        for (Surface *surface : {&solid, &dashed}) {
            surface->canvas.Pen.setColor(Ink);
            surface->canvas.Pen.setWidth(2);
            surface->canvas.Pen.setDashes(surface == &dashed ? dashes({3, 2}) : TDashPattern{});
            surface->canvas.MoveTo(5, 30);
            surface->canvas.LineTo(to.x(), to.y());
        }
        int kept = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 64; ++x) {
                if (dashed.image.pixel(x, y) == rgb(Ink)) {
                    QCOMPARE(solid.image.pixel(x, y), rgb(Ink));
                    ++kept;
                }
            }
        }
        QCOMPARE(dashed.image.pixel(5, 30), rgb(Ink));
        int solidCount = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 64; ++x) {
                solidCount += solid.image.pixel(x, y) == rgb(Ink);
            }
        }
        // Three of every five pixels along it, give or take a step at each end of a run.
        QVERIFY2(kept > solidCount / 2 && kept < solidCount * 7 / 10,
                 qPrintable(QStringLiteral("%1 of %2").arg(kept).arg(solidCount)));
    }
}

// A line from far outside the image is walked only where it lies on the image, its dashes in
// the phase they have there: the start lies 2^31 - 3 pixels to the left, three pixels short of
// a whole number of periods.
void PatternsTest::farDashedLineKeepsItsPhase()
{
    Surface surface;
    surface.canvas.Pen.setColor(Ink);
    surface.canvas.Pen.setWidth(2);
    surface.canvas.Pen.setDashes(dashes({3, 5}));
    surface.canvas.MoveTo(std::numeric_limits<std::int32_t>::min() + 3, 20);
    surface.canvas.LineTo(std::numeric_limits<std::int32_t>::max(), 20);
    QCOMPARE(surface.row(20, 0, 24), QStringLiteral("...###.....###.....###.."));
    QCOMPARE(surface.row(19, 0, 24), surface.row(20, 0, 24));
}

void PatternsTest::dashedLineOfNoLengthIsItsSquare()
{
    Surface surface;
    surface.canvas.Pen.setColor(Ink);
    surface.canvas.Pen.setWidth(2);
    surface.canvas.Pen.setDashes(dashes({1, 9}));
    surface.canvas.MoveTo(10, 10);
    surface.canvas.LineTo(10, 10);
    QCOMPARE(surface.row(9, 8, 4), QStringLiteral(".##."));
    QCOMPARE(surface.row(10, 8, 4), QStringLiteral(".##."));
}

void PatternsTest::hatchIsLaidFromTheOrigin_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("2") << 2.0;
    QTest::newRow("1.5, a whole tile every 12 pixels") << 1.5;
    QTest::newRow("1.1, no whole tile") << 1.1;
}

// Each device pixel takes the tile's bit under its middle, inside the filled rectangle only.
void PatternsTest::hatchIsLaidFromTheOrigin()
{
    QFETCH(double, ratio);
    Surface surface(64, 48, ratio);
    surface.canvas.Brush.setColor(Fill);
    surface.canvas.Brush.setHatch(Tile);
    const TRect rect{3, 5, 43, 30};
    surface.canvas.FillRect(rect);
    const auto device = [ratio](int canvas) {
        return static_cast<int>(std::floor(canvas * ratio + 0.5));
    };
    QStringList wrong;
    for (int y = 0; y < surface.image.height(); ++y) {
        for (int x = 0; x < surface.image.width(); ++x) {
            const bool inside = x >= device(rect.Left) && x < device(rect.Right) &&
                                y >= device(rect.Top) && y < device(rect.Bottom);
            const auto canvasX = static_cast<std::int64_t>(std::floor((x + 0.5) / ratio));
            const auto canvasY = static_cast<std::int64_t>(std::floor((y + 0.5) / ratio));
            const TColor expected = !inside                         ? Background
                                    : Tile.covers(canvasX, canvasY) ? HatchInk
                                                                    : Fill;
            if (surface.image.pixel(x, y) != rgb(expected) && wrong.size() < 5) {
                wrong << QStringLiteral("(%1, %2)").arg(x).arg(y);
            }
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char(' '))));
}

// A stripe (a clear pen), the inside of an outlined rectangle, a filled rectangle and a text's
// rectangle are all hatched; an outline never is.
void PatternsTest::everyFillIsHatched()
{
    Surface surface(96, 48);
    TBitmapCanvas &canvas = surface.canvas;
    canvas.Brush.setColor(Fill);
    canvas.Brush.setHatch(Tile);
    canvas.Pen.setColor(Ink);
    canvas.Rectangle(0, 0, 24, 24);
    canvas.Pen.setStyle(TPenStyle::psClear);
    canvas.Rectangle(24, 0, 48, 24);
    canvas.FillRect({48, 0, 72, 24});
    canvas.TextRect({72, 0, 96, 24}, 200, 200, u"Leo");
    const auto hatched = [&](int x, int y) {
        return surface.image.pixel(x, y) == rgb(Tile.covers(x, y) ? HatchInk : Fill);
    };
    for (int y = 1; y < 22; ++y) {
        for (const int x : {1, 2, 3, 4, 5, 6, 7, 8, 25, 30, 31, 50, 57, 75, 90}) {
            QVERIFY2(hatched(x, y), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
    for (int x = 0; x < 24; ++x) {
        QCOMPARE(surface.image.pixel(x, 0), rgb(Ink));
        QCOMPARE(surface.image.pixel(x, 23), rgb(Ink));
    }
}

// Like its colour, a clear brush's hatch is gone when the brush is made solid again.
void PatternsTest::clearBrushDropsTheHatch()
{
    Surface surface;
    surface.canvas.Brush.setHatch(Tile);
    surface.canvas.Brush.setStyle(TBrushStyle::bsClear);
    QVERIFY(surface.canvas.Brush.hatch().none());
    surface.canvas.Brush.setStyle(TBrushStyle::bsSolid);
    surface.canvas.FillRect({0, 0, 16, 16});
    QCOMPARE(test::colours(surface.image.copy(0, 0, 16, 16)), (QSet<QRgb>{rgb(clWhite)}));
}

// The vector canvas keeps the dashes and the hatch, in resolved colours, for the documents.
void PatternsTest::vectorCanvasKeepsThePatterns()
{
    TVectorCanvas canvas({0, 0, 64, 48}, uiFont(), ColorTable::paper());
    drawDashedAndHatched(canvas, dashes({12, 4}));
    const VectorPicture &picture = canvas.picture();
    QCOMPARE(picture.shapes.size(), std::size_t{2});
    const auto *line = std::get_if<VectorLine>(&picture.shapes[0]);
    QVERIFY(line);
    QCOMPARE(line->dashes, dashes({12, 4}));
    const auto *rect = std::get_if<VectorRect>(&picture.shapes[1]);
    QVERIFY(rect && rect->fill && rect->hatch);
    QCOMPARE(*rect->fill, ColorTable::rgbPixel(Fill));
    QCOMPARE(rect->hatch->rows, Tile.rows);
    QCOMPARE(rect->hatch->color, ColorTable::rgbPixel(HatchInk));

    // The hatch's rectangles cover its cells once each, each row's runs joined downwards.
    std::set<std::pair<int, int>> covered;
    int cells = 0;
    const std::vector<TRect> rects = hatchRects(*rect->hatch, {0, 0, 8, 8});
    for (const TRect &r : rects) {
        for (int y = r.Top; y < r.Bottom; ++y) {
            for (int x = r.Left; x < r.Right; ++x) {
                QVERIFY(Tile.covers(x, y));
                covered.insert({x, y});
                ++cells;
            }
        }
    }
    QCOMPARE(cells, static_cast<int>(covered.size()));
    int inTile = 0;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            inTile += Tile.covers(x, y);
        }
    }
    QCOMPARE(cells, inTile);
    // Column 0 is covered in every row: one rectangle, eight high.
    QVERIFY(std::any_of(rects.begin(), rects.end(), [](const TRect &r) {
        return r.Left == 0 && r.Right == 1 && r.Top == 0 && r.Bottom == 8;
    }));
}

// A hatched rectangle reaching to the ends of the 32-bit range is painted, hatch and all, as one
// the size of the picture is: only what the picture shows is hatched.
void PatternsTest::rectangleToTheEndsOfTheRangeIsHatchedWhereShown()
{
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    VectorPicture picture;
    picture.bounds = {0, 0, 24, 16};
    const VectorHatch hatch{Tile.rows, ColorTable::rgbPixel(HatchInk)};
    const auto painted = [&picture, &hatch](const TRect &rect) {
        picture.shapes = {VectorRect{rect, ColorTable::rgbPixel(Fill), std::nullopt, 0, hatch}};
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        paintPicture(painter, picture);
        return image;
    };
    const QImage whole = painted({0, 0, 24, 16});
    QVERIFY(whole.pixel(0, 0) == rgb(HatchInk));
    QCOMPARE(painted({Min, Min, Max, Max}), whole);
}

// The line's dashes as stroke-dasharray; the hatch as one pattern of its tile, shared by every
// rectangle hatched alike, over the rectangle's own fill.
void PatternsTest::svgCarriesThePatterns()
{
    TVectorCanvas canvas({0, 0, 64, 48}, uiFont(), ColorTable::paper());
    drawDashedAndHatched(canvas, dashes({10, 3, 3, 3}));
    canvas.Rectangle(30, 8, 40, 20);
    const QByteArray svg = svgDocument(canvas.picture(), QStringLiteral("t"), QStringLiteral("d"));
    QVERIFY2(svg.contains("stroke-dasharray=\"10 3 3 3\""), svg.constData());
    const auto cells = patternCells(svg);
    QCOMPARE(cells.size(), std::size_t{1});
    std::set<std::pair<int, int>> tile;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            if (Tile.covers(x, y)) {
                tile.insert({x, y});
            }
        }
    }
    QCOMPARE(cells.begin()->second, tile);
    const QString url = QStringLiteral("fill=\"url(#%1)\"").arg(cells.begin()->first);
    QCOMPARE(QString::fromUtf8(svg).count(url), 2);
    QCOMPARE(QString::fromUtf8(svg).count(QStringLiteral("fill=\"#00ff00\"")), 2);
}

QTEST_MAIN(PatternsTest)
#include "tst_patterns.moc"
