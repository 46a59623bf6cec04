#include "BitmapCanvas.h"

#include "GlyphCache.h"

#include <QFont>
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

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

// Eight pixels a turn, then four: the compiler makes each copy of `four` one 16-byte store.
void fillRow(QRgb *row, std::size_t count, QRgb pixel)
{
    struct Four {
        std::array<QRgb, 4> pixels;
    };
    const Four four{{pixel, pixel, pixel, pixel}};
    for (; count >= 8; count -= 8, row += 8) {
        std::memcpy(row, &four, sizeof four);
        std::memcpy(row + 4, &four, sizeof four);
    }
    if (count >= 4) {
        std::memcpy(row, &four, sizeof four);
        count -= 4;
        row += 4;
    }
    std::fill_n(row, count, pixel);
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

// Paints one band and moves to the next. The band moves one pixel across whenever the
// remainder passes the divisor; which way it moves is known beforehand, so each step needs one
// comparison, a branch that predicts well since a line's steps repeat a short pattern.
// Width is the band's width when known at compile time (the chart's pen), 0 when not; Clipped
// keeps each band to the image, for lines whose end bands do not both lie on it.
// Inlined into the walk: a call per step would cost more than the step.
template <bool Rising, int Width, bool Clipped>
[[gnu::always_inline]] inline void stepBand(BandWalk &walk, QRgb pixel)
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

int wholeScale(double ratio)
{
    const double whole = std::round(ratio);
    return whole == ratio ? static_cast<int>(whole) : 0;
}

} // namespace

TBitmapCanvas::TBitmapCanvas(QImage &image, const QFont &face, const ColorTable &system,
                             double ratio)
    : m_image(image)
    , m_ratio(ratio >= 1 ? ratio : 1)
    , m_scale(wholeScale(m_ratio))
    , m_system(system)
    , m_colors(system)
    , m_glyphs(std::make_unique<GlyphCache>(face, static_cast<int>(scaled(face.pixelSize()))))
{
}

void TBitmapCanvas::setSystemColors(const ColorTable &system)
{
    m_system = system;
    resolveColors();
}

void TBitmapCanvas::keepLegible(TInks inks)
{
    m_inks = inks;
    m_measuredWindow = 0;
    resolveColors();
}

void TBitmapCanvas::resolveColors()
{
    m_colors = m_system;
    const std::uint32_t window = m_colors.pixel(clWindow);
    if (window != m_measuredWindow) {
        m_measuredWindow = window;
        m_windowKeepsInks = windowColorKeepsInks(m_system, m_inks);
    }
    if (!m_windowKeepsInks) {
        m_colors.useLightWindow();
    }
}

TBitmapCanvas::~TBitmapCanvas() = default;

TRect TBitmapCanvas::ClipRect() const
{
    if (m_scale > 0) {
        return {0, 0, m_image.width() / m_scale, m_image.height() / m_scale};
    }
    return {0, 0, static_cast<std::int32_t>(std::lround(m_image.width() / m_ratio)),
            static_cast<std::int32_t>(std::lround(m_image.height() / m_ratio))};
}

std::int64_t TBitmapCanvas::scaled(std::int64_t value) const
{
    if (m_scale > 0) {
        return value * m_scale;
    }
    // Exact in a double: canvas coordinates are 32-bit and the ratio is small.
    return static_cast<std::int64_t>(std::floor(static_cast<double>(value) * m_ratio + 0.5));
}

std::int64_t TBitmapCanvas::penPixels(std::int64_t width) const
{
    return std::max<std::int64_t>(scaled(width), 1);
}

TBitmapCanvas::DeviceRect TBitmapCanvas::toDevice(std::int64_t left, std::int64_t top,
                                                  std::int64_t right, std::int64_t bottom) const
{
    return {scaled(left), scaled(top), scaled(right), scaled(bottom)};
}

bool TBitmapCanvas::insideFrame(std::int64_t left, std::int64_t top, std::int64_t right,
                                std::int64_t bottom) const
{
    return m_frame.valid && left >= m_frame.left && top >= m_frame.top && right <= m_frame.right &&
           bottom <= m_frame.bottom;
}

