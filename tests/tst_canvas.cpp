// The canvas's pixel rules: which pixels each operation paints, and nothing else.
#include "platform/canvas/BitmapCanvas.h"
#include "platform/widgets/colours/SystemColors.h"
#include "tables/AstroTables.h"
#include "tests/support/TestSupport.h"
#include "ui/Fonts.h"

#include <QImage>
#include <QTest>

#include <algorithm>
#include <limits>
#include <random>
#include <utility>

using test::rgb;

namespace {

// These three colours must stay distinct from one another, since map() and count() classify pixels
// by exact equality. They must also differ from clWhite, which a cleared brush takes on and which
// would show up as '?' in a map.
constexpr TColor Background = 0x406080;
constexpr TColor Ink = 0x0000FF;
constexpr TColor Fill = 0x00FF00;

// Pairs an image with a canvas that draws into it, so a test paints through canvas and then reads
// the result back from image.
struct Surface {
    explicit Surface(int width = 64, int height = 48)
        : image(width, height, QImage::Format_RGB32)
        , canvas(image, uiFont(), systemColors())
    {
        // A new QImage has uninitialised pixels, so the fill is what makes "unpainted"
        // recognisable. QImage::pixel() reports full alpha for RGB32, which means rgb() has to
        // return opaque values for the comparisons below to match.
        image.fill(rgb(Background));
    }

    // Every pixel, classified by the colour it holds.
    QString map() const
    {
        // Builds one character per pixel and a newline after each row, the last included, so an 8
        // x 6 image gives 54 characters. A colour that is none of the three becomes '?', which
        // makes stray shades fail a comparison instead of passing unnoticed.
        QString text;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                text += pixel == rgb(Background) ? QLatin1Char('.')
                        : pixel == rgb(Ink)      ? QLatin1Char('#')
                        : pixel == rgb(Fill)     ? QLatin1Char('o')
                                                 : QLatin1Char('?');
            }
            text += QLatin1Char('\n');
        }
        return text;
    }

    int count(TColor color) const
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The comparison converts to 0 or 1, so the sum is the number of matching pixels
                // over the whole image.
                n += image.pixel(x, y) == rgb(color);
            }
        }
        return n;
    }

    // The image must be declared before the canvas: members are initialised in declaration order,
    // and the canvas is constructed from the image.
    QImage image;
    TBitmapCanvas canvas;
};

} // namespace

// Qt Test runs the private slots in declaration order, calling each slot once per row of the slot
// with the same name plus _data. The tests build their own images and canvases, so no drawing
// state passes from one to the next.
class CanvasTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the font is installed before a Surface
    // asks for uiFont().
    void initTestCase() { installUiFont(); }

    void rectangle_data();
    void rectangle();
    void clearBrushTurnsWhite();
    void fillRectHonoursBrushStyle();
    void lineIsTwoPixelsWide_data();
    void lineIsTwoPixelsWide();
    void textWithClearBrushPaintsGlyphsOnly();
    void textIsClippedToItsRectangle();
    void textWithSolidBrushFillsItsRectangle();
    void labelsFitTheirBoxes();
    void farCoordinatesStayInsideTheImage_data();
    void farCoordinatesStayInsideTheImage();
    void edgeOfTheImageOnlyClips_data();
    void edgeOfTheImageOnlyClips();
    void outlinedRectangles_data();
    void outlinedRectangles();
    void linesRoundHalvesUpward();
    void textOutlineIsNineTexts_data();
    void textOutlineIsNineTexts();
};

