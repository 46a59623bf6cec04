// The labelled box and the whole chart on rectangles no window would give them: empty,
// inverted, one pixel, far larger than any screen, at the ends of the 32-bit range; with every
// ray set and with labels far wider and taller than their box. Each call either draws or raises
// the checked-arithmetic error, and never paints outside its box or outside the bitmap.
#include "drawing/Drawing.h"
#include "platform/canvas/BitmapCanvas.h"
#include "platform/widgets/colours/SystemColors.h"
#include "tables/AstroTables.h"
#include "tests/support/GuardedBitmap.h"
#include "tests/support/TestSupport.h"
#include "ui/Fonts.h"

#include <QImage>
#include <QTest>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using test::rgb;

namespace {

constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr TColor Background = 0x406080; // neither white nor any table colour

// The guarded bitmap with a canvas on it, as the chart hands it to a box.
class BoxBitmap {
public:
    BoxBitmap(int width, int height, double scale)
        : m_bitmap(width, height, 16)
        , m_canvas(m_bitmap.image(), uiFont(), systemColors(), scale)
    {
    }

    TBitmapCanvas &canvas() { return m_canvas; }
    const QImage &image() const { return m_bitmap.image(); }
    QString guardDamage() const { return m_bitmap.guardDamage(); }

    // Background everywhere, and the canvas as the chart hands it to a box.
    void reset()
    {
        m_bitmap.reset(rgb(Background));
        m_canvas.Brush.setStyle(TBrushStyle::bsClear);
        m_canvas.Brush.setStyle(TBrushStyle::bsSolid);
        m_canvas.Pen.setWidth(1);
        m_canvas.Font.setStyle({});
    }

    // The first pixel outside `allowed` (device pixels) that is no longer the background.
    QString paintOutside(const QRect &allowed) const
    {
        const QImage &image = m_bitmap.image();
        const QRgb background = rgb(Background);
        for (int y = 0; y < image.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            const bool rowAllowed = y >= allowed.top() && y <= allowed.bottom();
            for (int x = 0; x < image.width(); ++x) {
                const bool inside = rowAllowed && x >= allowed.left() && x <= allowed.right();
                if (!inside && row[x] != background) {
                    return QStringLiteral("painted at (%1, %2), outside the box").arg(x).arg(y);
                }
            }
        }
        return {};
    }

private:
    test::GuardedBitmap m_bitmap;
    TBitmapCanvas m_canvas;
};

enum class Outcome { Draws, Raises, Either };

// Runs the drawing and says what it did: drew, raised the checked-arithmetic error, or
// something else, which is always wrong.
template <typename Draw> QString run(Draw draw, Outcome expected)
{
    bool raised = false;
    try {
        draw();
    } catch (const std::overflow_error &) {
        raised = true;
    } catch (const std::out_of_range &) {
        raised = true;
    } catch (const std::exception &error) {
        return QStringLiteral("threw something else: ") + QLatin1String(error.what());
    }
    if (expected == Outcome::Draws && raised) {
        return QStringLiteral("raised where it should draw");
    }
    if (expected == Outcome::Raises && !raised) {
        return QStringLiteral("drew where it should raise");
    }
    return {};
}

// The device pixels of a canvas rectangle, as far as they can lie on a bitmap at all.
QRect devicePixels(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                   int scale)
{
    const auto clamp = [scale](std::int64_t value) {
        return static_cast<int>(std::clamp<std::int64_t>(value * scale, -1, 1 << 20));
    };
    return QRect(QPoint(clamp(left), clamp(top)), QPoint(clamp(right) - 1, clamp(bottom) - 1));
}

std::string longLabel()
{
    std::string label;
    while (label.size() < 2000) {
        label += "Sagittarius Capricorn Aquarius ";
    }
    return label;
}

// Letters under towers of combining marks, whose ink reaches far above and below the cell.
std::string toweringLabel()
{
    std::string label;
    for (const char letter : std::string("Pluto")) {
        label += letter;
        for (int mark = 0; mark < 40; ++mark) {
            label += mark % 2 == 0 ? "\xCC\x8D" : "\xCC\xA9"; // U+030D above, U+0329 below
        }
    }
    return label;
}

const std::vector<std::string> &labels()
{
    static const std::vector<std::string> all{"", "Aries", longLabel(), toweringLabel(),
                                              "\xFF\xFE broken UTF-8 \xC3"};
    return all;
}

QString describe(const TRect &rect)
{
    return QStringLiteral("(%1, %2, %3, %4)")
        .arg(rect.Left)
        .arg(rect.Top)
        .arg(rect.Right)
        .arg(rect.Bottom);
}

} // namespace

