// The chart and its boxes, checked pixel by pixel on a freshly made canvas.
#include "drawing/ChartDescription.h"
#include "drawing/Checked.h"
#include "drawing/Drawing.h"
#include "platform/canvas/BitmapCanvas.h"
#include "platform/widgets/colours/SystemColors.h"
#include "tests/support/TestSupport.h"
#include "ui/Fonts.h"

#include <QImage>
#include <QTest>

#include <limits>
#include <set>
#include <utility>

using test::rgb;

using test::AllTwelve;
using test::selection;

namespace {

constexpr TColor Background = 0x406080; // neither white nor any table colour

// The members' order matters: they are initialised in declaration order and the canvas is
// constructed on the image, so with the two swapped the canvas would be given an image that does
// not exist yet.
struct Surface {
    explicit Surface(int width = 120, int height = 60)
        : image(width, height, QImage::Format_RGB32)
        , canvas(image, uiFont(), systemColors())
    {
        // With a ground colour that the drawing does not use, a pixel the box left alone can be
        // told from one it painted white or in a table colour.
        image.fill(rgb(Background));
    }
    QRgb at(int x, int y) const { return image.pixel(x, y); }

    QImage image;
    TBitmapCanvas canvas;
};

using Pixels = std::set<std::pair<int, int>>;

// The pixels that a label's glyphs cover when drawn with its cell at (x, y), unclipped.
Pixels glyphPixels(std::string_view label, TFontStyles style, int x, int y)
{
    // The label is drawn 100 pixels right and 20 down of where it is asked for, and the shift is
    // taken off again when pixels are recorded. A label wider than its box can start at a negative
    // x; the margin keeps those glyphs on the surface instead of losing them at its edge.
    Surface surface(400, 80);
    // A clear brush keeps the text's cell from being painted, so that black marks glyphs and
    // nothing else.
    surface.canvas.Brush.setStyle(TBrushStyle::bsClear);
    surface.canvas.Font.setStyle(style);
    surface.canvas.Font.setColor(clBlack);
    surface.canvas.TextRect(surface.canvas.ClipRect(), x + 100, y + 20, toQString(label));
    Pixels pixels;
    for (int py = 0; py < surface.image.height(); ++py) {
        for (int px = 0; px < surface.image.width(); ++px) {
            // The match is exact. A glyph edge blended with the ground would not be counted, so
            // the comparison relies on text drawn without smoothing.
            if (surface.at(px, py) == rgb(clBlack)) {
                pixels.insert({px - 100, py - 20});
            }
        }
    }
    return pixels;
}

// Grows a set of pixels by one in all eight directions; a single pixel becomes a block of nine,
// and the set absorbs overlaps. The input pixels are part of the result (dx and dy both 0), so a
// caller that wants the ring alone must test the glyphs first.
Pixels dilate(const Pixels &pixels)
{
    Pixels result;
    for (const auto &[x, y] : pixels) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                result.insert({x + dx, y + dy});
            }
        }
    }
    return result;
}

// Runs from (x0, y0), the first row below the sign boxes, to (x1, y1), where y1 is the top row of
// the planet boxes and so already covered. The last visible row is y1 - 1. The two y values must
// differ, as verifyLine divides by their distance.
struct Line {
    int x0, y0, x1, y1;
    TRgbColor color;
};

// A line is present when its colour stands at both ends of its two-pixel band, where no
// box covers it: on the first row below the sign row and the last row above the planet row.
void verifyLine(const QImage &image, const Line &line)
{
    // For the line {28, 48, 178, 198} the last visible row is 197, and its column there is 28 +
    // 150 * 149 / 150 = 177, one short of the end point. The product is taken in double so that
    // qRound gets the fraction to round.
    const int lastRow = line.y1 - 1;
    const int lastX =
        line.x0 + qRound(double(line.x1 - line.x0) * (lastRow - line.y0) / (line.y1 - line.y0));
    // The band is two pixels wide and may lie on x and on the column left of it, so either will
    // do. A failed check returns from this helper alone; a caller that must stop has to ask
    // QTest::currentTestFailed().
    for (const auto &[x, y] : {std::pair{line.x0, line.y0}, std::pair{lastX, lastRow}}) {
        const bool found =
            image.pixel(x, y) == rgb(line.color) || image.pixel(x - 1, y) == rgb(line.color);
        QVERIFY2(found, qPrintable(QStringLiteral("no line colour %1 at (%2, %3)")
                                       .arg(line.color, 6, 16, QLatin1Char('0'))
                                       .arg(x)
                                       .arg(y)));
    }
}

