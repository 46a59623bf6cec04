#include "platform/canvas/LineWalk.h"

#include "platform/canvas/RowFill.h"

#include <cmath>
#include <limits>
#include <span>

namespace {

// ISO C++ has no 128-bit integer; GCC and Clang do, and a line's slope needs it when its end
// points lie far outside the image.
__extension__ using Int128 = __int128;

struct FloorDivision {
    std::int64_t quotient;
    std::int64_t remainder; // 0 <= remainder < divisor
};

// Rounds toward minus infinity; the quotient must fit 64 bits, and the divisor is positive.
FloorDivision floorDivision(Int128 dividend, std::int64_t divisor)
{
    // On the image the dividend fits 64 bits, and a 64-bit division is a few times quicker.
    if (dividend >= std::numeric_limits<std::int64_t>::min() &&
        dividend <= std::numeric_limits<std::int64_t>::max()) {
        const auto narrow = static_cast<std::int64_t>(dividend);
        const std::int64_t quotient = narrow / divisor;
        const std::int64_t remainder = narrow % divisor;
        return remainder < 0 ? FloorDivision{quotient - 1, remainder + divisor}
                             : FloorDivision{quotient, remainder};
    }
    Int128 quotient = dividend / divisor;
    Int128 remainder = dividend % divisor;
    if (remainder < 0) {
        --quotient;
        remainder += divisor;
    }
    return {static_cast<std::int64_t>(quotient), static_cast<std::int64_t>(remainder)};
}

// A line's bands on the image, one per step along the major axis.
struct BandWalk {
    QRgb *pixels;
    std::int64_t band;  // the first band's pixel at minor coordinate `minor`
    std::int64_t minor; // the first band's lowest minor coordinate, kept when Clipped
    std::int64_t steps;
    std::int64_t majorStep;  // from one band to the next, in pixels of memory
    std::int64_t minorPitch; // from one pixel of a band to the next
    std::int64_t width;
    std::int64_t minorExtent; // the image's size across the bands
    std::int64_t rest;        // the remainder of the minor offset, 0 <= rest < divisor
    std::int64_t increment;
    std::int64_t divisor;
};

// Paints one band. Width is the band's width when fixed at compile time, 0 when not; Clipped
// keeps it to the image, for lines whose end bands do not both lie on it.
template <int Width, bool Clipped>
[[gnu::always_inline]] inline void paintBand(const BandWalk &walk, QRgb pixel)
{
    const std::int64_t width = Width > 0 ? Width : walk.width;
    std::int64_t from = 0;
    std::int64_t to = width;
    if constexpr (Clipped) {
        from = std::max<std::int64_t>(-walk.minor, 0);
        to = std::min(width, walk.minorExtent - walk.minor);
    }
    for (std::int64_t k = from; k < to; ++k) {
        walk.pixels[walk.band + k * walk.minorPitch] = pixel;
    }
}

// Moves to the next band. The band moves one pixel across whenever the remainder passes the
// divisor; which way it moves is known beforehand, so each step needs one comparison, a branch
// that predicts well since a line's steps repeat a short pattern.
template <bool Rising, bool Clipped> [[gnu::always_inline]] inline void moveBand(BandWalk &walk)
{
    walk.band += walk.majorStep;
    walk.rest += walk.increment;
    if constexpr (Rising) {
        const bool carry = walk.rest >= walk.divisor;
        walk.rest -= carry ? walk.divisor : 0;
        walk.band += carry ? walk.minorPitch : 0;
        if constexpr (Clipped) {
            walk.minor += carry ? 1 : 0;
        }
    } else {
        const bool borrow = walk.rest < 0;
        walk.rest += borrow ? walk.divisor : 0;
        walk.band -= borrow ? walk.minorPitch : 0;
        if constexpr (Clipped) {
            walk.minor -= borrow ? 1 : 0;
        }
    }
}

// Paints one band and moves to the next. Inlined into the walk: a call per step would cost
// more than the step.
template <bool Rising, int Width, bool Clipped>
[[gnu::always_inline]] inline void stepBand(BandWalk &walk, QRgb pixel)
{
    paintBand<Width, Clipped>(walk, pixel);
    moveBand<Rising, Clipped>(walk);
}

// Two steps a turn, halving the loop's own work.
template <bool Rising, int Width, bool Clipped> void walkBands(BandWalk walk, QRgb pixel)
{
    for (std::int64_t t = walk.steps / 2; t > 0; --t) {
        stepBand<Rising, Width, Clipped>(walk, pixel);
        stepBand<Rising, Width, Clipped>(walk, pixel);
    }
    if (walk.steps % 2 != 0) {
        stepBand<Rising, Width, Clipped>(walk, pixel);
    }
}

// Either way across.
template <int Width, bool Clipped> void walkLine(const BandWalk &walk, QRgb pixel)
{
    if (walk.increment >= 0) {
        walkBands<true, Width, Clipped>(walk, pixel);
    } else {
        walkBands<false, Width, Clipped>(walk, pixel);
    }
}

// The fast path of a 2-pixel pen, the thinnest thick one: 2 device pixels wide at ratio 1,
// 3 at 1.25 and 1.5, 4 at 1.75 and 2. At these widths the band is unrolled at compile time.
void walkUnclipped(const BandWalk &walk, QRgb pixel)
{
    switch (walk.width) {
    case 2:
        walkLine<2, false>(walk, pixel);
        break;
    case 3:
        walkLine<3, false>(walk, pixel);
        break;
    case 4:
        walkLine<4, false>(walk, pixel);
        break;
    default:
        walkLine<0, false>(walk, pixel);
    }
}

// Which steps of a line fall in its dashes: a step is drawn when the middle of its pixel, measured
// along the line from its start, lies in a drawn run. A line that runs towards lower coordinates
// meets its pixels' middles half a pixel before their own coordinate, one that runs the other way
// half a pixel after it: the places a renderer that strokes the exact line cuts its dashes at.
// Moved on one step at a time; the next place where the pattern turns is worked out only when a
// step reaches it.
class DashCursor {
public:
    DashCursor(std::span<const double> runs, double stepLength, std::int64_t firstStep,
               bool backwards)
        : m_runs(runs)
        , m_stepLength(stepLength)
        , m_stepsPerPixel(1 / stepLength)
        , m_middle(backwards ? -0.5 : 0.5)
        , m_step(firstStep)
    {
        for (const double run : runs) {
            m_period += run;
        }
        // The start point's own pixel, whose middle a backwards line meets before it starts,
        // lies in the first run, as the solid line paints both end points.
        const double at = std::max(0.0, middleOf(firstStep));
        const double periods = std::floor(at / m_period);
        m_start = periods * m_period;
        double offset = at - m_start;
        while (m_run + 1 < runs.size() && offset >= runs[m_run]) {
            offset -= runs[m_run];
            m_end += runs[m_run];
            ++m_run;
        }
        m_end += runs[m_run];
        // An odd number of runs alternates from one period to the next, as in SVG.
        const bool oddPeriod = std::fmod(periods, 2.0) != 0 && runs.size() % 2 != 0;
        m_drawn = (m_run % 2 == 0) != oddPeriod;
        m_turn = stepAt(m_start + m_end);
    }