Q_DECLARE_METATYPE(TRect)
Q_DECLARE_METATYPE(Outcome)

class HostileGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installUiFont(); }

    void labelledBox_data();
    void labelledBox();
    void boxAsLargeAsTheRangeShowsItsFirstStripe();
    void chart_data();
    void chart();
};

void HostileGeometryTest::labelledBox_data()
{
    QTest::addColumn<TRect>("rect");
    QTest::addColumn<Outcome>("outcome");
    // Whether the box can show anything on a 64 x 48 bitmap.
    QTest::addColumn<bool>("visible");

    QTest::newRow("empty") << TRect{0, 0, 0, 0} << Outcome::Draws << false;
    QTest::newRow("no height") << TRect{10, 10, 30, 10} << Outcome::Draws << false;
    QTest::newRow("inverted") << TRect{40, 30, 10, 5} << Outcome::Draws << false;
    QTest::newRow("one pixel") << TRect{5, 5, 6, 6} << Outcome::Draws << true;
    QTest::newRow("label far taller") << TRect{0, 20, 64, 22} << Outcome::Draws << true;
    QTest::newRow("label far wider") << TRect{30, 0, 32, 48} << Outcome::Draws << true;
    QTest::newRow("partly off the bitmap") << TRect{-20, -7, 25, 17} << Outcome::Draws << true;
    QTest::newRow("larger than the bitmap")
        << TRect{-1000, -1000, 1000, 1000} << Outcome::Draws << true;
    QTest::newRow("far larger than any screen")
        << TRect{-100000000, -100000000, 100000000, 100000000} << Outcome::Draws << true;
    QTest::newRow("zero to the top of the range")
        << TRect{0, 0, Max, Max} << Outcome::Draws << true;
    QTest::newRow("at the top of the range")
        << TRect{Max - 10, Max - 10, Max, Max} << Outcome::Draws << false;
    QTest::newRow("one wider than the range") << TRect{-1, -1, Max, Max} << Outcome::Raises << true;
    QTest::newRow("the whole range") << TRect{Min, Min, Max, Max} << Outcome::Raises << true;
    QTest::newRow("inverted across the range")
        << TRect{Max, Max, Min, Min} << Outcome::Raises << false;
    // Near the bottom of the range the label's centring and ring step below it for some
    // labels and ray sets and not for others.
    QTest::newRow("at the bottom of the range")
        << TRect{Min, Min, Min + 10, Min + 10} << Outcome::Either << false;
    QTest::newRow("empty at the bottom of the range")
        << TRect{Min, Min, Min, Min} << Outcome::Either << false;
    QTest::newRow("inverted from the top of the range")
        << TRect{Max, 0, 0, 10} << Outcome::Either << false;
}

// Every ray set 0..255 with every label, at canvas scales 1 and 2. Each stripe after the first
// starts one column left of its rounded boundary, so in a box narrower than its ray count a
// stripe that rounds to no width reaches the column left of the box; nothing goes further.
void HostileGeometryTest::labelledBox()
{
    QFETCH(TRect, rect);
    QFETCH(Outcome, outcome);
    QFETCH(bool, visible);

    for (const int scale : {1, 2}) {
        BoxBitmap bitmap(64, 48, scale);
        for (const std::string &label : labels()) {
            for (int rays = 0; rays <= 255; ++rays) {
                const bool stripes = CountRays(static_cast<TRaySet>(rays)) > 1;
                const QRect allowed =
                    visible ? devicePixels(std::int64_t{rect.Left} - (stripes ? 1 : 0), rect.Top,
                                           rect.Right, rect.Bottom, scale)
                            : QRect();
                bitmap.reset();
                const QString where = QStringLiteral(" for %1 at scale %2, rays %3, label of %4 "
                                                     "bytes")
                                          .arg(describe(rect))
                                          .arg(scale)
                                          .arg(rays)
                                          .arg(label.size());
                const QString problem = run(
                    [&] {
                        DrawLabelledBox(bitmap.canvas(), rect, QString::fromStdString(label),
                                        static_cast<TRaySet>(rays));
                    },
                    outcome);
                QVERIFY2(problem.isEmpty(), qPrintable(problem + where));
                const QString damage = bitmap.guardDamage();
                QVERIFY2(damage.isEmpty(), qPrintable(damage + where));
                const QString outside = bitmap.paintOutside(allowed);
                QVERIFY2(outside.isEmpty(), qPrintable(outside + where));
            }
        }
    }
}