// The right and bottom coordinates are exclusive: Rectangle(1, 1, 6, 5) with a solid pen covers
// columns 1 to 5 and rows 1 to 4. With a clear pen the fill stops one column and one row sooner,
// at column 4 and row 3.
void CanvasTest::rectangle_data()
{
    QTest::addColumn<bool>("solidPen");
    QTest::addColumn<bool>("solidBrush");
    QTest::addColumn<QString>("expected");
    // Rectangle(1, 1, 6, 5) on an 8 x 6 image.
    QTest::newRow("solid pen, solid brush") << true << true
                                            << QStringLiteral("........\n"
                                                              ".#####..\n"
                                                              ".#ooo#..\n"
                                                              ".#ooo#..\n"
                                                              ".#####..\n"
                                                              "........\n");
    QTest::newRow("solid pen, clear brush") << true << false
                                            << QStringLiteral("........\n"
                                                              ".#####..\n"
                                                              ".#...#..\n"
                                                              ".#...#..\n"
                                                              ".#####..\n"
                                                              "........\n");
    QTest::newRow("clear pen fills a column and a row less") << false << true
                                                             << QStringLiteral("........\n"
                                                                               ".oooo...\n"
                                                                               ".oooo...\n"
                                                                               ".oooo...\n"
                                                                               "........\n"
                                                                               "........\n");
    QTest::newRow("clear pen, clear brush") << false << false
                                            << QStringLiteral("........\n"
                                                              "........\n"
                                                              "........\n"
                                                              "........\n"
                                                              "........\n"
                                                              "........\n");
}

void CanvasTest::rectangle()
{
    QFETCH(bool, solidPen);
    QFETCH(bool, solidBrush);
    Surface surface(8, 6);
    TBitmapCanvas &canvas = surface.canvas;
    canvas.Pen.setStyle(solidPen ? TPenStyle::psSolid : TPenStyle::psClear);
    canvas.Pen.setColor(Ink);
    // The style is set before the colour, so the clear-brush rows also require that assigning a
    // colour leaves a clear brush clear. If it turned the brush solid, the interior would show
    // 'o'.
    canvas.Brush.setStyle(solidBrush ? TBrushStyle::bsSolid : TBrushStyle::bsClear);
    canvas.Brush.setColor(Fill);
    canvas.Rectangle(1, 1, 6, 5);
    QTEST(surface.map(), "expected");
}

// Clearing the brush discards its colour for good: going back to bsSolid gives a white brush, not
// the earlier Fill. Code that needs a colour after a clear style has to set it again.
void CanvasTest::clearBrushTurnsWhite()
{
    Surface surface(8, 6);
    TBitmapCanvas &canvas = surface.canvas;
    canvas.Brush.setColor(Fill);
    canvas.Brush.setStyle(TBrushStyle::bsClear);
    QCOMPARE(canvas.Brush.color(), clWhite);
    canvas.Brush.setStyle(TBrushStyle::bsSolid);
    canvas.Pen.setStyle(TPenStyle::psClear);
    // With a clear pen this fills only columns 0 and 1 and rows 0 and 1, so the pixel checked
    // below, (1, 1), is the last one filled.
    canvas.Rectangle(0, 0, 3, 3);
    QCOMPARE(surface.image.pixel(1, 1), rgb(clWhite));
}

void CanvasTest::fillRectHonoursBrushStyle()
{
    Surface surface(8, 6);
    surface.canvas.Brush.setColor(Fill);
    // Unlike Rectangle with a clear pen, FillRect reaches the whole half-open rectangle: columns 2
    // to 4 and rows 1 to 2.
    surface.canvas.FillRect(TRect{2, 1, 5, 3});
    QCOMPARE(surface.map(), QStringLiteral("........\n"
                                           "..ooo...\n"
                                           "..ooo...\n"
                                           "........\n"
                                           "........\n"
                                           "........\n"));
    // Clearing the brush also turns it white, so a FillRect that ignored the style would paint the
    // whole image white. Counting white pixels is therefore enough to catch it.
    surface.canvas.Brush.setStyle(TBrushStyle::bsClear);
    surface.canvas.FillRect(surface.canvas.ClipRect());
    QCOMPARE(surface.count(clWhite), 0);
}

// The lines lie wholly inside the 64 x 48 image, band included, because the pixel count in the
// test makes no allowance for clipping.
void CanvasTest::lineIsTwoPixelsWide_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("down") << QPoint(10, 5) << QPoint(10, 30);
    QTest::newRow("across") << QPoint(5, 20) << QPoint(50, 20);
    QTest::newRow("steep slope") << QPoint(30, 2) << QPoint(12, 40);
    QTest::newRow("shallow slope") << QPoint(2, 10) << QPoint(60, 30);
}