// The frame's outline takes `band` device pixels on each side and the rest is scaled from the
// frame's inner edge; outside the frame, distances are scaled from its outer edge. With a whole
// ratio every piece is the plain product.
std::int64_t TBitmapCanvas::acrossFrame(std::int64_t value, std::int64_t lo, std::int64_t hi,
                                        std::int64_t deviceLo, std::int64_t deviceHi) const
{
    const std::int64_t border = m_frame.border;
    const std::int64_t band = m_frame.band;
    if (value <= lo) {
        return deviceLo + scaled(value - lo);
    }
    if (value < lo + border) {
        return deviceLo + (value - lo) * band / border;
    }
    if (value <= hi - border) {
        return deviceLo + band + scaled(value - lo - border);
    }
    if (value < hi) {
        return deviceHi - (hi - value) * band / border;
    }
    return deviceHi + scaled(value - hi);
}

TBitmapCanvas::DeviceRect TBitmapCanvas::place(std::int64_t left, std::int64_t top,
                                               std::int64_t right, std::int64_t bottom) const
{
    if (m_scale > 0 || !insideFrame(left, top, right, bottom)) {
        return toDevice(left, top, right, bottom);
    }
    const Frame &f = m_frame;
    return {acrossFrame(left, f.left, f.right, f.device.left, f.device.right),
            acrossFrame(top, f.top, f.bottom, f.device.top, f.device.bottom),
            acrossFrame(right, f.left, f.right, f.device.left, f.device.right),
            acrossFrame(bottom, f.top, f.bottom, f.device.top, f.device.bottom)};
}

TBitmapCanvas::DeviceRect TBitmapCanvas::outlined(std::int64_t left, std::int64_t top,
                                                  std::int64_t right, std::int64_t bottom,
                                                  std::int64_t penWidth) const
{
    const std::int64_t band = penPixels(penWidth);
    const auto extent = [&](std::int64_t length) {
        return length > 2 * penWidth ? 2 * band + scaled(length - 2 * penWidth) : scaled(length);
    };
    const std::int64_t x = scaled(left);
    const std::int64_t y = scaled(top);
    return {x, y, x + extent(right - left), y + extent(bottom - top)};
}

TBitmapCanvas::DeviceRect TBitmapCanvas::clipped(DeviceRect rect) const
{
    return {std::max<std::int64_t>(rect.left, 0), std::max<std::int64_t>(rect.top, 0),
            std::min<std::int64_t>(rect.right, m_image.width()),
            std::min<std::int64_t>(rect.bottom, m_image.height())};
}

void TBitmapCanvas::fill(DeviceRect rect, QRgb pixel)
{
    const DeviceRect r = clipped(rect);
    if (r.left >= r.right || r.top >= r.bottom) {
        return;
    }
    uchar *bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    auto *first = reinterpret_cast<QRgb *>(bits + r.top * stride) + r.left;
    const auto count = static_cast<std::size_t>(r.right - r.left);
    fillRow(first, count, pixel);
    // Wide rows are copies of the first, which the C library makes at full memory speed; a
    // narrow one (a box, a stripe) costs less to fill than to copy.
    constexpr std::size_t CopiedRow = 128;
    for (std::int64_t y = r.top + 1; y < r.bottom; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(bits + y * stride) + r.left;
        if (count >= CopiedRow) {
            std::memcpy(line, first, count * sizeof(QRgb));
        } else {
            fillRow(line, count, pixel);
        }
    }
}

void TBitmapCanvas::LineTo(std::int32_t x, std::int32_t y)
{
    if (Pen.style() == TPenStyle::psSolid) {
        thickLine(scaled(penX()), scaled(penY()), scaled(x), scaled(y), penPixels(Pen.width()),
                  m_colors.pixel(Pen.color()));
    }
    MoveTo(x, y);
}

