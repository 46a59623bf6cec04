/*
 * Turns drawing calls into shapes appended in painting order. Pen, brush and font colours are
 * resolved when a call arrives, so changing a tool later leaves recorded shapes as they were.
 * Calls that would paint nothing add nothing. Text measuring and text placing build their font the
 * same way, so widths agree with what is recorded, and an outline followed by the same text
 * becomes one shape. Apart from the recording, a free function breaks a hatch into plain
 * rectangles.
 */
#include "platform/canvas/VectorCanvas.h"

#include "platform/faces/LabelFont.h"

#include <QFontMetrics>

#include <algorithm>
#include <limits>
#include <utility>

TVectorCanvas::TVectorCanvas(TRect bounds, const QFont &face, const ColorTable &colors)
    : m_colors(colors)
    , m_picture{bounds, face, {}}
{
}

TRect TVectorCanvas::ClipRect() const
{
    return m_picture.bounds;
}

void TVectorCanvas::LineTo(std::int32_t x, std::int32_t y)
{
    if (Pen.style() == TPenStyle::psSolid) {
        const std::uint32_t color = m_colors.pixel(Pen.color());
        if (x == penX() && y == penY()) {
            // A line of no length is the pen's square, which a stroke would leave out.
            const std::int64_t lo = std::int64_t{x} - Pen.width() / 2;
            // Corners are worked out in 64 bits and held to the 32-bit range here, so a point near
            // the limit cannot wrap round. At x = 10 a pen 3 wide gives 9 to 12, right side
            // exclusive.
            const auto edge = [](std::int64_t value) {
                return static_cast<std::int32_t>(
                    std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                             std::numeric_limits<std::int32_t>::max()));
            };
            const std::int64_t top = std::int64_t{y} - Pen.width() / 2;
            m_picture.shapes.emplace_back(VectorRect::filled(
                {edge(lo), edge(top), edge(lo + Pen.width()), edge(top + Pen.width())}, color));
        } else {
            m_picture.shapes.emplace_back(
                VectorLine{penX(), penY(), x, y, color, Pen.width(), Pen.dashes()});
        }
    }
    // The position moves even when the pen draws nothing, so the next line starts from here.
    MoveTo(x, y);
}

void TVectorCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    // Past this check x2 - 1 and y2 - 1 cannot overflow, as each is at least x1 or y1.
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    const bool solidBrush = Brush.style() == TBrushStyle::bsSolid;
    if (Pen.style() == TPenStyle::psClear) {
        // The last column and row are left out.
        if (solidBrush && x2 - 1 > x1 && y2 - 1 > y1) {
            // (0, 0, 10, 5) becomes 0 to 9 by 0 to 4; a rectangle one pixel wide or high leaves
            // nothing.
            fill({x1, y1, x2 - 1, y2 - 1});
        }
        return;
    }
    const std::int64_t w = Pen.width();
    const std::uint32_t pen = m_colors.pixel(Pen.color());
    // With a pen 2 wide, a box 4 wide is all outline, while one 5 wide keeps a column inside. The
    // sums are in 64 bits because x2 - x1 may not fit in 32.
    if (std::int64_t{x2} - x1 <= 2 * w || std::int64_t{y2} - y1 <= 2 * w) {
        // The outline's sides meet: all of it is outline.
        m_picture.shapes.emplace_back(VectorRect::filled({x1, y1, x2, y2}, pen));
        return;
    }
    VectorRect box{{x1, y1, x2, y2}, std::nullopt, pen, Pen.width(), std::nullopt};
    // Without a solid brush the fill stays empty and earlier shapes show through the middle.
    if (solidBrush) {
        box.fill = m_colors.pixel(Brush.color());
        box.hatch = hatch();
    }
    m_picture.shapes.emplace_back(box);
}

void TVectorCanvas::FillRect(const TRect &rect)
{
    if (Brush.style() == TBrushStyle::bsSolid) {
        fill(rect);
    }
}

// Callers check the brush style first; empty or reversed rectangles are dropped here.
void TVectorCanvas::fill(const TRect &rect)
{
    if (rect.Right > rect.Left && rect.Bottom > rect.Top) {
        VectorRect filled = VectorRect::filled(rect, m_colors.pixel(Brush.color()));
        filled.hatch = hatch();
        m_picture.shapes.emplace_back(filled);
    }
}

std::optional<VectorHatch> TVectorCanvas::hatch() const
{
    const THatch &hatch = Brush.hatch();
    if (hatch.none()) {
        return std::nullopt;
    }
    return VectorHatch{hatch.rows, m_colors.pixel(hatch.color)};
}