// Along its longer axis a line paints one two-pixel band per step, from end to end, and
// no pixel strays further than a pixel from the ideal line.
void CanvasTest::lineIsTwoPixelsWide()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    Surface surface;
    surface.canvas.Pen.setWidth(2);
    surface.canvas.Pen.setColor(Ink);
    surface.canvas.MoveTo(from.x(), from.y());
    surface.canvas.LineTo(to.x(), to.y());

    // A line counts as steep only when its height exceeds its width; an exact diagonal is stepped
    // along x.
    const bool steep = std::abs(to.y() - from.y()) > std::abs(to.x() - from.x());
    const int steps = steep ? std::abs(to.y() - from.y()) : std::abs(to.x() - from.x());
    // Both end points are painted, hence steps + 1. The line from (10, 5) to (10, 30) has 25
    // steps, so it covers 26 rows of two pixels, 52 in all.
    QCOMPARE(surface.count(Ink), 2 * (steps + 1));
    QCOMPARE(surface.count(Ink) + surface.count(Background), 64 * 48);
    // With a direction of length one, the cross product taken below is the perpendicular distance
    // from a pixel to the ideal line, in pixels.
    const QPointF direction = QPointF(to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (surface.image.pixel(x, y) != rgb(Ink)) {
                continue;
            }
            const QPointF offset = QPointF(x, y) - QPointF(from);
            const double distance =
                std::abs(offset.x() * direction.y() - offset.y() * direction.x());
            // A two-pixel band covers offsets -1 and 0 from its centre, and rounding that centre
            // to a whole pixel adds up to a half. That gives at most 1.5 along the shorter axis,
            // and the perpendicular distance is no greater.
            QVERIFY2(distance <= 1.5, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
}

void CanvasTest::textWithClearBrushPaintsGlyphsOnly()
{
    Surface surface;
    surface.canvas.Brush.setStyle(TBrushStyle::bsClear);
    surface.canvas.Font.setColor(Ink);
    surface.canvas.TextRect(surface.canvas.ClipRect(), 4, 4, u"Aquarius");
    // Only glyph pixels, in exactly the font colour: no antialiased greys.
    QVERIFY(surface.count(Ink) > 40);
    QCOMPARE(surface.count(Ink) + surface.count(Background), 64 * 48);
    // The glyphs lie within the text cell, which starts at (4, 4).
    const int width = surface.canvas.TextWidth(u"Aquarius");
    const int height = surface.canvas.TextHeight(u"Aquarius");
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (surface.image.pixel(x, y) == rgb(Ink)) {
                // Glyphs may not overhang the cell on any side, so TextWidth and TextHeight are a
                // reliable bound on what a text paints with this font.
                QVERIFY(x >= 4 && x < 4 + width && y >= 4 && y < 4 + height);
            }
        }
    }
}

// Draws the same text at the same origin twice, once clipped only by the image and once by a small
// rectangle. Inside the rectangle the two must agree pixel for pixel; outside it the second image
// must be untouched. Clipping may therefore neither move nor reshape the glyphs.
void CanvasTest::textIsClippedToItsRectangle()
{
    Surface whole;
    whole.canvas.Brush.setStyle(TBrushStyle::bsClear);
    whole.canvas.Font.setColor(Ink);
    whole.canvas.TextRect(whole.canvas.ClipRect(), 4, 4, u"Mercury");

    // The rectangle begins to the right of and below the text origin (4, 4), so it cuts into the
    // text instead of surrounding it.
    const TRect clip{10, 7, 25, 12};
    Surface clipped;
    clipped.canvas.Brush.setStyle(TBrushStyle::bsClear);
    clipped.canvas.Font.setColor(Ink);
    clipped.canvas.TextRect(clip, 4, 4, u"Mercury");

    int inside = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool inClip =
                x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom;
            const QRgb expected = inClip ? whole.image.pixel(x, y) : rgb(Background);
            QCOMPARE(clipped.image.pixel(x, y), expected);
            // Counts the glyph pixels inside the clip, so that the test cannot succeed by
            // comparing background with background.
            inside += inClip && expected == rgb(Ink);
        }
    }
    QVERIFY(inside > 0);
}