// Inside colour of box i in a row of the design-size chart, just inside its top-left corner.
QRgb boxFill(const QImage &image, int box, int rowTop)
{
    // At the design width the boxes repeat every 50 pixels and start 7 in, so box 3 has its left
    // edge at 157 and is read at 158, one pixel inside the outline in both directions. In a
    // striped box that pixel belongs to the leftmost stripe.
    return image.pixel(50 * box + 8, rowTop + 1);
}

// Counts the pixels that differ from the window colour in rows y0 up to but not including y1, over
// the full width. The comparison adds 0 or 1.
int countColoured(const QImage &image, int y0, int y1)
{
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) != rgb(clWindow);
        }
    }
    return count;
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each row
// made there, so the two must be renamed together. The column names in quotes must match the
// QFETCH variables as well, because they are looked up at run time.
class DrawingTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before the other slots, so the font is installed before a Surface or a
    // rendered chart asks for uiFont().
    void initTestCase() { installUiFont(); }

    void countRays_data();
    void countRays();
    void layout_data();
    void layout();
    void layoutTieMovesTheBoxes();
    void stripeColumns_data();
    void stripeColumns();
    void stripeEdgesRoundAsTheLongDoubleProduct();
    void labelRingAndGlyphs();
    void labelWiderThanBoxIsCentredAndClipped();
    void canvasStateAfterBox_data();
    void canvasStateAfterBox();
    void emptyBoxAfterStripedBoxIsWhite();
    void workedCharts_data();
    void workedCharts();
    void startUpChart();
    void nothingTickedGivesPlainBoxesWithItalics_data();
    void nothingTickedGivesPlainBoxesWithItalics();
    void caption_data();
    void caption();
};

// Seven bits count and the eighth is ignored: 0x80 gives 0 and 0xFF gives 7, the same as 0x7F.
// 0x38 has bits 3, 4 and 5 set.
void DrawingTest::countRays_data()
{
    QTest::addColumn<int>("rays");
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << 0x00 << 0;
    QTest::newRow("bit 7 alone") << 0x80 << 0;
    QTest::newRow("Sagittarius") << 0x38 << 3;
    QTest::newRow("all seven") << 0x7F << 7;
    QTest::newRow("full byte") << 0xFF << 7;
}

void DrawingTest::countRays()
{
    QFETCH(int, rays);
    QFETCH(int, count);
    QCOMPARE(CountRays(static_cast<TRaySet>(rays)), count);
}

// The tie rows divide evenly into halves by 14: 609 / 14 = 43.5, 623 / 14 = 44.5 and 637 / 14 =
// 45.5. Their widths of 44, 44 and 46 show halves going to the even neighbour; rounding halves up
// would give 45 for the second. The planetTop column is measured from the top of the rectangle.
void DrawingTest::layout_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("boxWidth");
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("boxHeight");
    QTest::addColumn<int>("planetTop");
    QTest::newRow("design size") << 607 << 248 << 43 << 7 << 24 << 198;
    QTest::newRow("43.5 rounds to 44") << 609 << 248 << 44 << 7 << 24 << 198;
    QTest::newRow("44.5 rounds to 44") << 623 << 248 << 44 << 7 << 24 << 198;
    QTest::newRow("45.5 rounds to 46") << 637 << 248 << 46 << 7 << 24 << 198;
    // Tells the order of multiplying and dividing apart: 8 * 255 / 10 is 204, while 8 times the
    // box height of 25 would be 200.
    QTest::newRow("height 255") << 607 << 255 << 43 << 7 << 25 << 204;
    QTest::newRow("empty") << 0 << 0 << 0 << 0 << 0 << 0;
}