void TVectorCanvas::TextRect(const TRect &rect, std::int32_t x, std::int32_t y, QStringView text)
{
    if (Brush.style() == TBrushStyle::bsSolid) {
        fill(rect);
    }
    const std::uint32_t color = m_colors.pixel(Font.color());
    VectorText placed = placeText(rect, x, y, text);
    // A label drawn over its own outline is one text, ringed and filled.
    if (!m_picture.shapes.empty()) {
        auto *last = std::get_if<VectorText>(&m_picture.shapes.back());
        if (last != nullptr && last->ring && !last->fill) {
            // The ring is borrowed for the comparison: with both fills still empty, the two are
            // equal only if text, style, position and clip all agree. A background just recorded
            // by fill() is the last shape instead and prevents the joining.
            placed.ring = last->ring;
            if (*last == placed) {
                last->fill = color;
                return;
            }
            // Another text must not keep its neighbour's ring.
            placed.ring.reset();
        }
    }
    placed.fill = color;
    m_picture.shapes.emplace_back(std::move(placed));
}

void TVectorCanvas::TextOutline(const TRect &rect, std::int32_t x, std::int32_t y, QStringView text)
{
    if (Brush.style() == TBrushStyle::bsSolid) {
        // Each of the nine texts fills the rectangle over the one before, so only the last,
        // one pixel right and down, is left to see.
        constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();
        // At the highest coordinate the step is skipped, as adding one would overflow.
        TextRect(rect, x < Highest ? x + 1 : x, y < Highest ? y + 1 : y, text);
        return;
    }
    VectorText placed = placeText(rect, x, y, text);
    placed.ring = m_colors.pixel(Font.color());
    m_picture.shapes.emplace_back(std::move(placed));
}

VectorText TVectorCanvas::placeText(const TRect &rect, std::int32_t x, std::int32_t y,
                                    QStringView text) const
{
    const QFontMetrics metrics(labelFont(m_picture.face, m_picture.face.pixelSize(), Font.style()));
    const std::int64_t baseline = std::int64_t{y} + metrics.ascent();
    // The ink, with the outline's pixel round it: cut off only where it reaches out of rect.
    const QRect ink = metrics.boundingRect(text.toString());
    // The pixel of margin counts for plain texts too, so a text and its outline get the same
    // answer and can be joined. Ink starting right at rect.Left is therefore marked as clipped.
    const bool inside = x + std::int64_t{ink.left()} - 1 >= rect.Left &&
                        baseline + ink.top() - 1 >= rect.Top &&
                        x + std::int64_t{ink.left()} + ink.width() + 1 <= rect.Right &&
                        baseline + ink.top() + ink.height() + 1 <= rect.Bottom;
    VectorText placed;
    placed.text = text.toString();
    placed.style = Font.style();
    placed.x = x;
    placed.y = y;
    placed.baseline = static_cast<std::int32_t>(
        std::min<std::int64_t>(baseline, std::numeric_limits<std::int32_t>::max()));
    placed.clipped = !inside;
    // Kept even when nothing is cut off, so texts given different rectangles never compare equal.
    placed.clip = rect;
    return placed;
}

int TVectorCanvas::TextWidth(QStringView text)
{
    const QFont font = labelFont(m_picture.face, m_picture.face.pixelSize(), Font.style());
    // The advance, not the ink's width, so spaces at the end count.
    return QFontMetrics(font).horizontalAdvance(text.toString());
}

int TVectorCanvas::TextHeight(QStringView /*text*/)
{
    const QFont font = labelFont(m_picture.face, m_picture.face.pixelSize(), Font.style());
    return QFontMetrics(font).height();
}

std::vector<TRect> hatchRects(const VectorHatch &hatch, const TRect &area)
{
    const THatch tile{hatch.rows, clBlack};
    // The covered stretches of one row: with columns 2, 3 and 6 covered, 2 to 4 and 6 to 7.
    const auto runsOf = [&](std::int32_t y) {
        std::vector<TRect> runs;
        for (std::int32_t x = area.Left; x < area.Right;) {
            if (!tile.covers(x, y)) {
                ++x;
                continue;
            }
            const std::int32_t left = x;
            while (x < area.Right && tile.covers(x, y)) {
                ++x;
            }
            runs.push_back({left, y, x, y + 1});
        }
        return runs;
    };
    std::vector<TRect> rects;
    // The rectangles still open at the row above, to be made taller by a run just like them.
    std::vector<std::size_t> open;
    for (std::int32_t y = area.Top; y < area.Bottom; ++y) {
        std::vector<std::size_t> stillOpen;
        for (const TRect &run : runsOf(y)) {
            // Both edges must match: runs 2 to 4 in rows 0 and 1 make one rectangle two high, but
            // 2 to 5 below starts a new one.
            const auto above = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
                return rects[i].Left == run.Left && rects[i].Right == run.Right;
            });
            if (above != open.end()) {
                rects[*above].Bottom = y + 1;
                stillOpen.push_back(*above);
            } else {
                // An index, taken before the push, stays good when the vector grows.
                stillOpen.push_back(rects.size());
                rects.push_back(run);
            }
        }
        // A rectangle not continued in this row is closed, so the same run after a gap starts
        // afresh.
        open = std::move(stillOpen);
    }
    return rects;
}