    // Whether the current step is drawn; then moves to the next.
    bool next()
    {
        const bool drawn = m_drawn;
        if (++m_step >= m_turn) {
            turn();
        }
        return drawn;
    }

private:
    double middleOf(std::int64_t step) const
    {
        return (static_cast<double>(step) + m_middle) * m_stepLength;
    }
    // The first step whose middle lies at `position` or beyond: the quotient rounded up, which
    // truncation toward zero gives for a negative one and one less for a positive fraction.
    // std::ceil would be a call of the C library at every turn of the pattern.
    std::int64_t stepAt(double position) const
    {
        const double steps = position * m_stepsPerPixel - m_middle;
        const auto truncated = static_cast<std::int64_t>(steps);
        return truncated + (steps > static_cast<double>(truncated) ? 1 : 0);
    }
    // A run shorter than a step may be passed over whole.
    void turn()
    {
        while (m_step >= m_turn) {
            m_drawn = !m_drawn;
            if (++m_run == m_runs.size()) {
                m_run = 0;
                m_start += m_period;
                m_end = 0;
            }
            m_end += m_runs[m_run];
            m_turn = stepAt(m_start + m_end);
        }
    }

    std::span<const double> m_runs;
    double m_stepLength;
    double m_stepsPerPixel;
    double m_middle;
    double m_period = 0;
    std::int64_t m_step;
    // The period the current step lies in starts at m_start; its current run ends m_end on.
    double m_start = 0;
    double m_end = 0;
    std::size_t m_run = 0;
    bool m_drawn = true;
    std::int64_t m_turn = 0;
};

template <bool Rising, int Width, bool Clipped>
void walkDashedBands(BandWalk walk, QRgb pixel, DashCursor dashes)
{
    for (std::int64_t t = walk.steps; t > 0; --t) {
        if (dashes.next()) {
            paintBand<Width, Clipped>(walk, pixel);
        }
        moveBand<Rising, Clipped>(walk);
    }
}

template <int Width, bool Clipped>
void walkDashedLine(const BandWalk &walk, QRgb pixel, const DashCursor &dashes)
{
    if (walk.increment >= 0) {
        walkDashedBands<true, Width, Clipped>(walk, pixel, dashes);
    } else {
        walkDashedBands<false, Width, Clipped>(walk, pixel, dashes);
    }
}

// The chart's pens, unrolled as the solid line's are.
template <bool Clipped> void walkDashed(const BandWalk &walk, QRgb pixel, const DashCursor &dashes)
{
    switch (walk.width) {
    case 2:
        walkDashedLine<2, Clipped>(walk, pixel, dashes);
        break;
    case 3:
        walkDashedLine<3, Clipped>(walk, pixel, dashes);
        break;
    case 4:
        walkDashedLine<4, Clipped>(walk, pixel, dashes);
        break;
    default:
        walkDashedLine<0, Clipped>(walk, pixel, dashes);
    }
}

// A line, solid when `runs` is empty.
void paintLineIn(const PixelRows &image, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                 std::int64_t y1, std::int64_t width, QRgb pixel, std::span<const double> runs)
{
    const std::int64_t lo = -(width / 2);
    const std::int64_t hi = lo + width; // exclusive
    const std::int64_t dx = x1 - x0;
    const std::int64_t dy = y1 - y0;
    const bool steep = (dy < 0 ? -dy : dy) > (dx < 0 ? -dx : dx);

    const std::int64_t major0 = steep ? y0 : x0;
    const std::int64_t minor0 = steep ? x0 : y0;
    const std::int64_t dMajor = steep ? dy : dx;
    const std::int64_t dMinor = steep ? dx : dy;
    const std::int64_t length = dMajor < 0 ? -dMajor : dMajor;
    if (length == 0) {
        fillRect(image, {x0 + lo, y0 + lo, x0 + hi, y0 + hi}, pixel);
        return;
    }
    const std::int64_t step = dMajor < 0 ? -1 : 1;
    const std::int64_t majorExtent = steep ? image.height : image.width;
    const std::int64_t minorExtent = steep ? image.width : image.height;

    // Steps t whose major coordinate major0 + step * t lies on the image.
    std::int64_t first = 0;
    std::int64_t last = length;
    if (step > 0) {
        first = std::max(first, -major0);
        last = std::min(last, majorExtent - 1 - major0);
    } else {
        first = std::max(first, major0 - (majorExtent - 1));
        last = std::min(last, major0);
    }
    if (first > last) {
        return;
    }

    // The minor offset at step t is dMinor * t / length rounded to nearest, halves upward:
    // floor((2 * dMinor * t + length) / (2 * length)). It is kept as quotient and remainder
    // and moved on by one step at a time; |dMinor| <= length, so one correction suffices.
    const std::int64_t divisor = 2 * length;
    const std::int64_t increment = 2 * dMinor;
    const auto minorAt = [&](std::int64_t t) {
        return floorDivision(Int128{increment} * t + length, divisor);
    };
    const FloorDivision start = minorAt(first);
    const std::int64_t minor = minor0 + start.quotient;

    // How far one step along each axis moves in memory.
    const std::int64_t majorPitch = steep ? image.pitch : 1;
    const std::int64_t minorPitch = steep ? 1 : image.pitch;
    const BandWalk walk{image.pixels,
                        (major0 + step * first) * majorPitch + (minor + lo) * minorPitch,
                        minor + lo,
                        last - first + 1,
                        step * majorPitch,
                        minorPitch,
                        width,
                        minorExtent,
                        start.remainder,
                        increment,
                        divisor};

    // The minor coordinate only ever moves one way, so when the bands at both ends lie on the
    // image all the others do too, and none needs clipping.
    const auto bandInside = [&](std::int64_t m) { return m + lo >= 0 && m + hi <= minorExtent; };
    const bool clipped = !bandInside(minor) || !bandInside(minor0 + minorAt(last).quotient);
    if (!runs.empty()) {
        // How far along the line one step goes.
        const double slope = static_cast<double>(dMinor) / static_cast<double>(length);
        const double stepLength = std::sqrt(1 + slope * slope);
        const DashCursor dashes(runs, stepLength, first, step < 0);
        if (clipped) {
            walkDashed<true>(walk, pixel, dashes);
        } else {
            walkDashed<false>(walk, pixel, dashes);
        }
        return;
    }
    if (clipped) {
        walkLine<0, true>(walk, pixel);
        return;
    }
    walkUnclipped(walk, pixel);
}

} // namespace

void paintLine(const PixelRows &image, std::int64_t x0, std::int64_t y0, std::int64_t x1,
               std::int64_t y1, std::int64_t width, QRgb pixel)
{
    paintLineIn(image, x0, y0, x1, y1, width, pixel, {});
}

void paintDashedLine(const PixelRows &image, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                     std::int64_t y1, std::int64_t width, QRgb pixel, std::span<const double> runs)
{
    paintLineIn(image, x0, y0, x1, y1, width, pixel, runs);
}
