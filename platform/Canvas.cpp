#include "Canvas.h"

#include "GlyphCache.h"
#include "SystemColors.h"

#include <QImage>

#include <algorithm>
#include <cstring>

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
    Int128 quotient = dividend / divisor;
    Int128 remainder = dividend % divisor;
    if (remainder < 0) {
        --quotient;
        remainder += divisor;
    }
    return {static_cast<std::int64_t>(quotient), static_cast<std::int64_t>(remainder)};
}

} // namespace

TCanvas::TCanvas(QImage &image, int scale)
    : m_image(image)
    , m_scale(std::max(scale, 1))
    , m_glyphs(std::make_unique<GlyphCache>(m_scale))
{
}

TCanvas::~TCanvas() = default;

TRect TCanvas::ClipRect() const
{
    return {0, 0, m_image.width() / m_scale, m_image.height() / m_scale};
}

TCanvas::DeviceRect TCanvas::toDevice(std::int64_t left, std::int64_t top, std::int64_t right,
                                      std::int64_t bottom) const
{
    return {left * m_scale, top * m_scale, right * m_scale, bottom * m_scale};
}

TCanvas::DeviceRect TCanvas::clipped(DeviceRect rect) const
{
    return {std::max<std::int64_t>(rect.left, 0), std::max<std::int64_t>(rect.top, 0),
            std::min<std::int64_t>(rect.right, m_image.width()),
            std::min<std::int64_t>(rect.bottom, m_image.height())};
}

void TCanvas::fill(DeviceRect rect, QRgb pixel)
{
    const DeviceRect r = clipped(rect);
    if (r.left >= r.right || r.top >= r.bottom) {
        return;
    }
    uchar *bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    auto *first = reinterpret_cast<QRgb *>(bits + r.top * stride) + r.left;
    const auto count = static_cast<std::size_t>(r.right - r.left);
    std::fill_n(first, count, pixel);
    // Wider rows are copies of the first, which the C library makes at full memory speed; a
    // narrow one costs less to fill than to copy.
    constexpr std::size_t CopiedRow = 16;
    for (std::int64_t y = r.top + 1; y < r.bottom; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(bits + y * stride) + r.left;
        if (count >= CopiedRow) {
            std::memcpy(line, first, count * sizeof(QRgb));
        } else {
            std::fill_n(line, count, pixel);
        }
    }
}

void TCanvas::MoveTo(std::int32_t x, std::int32_t y)
{
    m_penX = x;
    m_penY = y;
}

void TCanvas::LineTo(std::int32_t x, std::int32_t y)
{
    if (Pen.style() == TPenStyle::psSolid) {
        thickLine(std::int64_t{m_penX} * m_scale, std::int64_t{m_penY} * m_scale,
                  std::int64_t{x} * m_scale, std::int64_t{y} * m_scale,
                  std::int64_t{Pen.width()} * m_scale, Pen.color());
    }
    MoveTo(x, y);
}

// Steps along the longer axis one pixel at a time and paints a band `width` pixels across
// the shorter one. Only the steps that land on the image are visited, so a line of any
// length costs no more than the image is wide.
void TCanvas::thickLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                        std::int64_t width, TColor color)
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
        fill({x0 + lo, y0 + lo, x0 + hi, y0 + hi}, toQRgb(color));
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
    std::int64_t minor = minor0 + start.quotient;
    std::int64_t rest = start.remainder;

    const QRgb pixel = toQRgb(color);
    auto *pixels = reinterpret_cast<QRgb *>(m_image.bits());
    const std::int64_t rowPixels = m_image.bytesPerLine() / qsizetype{sizeof(QRgb)};
    // How far one step along each axis moves in memory.
    const std::int64_t majorPitch = steep ? rowPixels : 1;
    const std::int64_t minorPitch = steep ? 1 : rowPixels;
    const std::int64_t majorStep = step * majorPitch;
    std::int64_t at = (major0 + step * first) * majorPitch; // where the band meets minor 0

    // The minor coordinate only ever moves one way, so when the bands at both ends lie on the
    // image all the others do too, and none needs clipping.
    const auto bandInside = [&](std::int64_t m) { return m + lo >= 0 && m + hi <= minorExtent; };
    if (bandInside(minor) && bandInside(minor0 + minorAt(last).quotient)) {
        std::int64_t band = at + (minor + lo) * minorPitch;
        for (std::int64_t t = first; t <= last; ++t, band += majorStep) {
            for (std::int64_t k = 0; k < width; ++k) {
                pixels[band + k * minorPitch] = pixel;
            }
            rest += increment;
            if (rest >= divisor) {
                rest -= divisor;
                band += minorPitch;
            } else if (rest < 0) {
                rest += divisor;
                band -= minorPitch;
            }
        }
        return;
    }

    for (std::int64_t t = first; t <= last; ++t, at += majorStep) {
        const std::int64_t from = std::max<std::int64_t>(minor + lo, 0);
        const std::int64_t to = std::min(minor + hi, minorExtent);
        for (std::int64_t k = from; k < to; ++k) {
            pixels[at + k * minorPitch] = pixel;
        }
        rest += increment;
        if (rest >= divisor) {
            rest -= divisor;
            ++minor;
        } else if (rest < 0) {
            rest += divisor;
            --minor;
        }
    }
}

void TCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    const bool solidBrush = Brush.style() == TBrushStyle::bsSolid;
    if (Pen.style() == TPenStyle::psClear) {
        if (solidBrush) {
            fill(toDevice(x1, y1, std::int64_t{x2} - 1, std::int64_t{y2} - 1),
                 toQRgb(Brush.color()));
        }
        return;
    }
    const std::int64_t w = Pen.width();
    if (solidBrush) {
        fill(toDevice(x1 + w, y1 + w, x2 - w, y2 - w), toQRgb(Brush.color()));
    }
    const QRgb pen = toQRgb(Pen.color());
    fill(toDevice(x1, y1, x2, std::min<std::int64_t>(y1 + w, y2)), pen);
    fill(toDevice(x1, std::max<std::int64_t>(y2 - w, y1), x2, y2), pen);
    fill(toDevice(x1, y1, std::min<std::int64_t>(x1 + w, x2), y2), pen);
    fill(toDevice(std::max<std::int64_t>(x2 - w, x1), y1, x2, y2), pen);
}

void TCanvas::FillRect(const TRect &rect)
{
    if (Brush.style() == TBrushStyle::bsSolid) {
        fill(toDevice(rect.Left, rect.Top, rect.Right, rect.Bottom), toQRgb(Brush.color()));
    }
}

void TCanvas::TextRect(const TRect &rect, std::int32_t x, std::int32_t y, std::string_view text)
{
    const DeviceRect box = toDevice(rect.Left, rect.Top, rect.Right, rect.Bottom);
    if (Brush.style() == TBrushStyle::bsSolid) {
        fill(box, toQRgb(Brush.color()));
    }
    const DeviceRect clip = clipped(box);
    if (clip.left >= clip.right || clip.top >= clip.bottom) {
        return;
    }
    GlyphRun &run = m_glyphs->find(text, Font.style());
    const QRgb pixel = toQRgb(Font.color());
    const std::int64_t originX = std::int64_t{x} * m_scale;
    const std::int64_t originY = std::int64_t{y} * m_scale;
    uchar *bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    if (originX + run.inkLeft >= clip.left && originX + run.inkRight <= clip.right &&
        originY + run.inkTop >= clip.top && originY + run.inkBottom <= clip.bottom) {
        auto *ink = reinterpret_cast<QRgb *>(bits + (originY + run.inkTop) * stride) + originX +
                    run.inkLeft;
        for (const std::int32_t offset : run.pixelOffsets(stride / qsizetype{sizeof(QRgb)})) {
            ink[offset] = pixel;
        }
        return;
    }
    for (const GlyphRun::Span &span : run.spans) {
        const std::int64_t row = originY + span.row;
        if (row < clip.top || row >= clip.bottom) {
            continue;
        }
        const std::int64_t left = std::max(originX + span.left, clip.left);
        const std::int64_t right = std::min(originX + span.right, clip.right);
        if (left < right) {
            auto *line = reinterpret_cast<QRgb *>(bits + row * stride);
            std::fill(line + left, line + right, pixel);
        }
    }
}

int TCanvas::TextWidth(std::string_view text) { return m_glyphs->find(text, Font.style()).width; }

int TCanvas::TextHeight(std::string_view text)
{
    return m_glyphs->find(text, Font.style()).height;
}