void CanvasTest::textWithSolidBrushFillsItsRectangle()
{
    Surface surface;
    // The style is not set here, so the test also depends on a new canvas starting with a solid
    // brush.
    surface.canvas.Brush.setColor(Fill);
    surface.canvas.Font.setColor(Ink);
    surface.canvas.TextRect(TRect{2, 2, 40, 20}, 3, 3, u"Leo");
    // The rectangle is half-open, 40 - 2 wide and 20 - 2 high, giving 684 pixels. Each must hold
    // either the brush or the font colour, and since the counts cover the whole image, paint
    // spilling outside would raise the total.
    QCOMPARE(surface.count(Fill) + surface.count(Ink), 38 * 18);
    QVERIFY(surface.count(Ink) > 10);
}

// A label with its one-pixel ring must fit inside a 43-pixel box's outline.
void CanvasTest::labelsFitTheirBoxes()
{
    Surface surface;
    for (const TFontStyles style : {TFontStyles(), TFontStyles(TFontStyle::fsItalic)}) {
        surface.canvas.Font.setStyle(style);
        // The braced list compiles only while both tables have the same type.
        for (const auto &names : {SignNames, PlanetNames}) {
            for (const std::string_view name : names) {
                // The ring adds a pixel on each side, hence + 2, and the box outline takes two of
                // the 43 pixels, leaving 41, so a name may be at most 39 wide. The message is read
                // as a C string, so table entries have to be null-terminated, as string literals
                // are.
                QVERIFY2(surface.canvas.TextWidth(toQString(name)) + 2 <= 41, name.data());
                QVERIFY(surface.canvas.TextHeight(toQString(name)) + 2 <= 22);
            }
        }
    }
}

void CanvasTest::farCoordinatesStayInsideTheImage_data()
{
    constexpr int Min = std::numeric_limits<std::int32_t>::min();
    constexpr int Max = std::numeric_limits<std::int32_t>::max();
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("onLine");
    QTest::addColumn<QPoint>("offLine");
    // The distance between the ends is 2^32 - 1, which does not fit in 32 bits, so a line routine
    // that subtracts in int would overflow here.
    QTest::newRow("corner to corner of the range")
        << QPoint(Min, Min) << QPoint(Max, Max) << QPoint(20, 20) << QPoint(20, 30);
    // A two-pixel line at y = 20 covers rows 19 and 20, so row 22 is clear of it. Testing column
    // 63 shows that the line reaches the far edge.
    QTest::newRow("far left to far right")
        << QPoint(Min, 20) << QPoint(Max, 20) << QPoint(63, 20) << QPoint(0, 22);
    // The point (40, 40) lies on the line's extension but beyond its end at (30, 30), so this row
    // catches a line that runs on too far.
    QTest::newRow("from far away into the image")
        << QPoint(Min, Min) << QPoint(30, 30) << QPoint(10, 10) << QPoint(40, 40);
    // Here onLine is itself outside the image, which switches the test to requiring that no ink
    // was painted at all.
    QTest::newRow("wholly outside")
        << QPoint(Max - 10, Max - 10) << QPoint(Max, Max) << QPoint(Max, Max) << QPoint(0, 0);
}