// A box from (0, 0) to the top of the range puts the whole bitmap inside its first stripe,
// which covers the outline's top row and left column; without rays the outline shows there and
// the white inside everywhere else.
void HostileGeometryTest::boxAsLargeAsTheRangeShowsItsFirstStripe()
{
    BoxBitmap bitmap(64, 48, 1);
    for (int rays = 0; rays <= 255; ++rays) {
        bitmap.reset();
        DrawLabelledBox(bitmap.canvas(), TRect{0, 0, Max, Max}, u"Aries",
                        static_cast<TRaySet>(rays));
        const int first = std::countr_zero(static_cast<unsigned>(rays));
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 64; ++x) {
                const QRgb expected = first < static_cast<int>(RayCount)
                                          ? rgb(RayColors.at(static_cast<std::size_t>(first)))
                                      : x == 0 || y == 0 ? rgb(clWindowText)
                                                         : rgb(clWhite);
                QVERIFY2(bitmap.image().pixel(x, y) == expected,
                         qPrintable(QStringLiteral("rays %1: pixel (%2, %3) is #%4, not #%5")
                                        .arg(rays)
                                        .arg(x)
                                        .arg(y)
                                        .arg(bitmap.image().pixel(x, y), 8, 16, QLatin1Char('0'))
                                        .arg(expected, 8, 16, QLatin1Char('0'))));
            }
        }
    }
}

void HostileGeometryTest::chart_data()
{
    QTest::addColumn<TRect>("rect");
    QTest::addColumn<Outcome>("outcome");

    QTest::newRow("empty") << TRect{0, 0, 0, 0} << Outcome::Draws;
    QTest::newRow("inverted") << TRect{600, 240, 0, 0} << Outcome::Draws;
    QTest::newRow("one pixel") << TRect{3, 3, 4, 4} << Outcome::Draws;
    QTest::newRow("the bitmap") << TRect{0, 0, 160, 120} << Outcome::Draws;
    QTest::newRow("the design size off the bitmap")
        << TRect{-300, -100, 307, 148} << Outcome::Draws;
    QTest::newRow("far larger than any screen")
        << TRect{-50000, -50000, 50000, 50000} << Outcome::Draws;
    QTest::newRow("as wide as the range allows") << TRect{0, 0, Max, 1000} << Outcome::Draws;
    QTest::newRow("at the top of the range")
        << TRect{Max - 1000, Max - 1000, Max, Max} << Outcome::Draws;
    QTest::newRow("at the bottom of the range")
        << TRect{Min, Min, Min + 1000, Min + 1000} << Outcome::Draws;
    QTest::newRow("too tall for the planet row") << TRect{0, 0, 100, Max} << Outcome::Raises;
    QTest::newRow("the whole range") << TRect{Min, Min, Max, Max} << Outcome::Raises;
    QTest::newRow("inverted across the range") << TRect{Max, Max, Min, Min} << Outcome::Raises;
    // With boxes one pixel wide, the first decanate line starts left of the range's bottom.
    QTest::newRow("narrow at the bottom of the range")
        << TRect{Min, 0, Min + 14, 100} << Outcome::Either;
}

// Nothing, the start-up choice and every tick at once, at device pixel ratios 1, 1.5 and 2.
void HostileGeometryTest::chart()
{
    QFETCH(TRect, rect);
    QFETCH(Outcome, outcome);

    ChartSelection everything;
    everything.SignSelected.fill(true);
    everything.PlanetSelected.fill(true);
    everything.RulershipSelected.fill(true);
    everything.DecanateSystemSelected.fill(true);
    ChartSelection startUp = everything;
    startUp.RulershipSelected = {false, false, true, true, true};
    startUp.DecanateSystemSelected.fill(false);
    const std::array<std::pair<const char *, ChartSelection>, 3> selections{
        {{"nothing", ChartSelection{}}, {"start-up", startUp}, {"everything", everything}}};

    for (const double scale : {1.0, 1.5, 2.0}) {
        BoxBitmap bitmap(160, 120, scale);
        for (const auto &[name, selection] : selections) {
            bitmap.reset();
            const QString where = QStringLiteral(" for %1 at scale %2 with %3 ticked")
                                      .arg(describe(rect))
                                      .arg(scale)
                                      .arg(QLatin1String(name));
            const QString problem =
                run([&] { DrawRulershipChart(bitmap.canvas(), rect, selection); }, outcome);
            QVERIFY2(problem.isEmpty(), qPrintable(problem + where));
            const QString damage = bitmap.guardDamage();
            QVERIFY2(damage.isEmpty(), qPrintable(damage + where));
        }
    }
}

QTEST_MAIN(HostileGeometryTest)
#include "tst_hostilegeometry.moc"