void DrawingTest::layout()
{
    QFETCH(int, width);
    QFETCH(int, height);
    // The rectangle starts at (10, 20) and not at the origin, so a position that forgot to add the
    // left or top edge would fail.
    const ChartLayout layout = LayoutChart(TRect{10, 20, 10 + width, 20 + height});
    QTEST(layout.boxWidth, "boxWidth");
    QTEST(layout.gap, "gap");
    QTEST(layout.boxHeight, "boxHeight");
    QFETCH(int, planetTop);
    QCOMPARE(layout.planetTop, 20 + planetTop);
    QCOMPARE(layout.signTop, 20 + height / 10);
    QCOMPARE(layout.signBottom, layout.signTop + layout.boxHeight);
    QCOMPARE(layout.planetBottom, layout.planetTop + layout.boxHeight);
    QCOMPARE(layout.boxLeft(0), 10 + layout.gap);
    // At the design width this is 10 + 11 * 50 + 7 = 567. The last box then ends at 610, which
    // leaves one gap of 7 before the rectangle's right edge at 617.
    QCOMPARE(layout.boxLeft(11), 10 + 11 * (layout.boxWidth + layout.gap) + layout.gap);
    QCOMPARE(layout.anchorX(3), layout.boxLeft(3) + layout.boxWidth / 2);
}

// Follows the rounding of a tie through to the painted picture. If 43.5 went down to 43, the pitch
// would be 50 and box 10 would start at 507, so its outline would not stand at 517 and 560.
void DrawingTest::layoutTieMovesTheBoxes()
{
    // At 609 pixels the boxes are 44 wide with a pitch of 51: box 10 spans 517..560.
    const QImage image = test::renderChart(selection({}, {}, {}, {}), 609, 248);
    QCOMPARE(image.pixel(516, 30), rgb(clWindow));
    QCOMPARE(image.pixel(517, 30), rgb(clWindowText));
    QCOMPARE(image.pixel(560, 30), rgb(clWindowText));
    QCOMPARE(image.pixel(561, 30), rgb(clWindow));
    // The planet row starts at 8 * 248 / 10 = 198, not 8 * 24.
    QCOMPARE(image.pixel(20, 198), rgb(clWindowText));
    QCOMPARE(image.pixel(20, 197), rgb(clWindow));
}

void DrawingTest::stripeColumns_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("rays");
    // Stripe colours left to right, and the first column of every stripe after the first.
    QTest::addColumn<QList<TRgbColor>>("colors");
    QTest::addColumn<QList<int>>("starts");
    QTest::newRow("43, one ray") << 43 << 0x08 << QList<TRgbColor>{RayColors[3]} << QList<int>{};
    QTest::newRow("43, two rays, 21.5 rounds to 22")
        << 43 << 0x41 << QList<TRgbColor>{RayColors[0], RayColors[6]} << QList<int>{21};
    QTest::newRow("43, three rays")
        << 43 << 0x38 << QList<TRgbColor>{RayColors[3], RayColors[4], RayColors[5]}
        << QList<int>{13, 28};
    QTest::newRow("45, two rays, 22.5 rounds to 22")
        << 45 << 0x22 << QList<TRgbColor>{RayColors[1], RayColors[5]} << QList<int>{21};
    QTest::newRow("bit 7 is ignored")
        << 43 << 0xC1 << QList<TRgbColor>{RayColors[0], RayColors[6]} << QList<int>{21};
    QTest::newRow("seven rays in ray order")
        << 70 << 0x7F << QList<TRgbColor>{RayColors[0], RayColors[1], RayColors[2], RayColors[3],
                                          RayColors[4], RayColors[5], RayColors[6]}
        << QList<int>{9, 19, 29, 39, 49, 59};
    // A ray set that is not zero and still has no ray to draw: the box must come out as a plain
    // one, white with its full outline.
    QTest::newRow("bit 7 alone draws no stripe")
        << 43 << 0x80 << QList<TRgbColor>{clWhite} << QList<int>{};
}