// Lines, rectangles and text at the ends of the 32-bit range are clipped, not wrapped, and
// cost no more than the image is large.
void CanvasTest::farCoordinatesStayInsideTheImage()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QPoint, onLine);
    QFETCH(QPoint, offLine);
    Surface surface;
    TBitmapCanvas &canvas = surface.canvas;
    canvas.Pen.setColor(Ink);
    canvas.Pen.setWidth(2);
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
    const QRect image = surface.image.rect();
    if (image.contains(onLine)) {
        QCOMPARE(surface.image.pixel(onLine), rgb(Ink));
    } else {
        QCOMPARE(surface.count(Ink), 0);
    }
    QCOMPARE(surface.image.pixel(offLine), rgb(Background));

    // A rectangle, its fill and a text at far coordinates paint what they paint at the same
    // coordinates pulled in to just outside the image.
    const auto boxed = [](std::int32_t value, std::int32_t size) {
        // Two pixels beyond the edge is far enough to keep the default pen's border off the image:
        // a left side at -2, or a right side at 64 + 2 whose last column is 65. Coordinates
        // already near the image pass through unchanged.
        return std::clamp(value, -2, size + 2);
    };
    Surface far;
    Surface near;
    const TRect farRect{from.x(), from.y(), to.x(), to.y()};
    const TRect nearRect{boxed(from.x(), 64), boxed(from.y(), 48), boxed(to.x(), 64),
                         boxed(to.y(), 48)};
    for (auto [target, rect] : {std::pair{&far, farRect}, std::pair{&near, nearRect}}) {
        TBitmapCanvas &canvas = target->canvas;
        canvas.Pen.setColor(Ink);
        canvas.Brush.setColor(Fill);
        canvas.Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom);
        canvas.FillRect(rect);
        // The text starts at the exclusive bottom right corner, so its glyphs fall outside the
        // rectangle and only the brush fill can show. At the top of the range, adding the text's
        // width to that origin would overflow 32 bits.
        canvas.TextRect(rect, rect.Right, rect.Bottom, u"Pluto");
    }
    QCOMPARE(far.map(), near.map());
    // Only the corner-to-corner row meets this condition. FillRect covers the border Rectangle
    // drew, so the entire image must end up in the brush colour; this keeps two equally empty
    // images from passing.
    if (farRect.Left < 0 && farRect.Top < 0 && farRect.Right > 64 && farRect.Bottom > 48) {
        QCOMPARE(far.count(Fill), 64 * 48);
    }
}

void CanvasTest::edgeOfTheImageOnlyClips_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("text"); // drawn at `from` instead of a line, when given
    QTest::newRow("steep line out through the top") << QPoint(20, 30) << QPoint(28, -40) << "";
    QTest::newRow("steep line out through the bottom") << QPoint(40, 10) << QPoint(25, 90) << "";
    QTest::newRow("shallow line out through the left") << QPoint(30, 20) << QPoint(-50, 40) << "";
    QTest::newRow("shallow line out through the right") << QPoint(10, 40) << QPoint(120, 5) << "";
    // At x = 0 the two-pixel band covers columns -1 and 0, so the edge cuts the band lengthwise as
    // well as at its ends.
    QTest::newRow("steep line along the left edge") << QPoint(0, -5) << QPoint(1, 60) << "";
    QTest::newRow("shallow line along the bottom edge") << QPoint(-5, 47) << QPoint(70, 46) << "";
    // The line satisfies x + y = 10, so it cuts off the top left corner, entering and leaving the
    // image through two different sides.
    QTest::newRow("line crossing a corner") << QPoint(-20, 30) << QPoint(30, -20) << "";
    QTest::newRow("text across the left edge") << QPoint(-6, 10) << QPoint() << "Aquarius";
    QTest::newRow("text across the bottom edge") << QPoint(20, 42) << QPoint() << "Jupiter";
    QTest::newRow("text across the top right corner") << QPoint(50, -4) << QPoint() << "Mercury";
}