// Steps along the longer axis one pixel at a time and paints a band `width` pixels across
// the shorter one. Only the steps that land on the image are visited, so a line of any
// length costs no more than the image is wide.
void TBitmapCanvas::thickLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                              std::int64_t width, QRgb pixel)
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
        fill({x0 + lo, y0 + lo, x0 + hi, y0 + hi}, pixel);
        return;
    }
    const std::int64_t step = dMajor < 0 ? -1 : 1;
    const std::int64_t majorExtent = steep ? m_image.height() : m_image.width();
    const std::int64_t minorExtent = steep ? m_image.width() : m_image.height();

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
    const std::int64_t majorPitch = steep ? rowPixels() : 1;
    const std::int64_t minorPitch = steep ? 1 : rowPixels();
    const BandWalk walk{reinterpret_cast<QRgb *>(m_image.bits()),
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
    if (!bandInside(minor) || !bandInside(minor0 + minorAt(last).quotient)) {
        walkLine<0, true>(walk, pixel);
        return;
    }
    // The chart's 2-pixel pen: 2 device pixels at ratio 1, 3 at 1.25 and 1.5, 4 at 1.75 and 2.
    switch (width) {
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

void TBitmapCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    const bool solidBrush = Brush.style() == TBrushStyle::bsSolid;
    if (Pen.style() == TPenStyle::psClear) {
        if (solidBrush) {
            // The column and row left out are those of the frame's grid, so that stripes
            // tile a box's inside at any ratio and stop at its outline.
            fill(place(x1, y1, std::int64_t{x2} - 1, std::int64_t{y2} - 1),
                 m_colors.pixel(Brush.color()));
        }
        return;
    }
    const std::int64_t w = Pen.width();
    const std::int64_t band = penPixels(w);
    const QRgb pen = m_colors.pixel(Pen.color());
    const DeviceRect outer = outlined(x1, y1, x2, y2, w);
    const bool roomy = std::int64_t{x2} - x1 > 2 * w && std::int64_t{y2} - y1 > 2 * w;
    m_frame = {roomy, x1, y1, x2, y2, outer, w, band};
    if (roomy && clipped(outer) == outer) {
        framedFill(outer, band, pen, solidBrush, m_colors.pixel(Brush.color()));
        return;
    }
    if (solidBrush) {
        fill({outer.left + band, outer.top + band, outer.right - band, outer.bottom - band},
             m_colors.pixel(Brush.color()));
    }
    fill({outer.left, outer.top, outer.right, std::min(outer.top + band, outer.bottom)}, pen);
    fill({outer.left, std::max(outer.bottom - band, outer.top), outer.right, outer.bottom}, pen);
    fill({outer.left, outer.top, std::min(outer.left + band, outer.right), outer.bottom}, pen);
    fill({std::max(outer.right - band, outer.left), outer.top, outer.right, outer.bottom}, pen);
}

// The outline, and the inside when `filled`, in one pass over the rows, where the outline is
// whole and on the image: the same pixels as filling the inside and then each side.
void TBitmapCanvas::framedFill(DeviceRect outer, std::int64_t penWidth, QRgb pen, bool filled,
                               QRgb brush)
{
    uchar *bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    const auto width = static_cast<std::size_t>(outer.right - outer.left);
    const auto side = static_cast<std::size_t>(penWidth);
    for (std::int64_t y = outer.top; y < outer.bottom; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(bits + y * stride) + outer.left;
        if (y < outer.top + penWidth || y >= outer.bottom - penWidth) {
            fillRow(row, width, pen);
        } else {
            // The sides are a pixel or two: plain stores cost less than a call each.
            for (std::size_t k = 0; k < side; ++k) {
                row[k] = pen;
                row[width - 1 - k] = pen;
            }
            if (filled) {
                fillRow(row + side, width - 2 * side, brush);
            }
        }
    }
}

void TBitmapCanvas::FillRect(const TRect &rect)
{
    if (Brush.style() == TBrushStyle::bsSolid) {
        fill(place(rect.Left, rect.Top, rect.Right, rect.Bottom), m_colors.pixel(Brush.color()));
    }
}

void TBitmapCanvas::TextRect(const TRect &rect, std::int32_t x, std::int32_t y,
                             std::string_view text)
{
    const std::optional<TextPlacement> at = placeText(rect, x, y, text);
    if (at && !stampInside(at->run->glyphs(rowPixels()), *at)) {
        paintSpans(*at, 0, 0);
    }
}

void TBitmapCanvas::TextOutline(const TRect &rect, std::int32_t x, std::int32_t y,
                                std::string_view text)
{
    if (Brush.style() == TBrushStyle::bsSolid) {
        // Each text fills the rectangle again over the ones before it. A position beyond the
        // 32-bit range lies off any image and is left out.
        constexpr std::int64_t Lowest = std::numeric_limits<std::int32_t>::min();
        constexpr std::int64_t Highest = std::numeric_limits<std::int32_t>::max();
        for (std::int64_t dx = -1; dx <= 1; ++dx) {
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                const std::int64_t at[] = {x + dx, y + dy};
                if (at[0] >= Lowest && at[0] <= Highest && at[1] >= Lowest && at[1] <= Highest) {
                    TextRect(rect, static_cast<std::int32_t>(at[0]),
                             static_cast<std::int32_t>(at[1]), text);
                }
            }
        }
        return;
    }
    const std::optional<TextPlacement> at = placeText(rect, x, y, text);
    // The ring is as thick as the glyphs' own strokes at the device size: whole device pixels
    // per canvas pixel, rounded down. A thicker ring swamps the one-pixel strokes of a label
    // rasterised at 1.5 or 1.75.
    const std::int64_t reach = std::max<std::int64_t>(1, static_cast<std::int64_t>(m_ratio));
    if (!at || stampInside(at->run->ring(rowPixels(), static_cast<std::int32_t>(reach)), *at)) {
        return;
    }
    for (std::int64_t dx = -reach; dx <= reach; dx += reach) {
        for (std::int64_t dy = -reach; dy <= reach; dy += reach) {
            paintSpans(*at, dx, dy);
        }
    }
}