void DrawingTest::stripeColumns()
{
    QFETCH(int, width);
    QFETCH(int, rays);
    QFETCH(QList<TRgbColor>, colors);
    QFETCH(QList<int>, starts);

    Surface surface;
    const int left = 5;
    const int top = 4;
    const int bottom = top + 24;
    // The plain case needs a solid brush, since a clear one leaves the inside of the box as it
    // was. The empty label keeps glyphs and their ring off the stripes.
    surface.canvas.Brush.setStyle(TBrushStyle::bsSolid);
    DrawLabelledBox(surface.canvas, TRect{left, top, left + width, bottom}, u"",
                    static_cast<TRaySet>(rays));

    const bool striped = CountRays(static_cast<TRaySet>(rays)) > 0;
    // The last column is left out because it belongs to the outline, striped or not, and is
    // checked below. The starts are relative to the box, so x counts from its left edge.
    for (int x = 0; x < width - 1; ++x) {
        qsizetype stripe = 0;
        // Stops at the stripe that holds column x. With starts {13, 28}, column 12 stays at stripe
        // 0, column 13 gives 1 and column 28 gives 2.
        while (stripe < starts.size() && x >= starts[stripe]) {
            ++stripe;
        }
        const QRgb expected = rgb(colors[stripe]);
        // Stripes cover the outline's top row and left column; a plain box keeps them.
        const QRgb outline = striped ? expected : rgb(clWindowText);
        QCOMPARE(surface.at(left + x, top), outline);
        QCOMPARE(surface.at(left + x, bottom - 2), x == 0 ? outline : expected);
    }
    // The right column and the bottom row stay in outline colour over their full length in both
    // kinds of box, so the stripes must end one pixel short of them.
    for (int y = top; y < bottom; ++y) {
        QCOMPARE(surface.at(left + width - 1, y), rgb(clWindowText));
    }
    for (int x = left; x < left + width; ++x) {
        QCOMPARE(surface.at(x, bottom - 1), rgb(clWindowText));
    }
    // Nothing outside the box.
    QCOMPARE(surface.at(left - 1, top + 5), rgb(Background));
    QCOMPARE(surface.at(left + width, top + 5), rgb(Background));
    QCOMPARE(surface.at(left + 3, top - 1), rgb(Background));
    QCOMPARE(surface.at(left + 3, bottom), rgb(Background));
}

// A stripe's edge is k / m of the box's width rounded halves to even, with k / m taken as a
// long double; the integer rounding gives the same column for every box width, exact halves
// included, and near the ends of the 32-bit range.
void DrawingTest::stripeEdgesRoundAsTheLongDoubleProduct()
{
    // Negative widths are included because halves must go to the even neighbour on that side of
    // zero too: half of -43 is -21.5, which becomes -22.
    std::vector<std::int32_t> widths;
    for (std::int32_t w = -3000; w <= 3000; ++w) {
        widths.push_back(w);
    }
    // Near the limits k * w no longer fits 32 bits, for instance 7 times the highest value,
    // although the result, at most w in size, does. These widths catch an intermediate product
    // that is too narrow.
    constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();
    for (const std::int32_t w : {Lowest, Lowest + 1, Lowest + 7, Highest, Highest - 1, Highest - 6,
                                 1 << 30, (1 << 30) + 3, -(1 << 30) - 5}) {
        widths.push_back(w);
    }
    for (std::int32_t m = 1; m <= static_cast<std::int32_t>(RayCount); ++m) {
        // k runs from 0 to m, both included, so that the box's two outer edges are checked as
        // well: they must come out as exactly 0 and w.
        for (std::int32_t k = 0; k <= m; ++k) {
            for (const std::int32_t w : widths) {
                const std::int32_t expected =
                    checked::roundHalfEven(static_cast<long double>(k) / m * w);
                // Compared by hand, with a message built on a mismatch alone, because the loops
                // visit some two hundred thousand combinations.
                if (checked::roundHalfEvenPart(k, m, w) != expected) {
                    QFAIL(qPrintable(QStringLiteral("%1 / %2 of %3: %4, not %5")
                                         .arg(k)
                                         .arg(m)
                                         .arg(w)
                                         .arg(checked::roundHalfEvenPart(k, m, w))
                                         .arg(expected)));
                }
            }
        }
    }
}