// Whatever crosses the edge of the image paints, on the image, exactly what it paints when
// the image is large enough to hold all of it: the edge clips, and changes nothing else.
void CanvasTest::edgeOfTheImageOnlyClips()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QString, text);
    // The margin must exceed the furthest overshoot in the data. Lines there reach from -50 to 120
    // across and from -40 to 90 down; shifted by 100 they stay within the 264 x 248 image. A new
    // row that goes further needs a larger margin.
    const QPoint margin(100, 100);
    Surface small;
    Surface large(64 + 2 * margin.x(), 48 + 2 * margin.y());
    // The shift is a whole number of pixels, so it leaves slopes and rounding alone and the two
    // drawings can be compared exactly.
    for (const auto &[surface, shift] : {std::pair{&small, QPoint()}, std::pair{&large, margin}}) {
        TBitmapCanvas &canvas = surface->canvas;
        const QPoint start = from + shift;
        const QPoint end = to + shift;
        if (text.isEmpty()) {
            canvas.Pen.setColor(Ink);
            canvas.Pen.setWidth(2);
            canvas.MoveTo(start.x(), start.y());
            canvas.LineTo(end.x(), end.y());
        } else {
            canvas.Brush.setStyle(TBrushStyle::bsClear);
            canvas.Font.setColor(Ink);
            canvas.TextRect(canvas.ClipRect(), start.x(), start.y(), text);
        }
    }
    // Guards against a row whose drawing misses the small image, where the comparison would prove
    // nothing.
    QVERIFY(small.count(Ink) > 0);
    QCOMPARE(small.image, large.image.copy(QRect(margin, small.image.size())));
}

void CanvasTest::outlinedRectangles_data()
{
    QTest::addColumn<QRect>("corners"); // x1, y1 as the top left; x2, y2 as right and bottom
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<bool>("solidBrush");
    // QRect built from two points returns exactly those values from right() and bottom(), but its
    // width() is one more than x2 - x1. Here it only carries four numbers, so read it through
    // left(), top(), right() and bottom().
    const auto corners = [](int x1, int y1, int x2, int y2) {
        return QRect(QPoint(x1, y1), QPoint(x2, y2));
    };
    QTest::newRow("inside, pen 1") << corners(3, 4, 50, 30) << 1 << true;
    QTest::newRow("inside, pen 2") << corners(3, 4, 50, 30) << 2 << true;
    QTest::newRow("inside, pen 3, clear brush") << corners(3, 4, 50, 30) << 3 << false;
    // Columns 3 to 6 are four wide: one side takes 3 and 4, the other 5 and 6, leaving none for
    // the brush.
    QTest::newRow("pens meet in the middle") << corners(3, 4, 7, 30) << 2 << true;
    // Three columns and two rows are less than two pen widths, so the sides share pixels and must
    // still not paint beyond the rectangle.
    QTest::newRow("pens overlap") << corners(3, 4, 6, 6) << 2 << true;
    QTest::newRow("across the left edge") << corners(-5, 4, 20, 30) << 2 << true;
    QTest::newRow("across the bottom right corner") << corners(40, 30, 70, 60) << 1 << true;
    // The pen's outer pixel falls off the image on every side and the inner one lands on column 0,
    // column 63, row 0 and row 47, so a one-pixel frame must remain visible.
    QTest::newRow("the whole image and more") << corners(-1, -1, 65, 49) << 2 << true;
}

