/*
 * Maps canvas coordinates to device pixels. A whole ratio uses plain multiplication throughout. At
 * a fractional ratio, outline() sizes a box by its length rather than its position and remembers
 * it as the frame; place(), originX() and originY() then measure from that frame's edges, so equal
 * boxes get equal insides wherever they stand.
 */
#include "platform/canvas/DeviceGrid.h"

#include <algorithm>

namespace {

// Returns 0 for a fractional ratio, which the other methods test for: 2.0 gives 2, 1.5 gives 0.
int wholeScale(double ratio)
{
    const double whole = std::round(ratio);
    return whole == ratio ? static_cast<int>(whole) : 0;
}

} // namespace

DeviceGrid::DeviceGrid(double ratio)
    : m_ratio(ratio >= 1 ? ratio : 1)
    , m_scale(wholeScale(m_ratio))
{
}

TRect DeviceGrid::canvasRect(std::int64_t deviceWidth, std::int64_t deviceHeight) const
{
    if (m_scale > 0) {
        return {0, 0, static_cast<std::int32_t>(deviceWidth / m_scale),
                static_cast<std::int32_t>(deviceHeight / m_scale)};
    }
    // Rounds to the nearest canvas pixel: 100 device pixels at 1.5 give 67.
    return {0, 0,
            static_cast<std::int32_t>(std::lround(static_cast<double>(deviceWidth) / m_ratio)),
            static_cast<std::int32_t>(std::lround(static_cast<double>(deviceHeight) / m_ratio))};
}

std::int64_t DeviceGrid::penPixels(std::int64_t width) const
{
    return std::max<std::int64_t>(scaled(width), 1);
}

bool DeviceGrid::insideFrame(std::int64_t left, std::int64_t top, std::int64_t right,
                             std::int64_t bottom) const
{
    return m_frame.valid && left >= m_frame.left && top >= m_frame.top && right <= m_frame.right &&
           bottom <= m_frame.bottom;
}

// The frame's outline takes `band` device pixels on each side and the rest is scaled from the
// frame's inner edge; outside the frame, distances are scaled from its outer edge. With a whole
// ratio every piece is the plain product.
std::int64_t DeviceGrid::acrossFrame(std::int64_t value, std::int64_t lo, std::int64_t hi,
                                     std::int64_t deviceLo, std::int64_t deviceHi) const
{
    const std::int64_t border = m_frame.border;
    const std::int64_t band = m_frame.band;
    // With ratio 1.5, a frame from 10 to 20, border 2 and band 3, the device edges are 15 and 30.
    // Value 11 maps to 16, 14 to 21 and 19 to 29. Counting back from the far edge makes both
    // borders truncate alike.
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

DeviceRect DeviceGrid::place(std::int64_t left, std::int64_t top, std::int64_t right,
                             std::int64_t bottom) const
{
    if (m_scale > 0 || !insideFrame(left, top, right, bottom)) {
        return {scaled(left), scaled(top), scaled(right), scaled(bottom)};
    }
    const Frame &f = m_frame;
    return {acrossFrame(left, f.left, f.right, f.device.left, f.device.right),
            acrossFrame(top, f.top, f.bottom, f.device.top, f.device.bottom),
            acrossFrame(right, f.left, f.right, f.device.left, f.device.right),
            acrossFrame(bottom, f.top, f.bottom, f.device.top, f.device.bottom)};
}

std::int64_t DeviceGrid::originX(std::int64_t x, const TRect &rect) const
{
    // The rectangle decides the mapping, not x, so a text starting outside the frame still moves
    // with its box.
    if (m_scale == 0 && insideFrame(rect.Left, rect.Top, rect.Right, rect.Bottom)) {
        return acrossFrame(x, m_frame.left, m_frame.right, m_frame.device.left,
                           m_frame.device.right);
    }
    return scaled(x);
}

std::int64_t DeviceGrid::originY(std::int64_t y, const TRect &rect) const
{
    if (m_scale == 0 && insideFrame(rect.Left, rect.Top, rect.Right, rect.Bottom)) {
        return acrossFrame(y, m_frame.top, m_frame.bottom, m_frame.device.top,
                           m_frame.device.bottom);
    }
    return scaled(y);
}

DeviceGrid::Outline DeviceGrid::outline(std::int64_t left, std::int64_t top, std::int64_t right,
                                        std::int64_t bottom, std::int64_t penWidth)
{
    const std::int64_t band = penPixels(penWidth);
    const auto extent = [&](std::int64_t length) {
        // Built from the same pieces as acrossFrame(), so the inner edges meet: length 10 with pen
        // width 2 at 1.5 gives 6 + 9 = 15.
        return length > 2 * penWidth ? 2 * band + scaled(length - 2 * penWidth) : scaled(length);
    };
    const std::int64_t x = scaled(left);
    const std::int64_t y = scaled(top);
    const DeviceRect outer{x, y, x + extent(right - left), y + extent(bottom - top)};
    const bool roomy = right - left > 2 * penWidth && bottom - top > 2 * penWidth;
    // A box without room inside still replaces the old frame but is marked invalid, so later
    // shapes fall back to plain scaling. A valid frame needs a pen width of at least 1, since
    // acrossFrame() divides by it.
    m_frame = {roomy, left, top, right, bottom, outer, penWidth, band};
    return {outer, band, roomy};
}