void DrawingTest::labelRingAndGlyphs()
{
    // The box is 43 by 24, the design size, and 0x10 is a single ray, so one colour fills the
    // inside and the expected colour of a pixel depends on the label alone.
    const TRect box{7, 24, 50, 48};
    for (const TFontStyles style : {TFontStyles(), TFontStyles(TFontStyle::fsItalic)}) {
        Surface surface;
        surface.canvas.Brush.setStyle(TBrushStyle::bsSolid);
        surface.canvas.Font.setStyle(style);
        DrawLabelledBox(surface.canvas, box, u"Aquarius", 0x10);

        // Centres the label by the same integer halving that the box must use. The measurement
        // follows the font style set above, and drawing the box leaves that style in place.
        const int x0 = box.Left + (43 - surface.canvas.TextWidth(u"Aquarius")) / 2;
        const int y0 = box.Top + (24 - surface.canvas.TextHeight(u"Aquarius")) / 2;
        const Pixels glyphs = glyphPixels("Aquarius", style, x0, y0);
        const Pixels ring = dilate(glyphs);
        // Without this check a label that drew nothing would pass, as the loops would then expect
        // the plain stripe colour everywhere.
        QVERIFY(!glyphs.empty());
        // The right column and bottom row are outline and are skipped. The glyph test must come
        // before the ring test, because the ring set also contains the glyphs; the other way
        // round, the letters would be expected in the outline's colour.
        for (int y = box.Top; y < box.Bottom - 1; ++y) {
            for (int x = box.Left; x < box.Right - 1; ++x) {
                QRgb expected = rgb(RayColors[4]);
                if (glyphs.count({x, y})) {
                    expected = rgb(clWindow);
                } else if (ring.count({x, y})) {
                    expected = rgb(clWindowText);
                }
                QVERIFY2(surface.at(x, y) == expected,
                         qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
            }
        }
    }
}

void DrawingTest::labelWiderThanBoxIsCentredAndClipped()
{
    const TRect box{30, 10, 60, 30};
    Surface surface;
    surface.canvas.Brush.setStyle(TBrushStyle::bsSolid);
    const std::string_view label = "Chaldean (Sepharial)";
    DrawLabelledBox(surface.canvas, box, toQString(label), 0);

    const int textWidth = surface.canvas.TextWidth(toQString(label));
    // Makes sure that the label does overhang; with a narrower font the rest of the test would
    // prove nothing about clipping. An odd overhang shows the truncation: a width of 101 gives -71
    // / 2 = -35, where rounding down would give -36.
    QVERIFY(textWidth > 30);
    // (30 - textWidth) div 2 truncates toward zero.
    const int x0 = box.Left + (30 - textWidth) / 2;
    const int y0 = box.Top + (20 - surface.canvas.TextHeight(toQString(label))) / 2;
    const Pixels glyphs = glyphPixels(label, {}, x0, y0);
    // Looks at the whole surface, so paint that strays in any direction is found. Inside the box
    // the glyph pixels are compared, those on the outline too, which shows that the letters are
    // drawn over it.
    for (int y = 0; y < surface.image.height(); ++y) {
        for (int x = 0; x < surface.image.width(); ++x) {
            const bool inside = x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
            if (!inside) {
                QVERIFY2(surface.at(x, y) == rgb(Background),
                         qPrintable(QStringLiteral("painted outside at (%1, %2)").arg(x).arg(y)));
            } else if (glyphs.count({x, y})) {
                QCOMPARE(surface.at(x, y), rgb(clWindow));
            }
        }
    }
}

// Crosses the brush style at entry with a striped and a plain box, since the two kinds paint
// differently but must hand the canvas back alike. 0x45 has three rays, bits 0, 2 and 6.
void DrawingTest::canvasStateAfterBox_data()
{
    QTest::addColumn<bool>("solidAtEntry");
    QTest::addColumn<int>("rays");
    QTest::newRow("solid, striped") << true << 0x45;
    QTest::newRow("solid, plain") << true << 0;
    QTest::newRow("clear, striped") << false << 0x45;
    QTest::newRow("clear, plain") << false << 0;
}

void DrawingTest::canvasStateAfterBox()
{
    QFETCH(bool, solidAtEntry);
    QFETCH(int, rays);
    Surface surface;
    TBitmapCanvas &canvas = surface.canvas;
    canvas.Brush.setStyle(solidAtEntry ? TBrushStyle::bsSolid : TBrushStyle::bsClear);
    canvas.Pen.setWidth(1);
    canvas.Font.setStyle(TFontStyle::fsItalic);
    DrawLabelledBox(canvas, TRect{5, 5, 48, 29}, u"Moon", static_cast<TRaySet>(rays));

    // The brush style comes back as the caller set it, but its colour and those of the pen and
    // font do not: they stay as the box left them. Code that draws after a box has to set its own
    // colours.
    QCOMPARE(canvas.Brush.style(), solidAtEntry ? TBrushStyle::bsSolid : TBrushStyle::bsClear);
    QCOMPARE(canvas.Brush.color(), clWhite);
    QCOMPARE(canvas.Pen.style(), TPenStyle::psSolid);
    QCOMPARE(canvas.Pen.color(), clWindowText);
    QCOMPARE(canvas.Pen.width(), 1);
    QCOMPARE(canvas.Font.color(), clWindow);
    QVERIFY(canvas.Font.style() == TFontStyles(TFontStyle::fsItalic));
    // With a clear brush at entry the inside keeps what was there.
    if (!solidAtEntry && rays == 0) {
        QCOMPARE(surface.at(6, 6), rgb(Background));
    }
}

// The stripe colour of one box must not leak into the next one on the same canvas. The two pixels
// are the inner corners of the second box, top left and bottom right, away from the label.
void DrawingTest::emptyBoxAfterStripedBoxIsWhite()
{
    Surface surface;
    surface.canvas.Brush.setStyle(TBrushStyle::bsSolid);
    DrawLabelledBox(surface.canvas, TRect{2, 2, 45, 26}, u"Leo", 0x11);
    DrawLabelledBox(surface.canvas, TRect{52, 2, 95, 26}, u"Leo", 0);
    QCOMPARE(surface.at(53, 3), rgb(clWhite));
    QCOMPARE(surface.at(93, 24), rgb(clWhite));
}

// A line starts at its sign box's middle: 7 + 43 / 2 = 28 for box 0, plus 50 per box. Rulership
// lines move 4 pixels right for each ticked system before theirs, at both ends. Decanate lines
// leave a sign at 10 left of the middle, the middle and 10 right, and arrive at 8 left, 4 left and
// the middle.
void DrawingTest::workedCharts_data()
{
    QTest::addColumn<ChartSelection>("chart");
    QTest::addColumn<QList<Line>>("lines");
    QTest::addColumn<QList<int>>("stripedSigns");
    QTest::addColumn<QList<int>>("stripedPlanets");

    QTest::newRow("Aries, Esoteric")
        << selection({0}, AllTwelve, {3}, {}) << QList<Line>{{28, 48, 178, 198, RulershipColors[3]}}
        << QList<int>{0} << QList<int>{3};
    QTest::newRow("Aries, start-up systems") << selection({0}, AllTwelve, {2, 3, 4}, {})
                                             << QList<Line>{{28, 48, 328, 198, RulershipColors[2]},
                                                            {32, 48, 182, 198, RulershipColors[3]},
                                                            {36, 48, 486, 198, RulershipColors[4]}}
                                             << QList<int>{0} << QList<int>{3, 6, 9};
    // With the middle system's ruler unticked its line is gone, yet the third line keeps its
    // offset of 8 and starts at 36. The offset follows the ticked systems, not the lines drawn.
    QTest::newRow("Aries, start-up systems, Mercury unticked")
        << selection({0}, {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11}, {2, 3, 4}, {})
        << QList<Line>{{28, 48, 328, 198, RulershipColors[2]},
                       {36, 48, 486, 198, RulershipColors[4]}}
        << QList<int>{0} << QList<int>{6, 9};
    // Three lines between the same two boxes stay apart, ending at 78, 82 and 86. Systems 0, 3 and
    // 4 use offsets 0, 4 and 8, so the offset is the place among the ticked systems and not the
    // system's number.
    QTest::newRow("Leo, three systems ruled by the Sun")
        << selection({4}, AllTwelve, {0, 3, 4}, {})
        << QList<Line>{{228, 48, 78, 198, RulershipColors[0]},
                       {232, 48, 82, 198, RulershipColors[3]},
                       {236, 48, 86, 198, RulershipColors[4]}}
        << QList<int>{4} << QList<int>{1};
    QTest::newRow("Aries, Chaldean decanates") << selection({0}, AllTwelve, {}, {0})
                                               << QList<Line>{{18, 48, 320, 198, DecanateColors[0]},
                                                              {28, 48, 74, 198, DecanateColors[1]},
                                                              {38, 48, 228, 198, DecanateColors[2]}}
                                               << QList<int>{0} << QList<int>{1, 4, 6};
    // Ticking a box is not enough to stripe it. No line is drawn here, so the ticked sign and the
    // three ticked planets all stay white.
    QTest::newRow("ticked sign whose rulers are unticked")
        << selection({0}, {0, 1, 2}, {3}, {}) << QList<Line>{} << QList<int>{} << QList<int>{};
}

void DrawingTest::workedCharts()
{
    QFETCH(ChartSelection, chart);
    QFETCH(QList<Line>, lines);
    QFETCH(QList<int>, stripedSigns);
    QFETCH(QList<int>, stripedPlanets);

    const QImage image = test::renderChart(chart);
    for (const Line &line : lines) {
        verifyLine(image, line);
        // A check that fails inside verifyLine ends that helper but not this slot, so the failure
        // is picked up here.
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    // The lines are the only paint between the rows.
    int lineRowPixels = countColoured(image, 48, 198);
    QCOMPARE(lineRowPixels > 0, !lines.isEmpty());

    // The lowest ray of a sign is its leftmost stripe, the one boxFill reads; 0x38 gives index 3.
    // The lookup needs at least one ray per sign, as std::countr_zero of 0 is 32, past the end of
    // the table. A planet has a single ray, stored as an index.
    for (int i = 0; i < 12; ++i) {
        const QRgb expectedSign =
            stripedSigns.contains(i)
                ? rgb(RayColors[static_cast<std::size_t>(std::countr_zero(unsigned(SignRays[i])))])
                : rgb(clWhite);
        QVERIFY2(boxFill(image, i, 24) == expectedSign,
                 qPrintable(QStringLiteral("sign %1").arg(i)));
        const QRgb expectedPlanet =
            stripedPlanets.contains(i) ? rgb(RayColors[PlanetRay[i]]) : rgb(clWhite);
        QVERIFY2(boxFill(image, i, 198) == expectedPlanet,
                 qPrintable(QStringLiteral("planet %1").arg(i)));
    }
}

void DrawingTest::startUpChart()
{
    const QImage image = test::renderChart(selection(AllTwelve, AllTwelve, {2, 3, 4}, {}));
    int lines = 0;
    for (int s = 0; s < 12; ++s) {
        for (int n = 0; n < 3; ++n) {
            const std::size_t system = static_cast<std::size_t>(2 + n);
            const int planet = SignRulers[static_cast<std::size_t>(s)][system];
            // The formula behind the worked charts: 50 per box, 28 to the middle of the first, 4
            // per system. Sign 0 with its third system ruled by planet 9 gives 36 at the top and
            // 486 at the bottom.
            verifyLine(image, Line{50 * s + 28 + 4 * n, 48, 50 * planet + 28 + 4 * n, 198,
                                   RulershipColors[system]});
            ++lines;
        }
    }
    QCOMPARE(lines, 36);
    // A box is striped when a line reaches it, so this also asks that each of the twelve planets
    // rules some sign in systems 2 to 4.
    for (int i = 0; i < 12; ++i) {
        QVERIFY(boxFill(image, i, 24) != rgb(clWhite));
        QVERIFY(boxFill(image, i, 198) != rgb(clWhite));
    }
}

// A line needs a ticked sign, a ticked planet and a ticked system. The later rows take away one of
// the three at a time and must look the same as no tick at all.
void DrawingTest::nothingTickedGivesPlainBoxesWithItalics_data()
{
    QTest::addColumn<ChartSelection>("chart");
    QTest::newRow("nothing ticked") << selection({}, {}, {}, {});
    QTest::newRow("no sign") << selection({}, AllTwelve, {2, 3, 4}, {});
    QTest::newRow("no planet") << selection(AllTwelve, {}, {2, 3, 4}, {});
    QTest::newRow("no system") << selection(AllTwelve, AllTwelve, {}, {});
}

void DrawingTest::nothingTickedGivesPlainBoxesWithItalics()
{
    QFETCH(ChartSelection, chart);
    const QImage image = test::renderChart(chart);
    QCOMPARE(countColoured(image, 48, 198), 0);

    // Every box is the plain box its label alone gives, italic for the non-sacred planets.
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 12; ++i) {
            // Bit i of the mask stands for planet i. The row test keeps signs upright, whatever
            // the mask says.
            const bool italic = row == 1 && ((NonSacredPlanets >> i) & 1U);
            const std::string_view label = row == 0 ? SignNames[i] : PlanetNames[i];
            QImage expected(43, 24, QImage::Format_RGB32);
            expected.fill(rgb(clWindow));
            TBitmapCanvas canvas(expected, uiFont(), systemColors());
            canvas.Brush.setStyle(TBrushStyle::bsSolid);
            canvas.Font.setStyle(italic ? TFontStyles(TFontStyle::fsItalic) : TFontStyles());
            DrawLabelledBox(canvas, TRect{0, 0, 43, 24}, toQString(label), 0);
            // Cuts out the box at its place in the chart, left edge 50 * i + 7, to the same 43 by
            // 24 pixels as the box drawn alone, so that whole images can be compared.
            const QImage box = image.copy(50 * i + 7, row == 0 ? 24 : 198, 43, 24);
            QVERIFY2(box == expected, qPrintable(toQString(label)));
        }
    }
    // The italic and upright Moon differ, so the comparison above tells them apart.
    QImage upright(43, 24, QImage::Format_RGB32);
    upright.fill(rgb(clWindow));
    TBitmapCanvas canvas(upright, uiFont(), systemColors());
    canvas.Brush.setStyle(TBrushStyle::bsSolid);
    DrawLabelledBox(canvas, TRect{0, 0, 43, 24}, u"Moon", 0);
    QVERIFY(image.copy(7, 198, 43, 24) != upright);
}