// Pen pixels within the pen's width of each side, brush pixels inside them, nothing outside;
// however the rectangle lies on the image.
void CanvasTest::outlinedRectangles()
{
    QFETCH(QRect, corners);
    QFETCH(int, penWidth);
    QFETCH(bool, solidBrush);
    const int x1 = corners.left();
    const int y1 = corners.top();
    const int x2 = corners.right();
    const int y2 = corners.bottom();
    Surface surface;
    TBitmapCanvas &canvas = surface.canvas;
    canvas.Pen.setColor(Ink);
    canvas.Pen.setWidth(penWidth);
    canvas.Brush.setColor(Fill);
    canvas.Brush.setStyle(solidBrush ? TBrushStyle::bsSolid : TBrushStyle::bsClear);
    canvas.Rectangle(x1, y1, x2, y2);
    for (int y = 0; y < surface.image.height(); ++y) {
        for (int x = 0; x < surface.image.width(); ++x) {
            const bool inside = x >= x1 && x < x2 && y >= y1 && y < y2;
            // The pen grows inwards from the sides: from 3 to 50 with a width of 2 it covers
            // columns 3, 4, 48 and 49. This is also true of pixels beyond the sides, which is why
            // the choice below tests inside first.
            const bool onPen =
                x < x1 + penWidth || x >= x2 - penWidth || y < y1 + penWidth || y >= y2 - penWidth;
            const TColor expected = !inside      ? Background
                                    : onPen      ? Ink
                                    : solidBrush ? Fill
                                                 : Background;
            QVERIFY2(surface.image.pixel(x, y) == rgb(expected),
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
}

// Every line, in every direction and of every pen width, paints at each step along its longer
// axis the band whose centre is the exact offset rounded to nearest, halves toward the larger
// coordinate, and nothing else.
void CanvasTest::linesRoundHalvesUpward()
{
    // A fixed seed repeats the same lines on each run of one build. Another standard library may
    // turn the same engine output into different numbers, so the failure message prints the line
    // itself.
    std::mt19937 random(2718);
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int line = 0; line < 400; ++line) {
        // The end points range 20 pixels past each side of the 64 x 48 image, mixing lines that
        // are inside, clipped and wholly outside.
        const QPoint from(between(-20, 84), between(-20, 68));
        const QPoint to(between(-20, 84), between(-20, 68));
        const int width = between(1, 4);
        Surface surface;
        surface.canvas.Pen.setWidth(width);
        surface.canvas.Pen.setColor(Ink);
        surface.canvas.MoveTo(from.x(), from.y());
        surface.canvas.LineTo(to.x(), to.y());

        QImage expected(surface.image.size(), QImage::Format_RGB32);
        expected.fill(rgb(Background));
        const int dx = to.x() - from.x();
        const int dy = to.y() - from.y();
        const bool steep = std::abs(dy) > std::abs(dx);
        const int length = std::max(std::abs(dx), std::abs(dy));
        for (int t = 0; t <= length; ++t) {
            // Steps from the start towards the end, so the sign follows the direction of travel.
            // Both ends are included, and a line of length 0 makes a single pass.
            const int major = (steep ? from.y() : from.x()) +
                              (length == 0 ? 0 : t * ((steep ? dy : dx) < 0 ? -1 : 1));
            const int minorDelta = steep ? dx : dy;
            // floor(minorDelta * t / length + 1/2), exactly.
            const int rounded =
                length == 0 ? 0
                            : static_cast<int>(
                                  std::floor((2.0 * minorDelta * t + length) / (2.0 * length)));
            const int minor = (steep ? from.x() : from.y()) + rounded;
            // An even width puts its extra pixel on the side of the smaller coordinate: width 2
            // covers -1 and 0, width 3 covers -1 to 1, and width 4 covers -2 to 1.
            for (int k = -(width / 2); k < width - width / 2; ++k) {
                const QPoint pixel = steep ? QPoint(minor + k, major) : QPoint(major, minor + k);
                if (expected.rect().contains(pixel)) {
                    expected.setPixel(pixel, rgb(Ink));
                }
            }
            // For a zero-length line the loop above has painted only a band one pixel thick, so
            // the rest of the square is added here.
            if (length == 0) {
                // A dot is a square of the pen's width.
                for (int y = -(width / 2); y < width - width / 2; ++y) {
                    for (int x = -(width / 2); x < width - width / 2; ++x) {
                        if (expected.rect().contains(from + QPoint(x, y))) {
                            expected.setPixel(from + QPoint(x, y), rgb(Ink));
                        }
                    }
                }
            }
        }
        QVERIFY2(surface.image == expected,
                 qPrintable(QStringLiteral("line (%1, %2) to (%3, %4), width %5")
                                .arg(from.x())
                                .arg(from.y())
                                .arg(to.x())
                                .arg(to.y())
                                .arg(width)));
    }
}

// In contrast to outlinedRectangles_data, these rectangles are given as x, y, width and height;
// the box spans columns 10 to 52 and rows 10 to 33.
void CanvasTest::textOutlineIsNineTexts_data()
{
    QTest::addColumn<QRect>("clip");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("solidBrush");
    const QRect box(10, 10, 43, 24);
    QTest::newRow("inside its box") << box << QPoint(13, 15) << 1 << false;
    QTest::newRow("inside its box, solid brush") << box << QPoint(13, 15) << 1 << true;
    // The ring's left part would start at x = 9, one column outside the box, and must be cut off
    // there.
    QTest::newRow("touching the box's left side") << box << QPoint(10, 15) << 1 << false;
    QTest::newRow("across the box's right side") << box << QPoint(30, 15) << 1 << false;
    QTest::newRow("across the box's top") << box << QPoint(13, 6) << 1 << false;
    QTest::newRow("across the image's left edge")
        << QRect(0, 0, 64, 48) << QPoint(-3, 20) << 1 << false;
    QTest::newRow("across the image's bottom edge")
        << QRect(0, 0, 64, 48) << QPoint(20, 40) << 1 << false;
    QTest::newRow("off the image") << QRect(0, 0, 64, 48) << QPoint(70, 20) << 1 << false;
    QTest::newRow("double density, inside") << box << QPoint(13, 15) << 2 << false;
    QTest::newRow("double density, across the box's bottom") << box << QPoint(13, 24) << 2 << false;
}

// The outline paints exactly what TextRect paints at each of the nine positions around and
// including the origin.
void CanvasTest::textOutlineIsNineTexts()
{
    QFETCH(QRect, clip);
    QFETCH(QPoint, origin);
    QFETCH(int, scale);
    QFETCH(bool, solidBrush);
    // QRect's right() and bottom() are the last pixels inside, whereas TRect's are exclusive,
    // hence + 1: the box becomes {10, 10, 53, 34}.
    const TRect rect{clip.left(), clip.top(), clip.right() + 1, clip.bottom() + 1};
    for (const char *label : {"Aquarius", "Jupiter", "Sagitt."}) {
        for (const TFontStyles style : {TFontStyles(), TFontStyles(TFontStyle::fsItalic)}) {
            // Only the image grows with the scale; the rectangle and the origin stay as they are,
            // so at scale 2 the nine positions are still one canvas unit apart.
            QImage outlined(64 * scale, 48 * scale, QImage::Format_RGB32);
            // The copy shares its pixels with the original until one is written to. The fills
            // below separate the two before a canvas is attached to either.
            QImage nine = outlined;
            outlined.fill(rgb(Background));
            nine.fill(rgb(Background));
            TBitmapCanvas outlining(outlined, uiFont(), systemColors(), scale);
            TBitmapCanvas repeating(nine, uiFont(), systemColors(), scale);
            for (TBitmapCanvas *canvas : {&outlining, &repeating}) {
                canvas->Brush.setColor(Fill);
                canvas->Brush.setStyle(solidBrush ? TBrushStyle::bsSolid : TBrushStyle::bsClear);
                canvas->Font.setColor(Ink);
                canvas->Font.setStyle(style);
            }
            outlining.TextOutline(rect, origin.x(), origin.y(), QString::fromUtf8(label));
            if (solidBrush) {
                // Each of the nine fills the rectangle again, so only the last text survives.
                repeating.FillRect(rect);
                repeating.Brush.setStyle(TBrushStyle::bsClear);
                // The loop below runs dy inside dx and so ends at (+1, +1), which makes that the
                // text left over when each call refills the rectangle.
                repeating.TextRect(rect, origin.x() + 1, origin.y() + 1, QString::fromUtf8(label));
            } else {
                // With a clear brush the texts only add pixels of one colour, so the result is
                // their union and the order of the nine does not matter.
                for (int dx = -1; dx <= 1; ++dx) {
                    for (int dy = -1; dy <= 1; ++dy) {
                        repeating.TextRect(rect, origin.x() + dx, origin.y() + dy,
                                           QString::fromUtf8(label));
                    }
                }
            }
            QVERIFY2(outlined == nine, label);
        }
    }
}

QTEST_MAIN(CanvasTest)
#include "tst_canvas.moc"