std::optional<TBitmapCanvas::TextPlacement>
TBitmapCanvas::placeText(const TRect &rect, std::int32_t x, std::int32_t y, std::string_view text)
{
    const DeviceRect box = place(rect.Left, rect.Top, rect.Right, rect.Bottom);
    if (Brush.style() == TBrushStyle::bsSolid) {
        fill(box, m_colors.pixel(Brush.color()));
    }
    const DeviceRect clip = clipped(box);
    if (clip.left >= clip.right || clip.top >= clip.bottom) {
        return std::nullopt;
    }
    // The origin goes on the grid of the rectangle's frame, where the text will be clipped.
    std::int64_t originX = scaled(x);
    std::int64_t originY = scaled(y);
    if (m_scale == 0 && insideFrame(rect.Left, rect.Top, rect.Right, rect.Bottom)) {
        originX =
            acrossFrame(x, m_frame.left, m_frame.right, m_frame.device.left, m_frame.device.right);
        originY =
            acrossFrame(y, m_frame.top, m_frame.bottom, m_frame.device.top, m_frame.device.bottom);
    }
    return TextPlacement{clip, &m_glyphs->find(text, Font.style()), originX, originY,
                         m_colors.pixel(Font.color())};
}

std::int64_t TBitmapCanvas::rowPixels() const
{
    return m_image.bytesPerLine() / qsizetype{sizeof(QRgb)};
}

bool TBitmapCanvas::stampInside(const PixelStamp &stamp, const TextPlacement &at)
{
    if (at.originX + stamp.left < at.clip.left || at.originX + stamp.right > at.clip.right ||
        at.originY + stamp.top < at.clip.top || at.originY + stamp.bottom > at.clip.bottom) {
        return false;
    }
    const QRgb pixel = at.pixel;
    auto *corner = reinterpret_cast<QRgb *>(m_image.bits()) +
                   (at.originY + stamp.top) * rowPixels() + at.originX + stamp.left;
    // Four pixels a turn: the loop's own work would otherwise match the stores'.
    const std::int32_t *offset = stamp.offsets.data();
    const std::int32_t *end = offset + stamp.offsets.size();
    for (; end - offset >= 4; offset += 4) {
        corner[offset[0]] = pixel;
        corner[offset[1]] = pixel;
        corner[offset[2]] = pixel;
        corner[offset[3]] = pixel;
    }
    for (; offset != end; ++offset) {
        corner[*offset] = pixel;
    }
    return true;
}

void TBitmapCanvas::paintSpans(const TextPlacement &at, std::int64_t dx, std::int64_t dy)
{
    uchar *bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    for (const GlyphRun::Span &span : at.run->spans) {
        const std::int64_t row = at.originY + dy + span.row;
        if (row < at.clip.top || row >= at.clip.bottom) {
            continue;
        }
        const std::int64_t left = std::max(at.originX + dx + span.left, at.clip.left);
        const std::int64_t right = std::min(at.originX + dx + span.right, at.clip.right);
        if (left < right) {
            auto *line = reinterpret_cast<QRgb *>(bits + row * stride);
            std::fill(line + left, line + right, at.pixel);
        }
    }
}

int TBitmapCanvas::TextWidth(std::string_view text)
{
    return m_glyphs->find(text, Font.style()).width;
}

int TBitmapCanvas::TextHeight(std::string_view text)
{
    return m_glyphs->find(text, Font.style()).height;
}