// The one line under a printed chart and the title of a saved drawing.
void DrawingTest::caption_data()
{
    // The rows cover the wording of a list: all twelve boxes read "all", none reads "none", and
    // names are joined by commas with "and" before the last. Rulerships come before decanates,
    // separated by a semicolon, and a chart without either says "No system".
    QTest::addColumn<ChartSelection>("chart");
    QTest::addColumn<QString>("caption");
    QTest::newRow("start-up") << selection(AllTwelve, AllTwelve, {2, 3, 4}, {})
                              << QStringLiteral("Exoteric (Modern), Esoteric and Hierarchical "
                                                "rulerships — signs: all; planets: all");
    QTest::newRow("one decanate system, some boxes")
        << selection({0, 1}, {1, 6}, {}, {0})
        << QStringLiteral("Chaldean (Sepharial) decanates — signs: Aries and Taurus; planets: "
                          "Sun and Mars");
    QTest::newRow("both kinds of system")
        << selection({11}, {}, {0}, {2})
        << QStringLiteral("Ancient/Traditional rulerships; Esoteric (DK) decanates — signs: "
                          "Pisces; planets: none");
    QTest::newRow("nothing ticked")
        << selection({}, {}, {}, {}) << QStringLiteral("No system — signs: none; planets: none");
}

void DrawingTest::caption()
{
    QFETCH(ChartSelection, chart);
    QFETCH(QString, caption);
    QCOMPARE(CaptionRulershipChart(chart), caption);
}

QTEST_MAIN(DrawingTest)
#include "tst_drawing.moc"
