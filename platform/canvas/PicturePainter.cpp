/*
 * Draws a picture's shapes with a QPainter, either in the picture's own coordinates or scaled into
 * an area with a caption below. The shapes go in list order through std::visit to the `paint`
 * overload for their type, so a later shape covers an earlier one. Within a rectangle the order is
 * fill, hatch, outline; within a text it is ring, then fill. The overloads for rectangles and
 * lines leave their pen and brush set, and `paintPicture` restores the painter once at the end.
 */
#include "platform/canvas/PicturePainter.h"

#include "platform/faces/LabelFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

QColor colorOf(std::uint32_t pixel)
{
    // fromRgb ignores the alpha bits, so every colour is painted opaque.
    return QColor::fromRgb(pixel);
}

QRectF rectOf(const TRect &r)
{
    // Widened before subtracting: a rectangle across the whole 32-bit range is 4294967295 wide,
    // which no 32-bit integer holds.
    return {static_cast<qreal>(r.Left), static_cast<qreal>(r.Top),
            static_cast<qreal>(r.Right) - r.Left, static_cast<qreal>(r.Bottom) - r.Top};
}

// The part of a rectangle, less `inset` on every side, that the picture shows: a rectangle
// may reach far beyond it, to the ends of the 32-bit range.
TRect shownPart(const TRect &r, std::int32_t inset, const TRect &bounds)
{
    // The sum is made in 64 bits and then clamped, so an edge at 2147483646 moved by 2 stops at
    // 2147483647 and does not wrap round to a negative one.
    const auto moved = [](std::int32_t edge, std::int64_t by) {
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(edge + by, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()));
    };
    // A rectangle wholly off the picture comes back with its edges crossed: 200 to 300 against
    // bounds of 0 to 100 gives Left 200 and Right 100.
    return {std::max(moved(r.Left, inset), bounds.Left), std::max(moved(r.Top, inset), bounds.Top),
            std::min(moved(r.Right, -std::int64_t{inset}), bounds.Right),
            std::min(moved(r.Bottom, -std::int64_t{inset}), bounds.Bottom)};
}

void paint(QPainter &painter, const VectorPicture &picture, const VectorRect &rect)
{
    const QRectF area = rectOf(rect.rect);
    if (rect.fill) {
        painter.fillRect(area, colorOf(*rect.fill));
    }
    // The hatch's cells inside the outline, as one path of rectangles.
    if (rect.fill && rect.hatch) {
        const std::int32_t inset = rect.outline ? rect.outlineWidth : 0;
        QPainterPath cells;
        // With the default odd-even rule, a spot covered by two cells would be left open.
        cells.setFillRule(Qt::WindingFill);
        for (const TRect &cell :
             hatchRects(*rect.hatch, shownPart(rect.rect, inset, picture.bounds))) {
            cells.addRect(rectOf(cell));
        }
        painter.fillPath(cells, colorOf(rect.hatch->color));
    }
    if (rect.outline) {
        // Stroked along the middle of its band, inside the rectangle.
        const qreal half = rect.outlineWidth / 2.0;
        // A band 3 wide on a rectangle from 10 to 50 is stroked from 11.5 to 48.5, so it covers 10
        // to 13 and 47 to 50. The mitre join keeps the corners square.
        painter.setPen(QPen(colorOf(*rect.outline), rect.outlineWidth, Qt::SolidLine, Qt::SquareCap,
                            Qt::MiterJoin));
        // drawRect also fills with the current brush, which would cover the fill and hatch just
        // painted.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area.adjusted(half, half, -half, -half));
    }
}

void paint(QPainter &painter, const VectorPicture & /*picture*/, const VectorLine &line)
{
    // Flat caps keep the dashes at their lengths: at width 2, square caps would add 1 to each end
    // of a dash and close a gap of 2.
    QPen pen(colorOf(line.color), line.width, Qt::SolidLine, Qt::FlatCap);
    if (!line.dashes.solid()) {
        // A pen measures its dashes in its own widths.
        QList<qreal> runs;
        for (std::size_t i = 0; i < line.dashes.count(); ++i) {
            // A run of 6 with a pen 2 wide becomes 3, so the width must not be zero here.
            runs << static_cast<qreal>(line.dashes.runs.at(i)) / line.width;
        }
        pen.setDashPattern(runs);
    }
    painter.setPen(pen);
    painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
}

// The outline is the glyphs' shapes stroked, so that a PDF holds each label's words once, in
// the filled text drawn over it.
void paint(QPainter &painter, const VectorPicture &picture, const VectorText &text)
{
    // Confines the clip to this label; without the restore, the shapes after it would be cut as
    // well.
    painter.save();
    if (text.clipped) {
        painter.setClipRect(rectOf(text.clip), Qt::IntersectClip);
    }
    QFont font = labelFont(picture.face, picture.face.pixelSize(), text.style);
    font.setStyleStrategy(QFont::PreferDefault);
    const QString &words = text.text;
    const QPointF origin(text.x, text.baseline);
    if (text.ring) {
        QPainterPath glyphs;
        glyphs.addText(origin, font, words);
        const QColor ring = colorOf(*text.ring);
        // Half of the pen's width of 2 falls outside the glyphs, which leaves a ring one pixel
        // wide. The inner half is covered by the text drawn next from the same origin.
        painter.strokePath(glyphs, QPen(ring, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // With no text to follow, the letters would stay hollow inside their stroke.
        if (!text.fill) {
            painter.fillPath(glyphs, ring);
        }
    }
    if (text.fill) {
        painter.setFont(font);
        painter.setPen(colorOf(*text.fill));
        painter.drawText(origin, words);
    }
    painter.restore();
}

} // namespace

void paintPicture(QPainter &painter, const VectorPicture &picture)
{
    painter.save();
    for (const VectorShape &shape : picture.shapes) {
        // A shape type added to the variant needs its own `paint` overload, or this does not
        // compile.
        std::visit([&](const auto &s) { paint(painter, picture, s); }, shape);
    }
    painter.restore();
}

void paintPictureOnPage(QPainter &painter, const QRectF &area, const VectorPicture &picture,
                        const QString &caption)
{
    const QRectF bounds = rectOf(picture.bounds);
    // Also keeps the divisions for the scale from dividing by zero.
    if (bounds.isEmpty() || area.isEmpty()) {
        return;
    }
    // The caption in the picture's face at 10 points, a size for reading on paper.
    qreal captionHeight = 0;
    QFont captionFont = hintedAsOnLinux(picture.face);
    if (!caption.isEmpty()) {
        captionFont.setPointSizeF(10);
        // Two line heights, so that the centred caption has half a line free above and below.
        // Measured for the painter's device, since 10 points are many more dots on a printer than
        // on a screen.
        captionHeight = 2 * QFontMetricsF(captionFont, painter.device()).lineSpacing();
    }
    // The tighter direction decides: an area of 1000 x 700 with a caption of 100 and a picture of
    // 500 x 200 allow 2 across and 3 down, so the scale is 2. The floor of 1 keeps it positive
    // when the caption is taller than the area.
    const qreal scale =
        std::min(area.width() / bounds.width(),
                 std::max<qreal>(area.height() - captionHeight, 1) / bounds.height());
    painter.save();
    // Points pass through these calls from last to first: the picture's corner moves to the
    // origin, is scaled, then moves to the area's corner.
    painter.translate(area.left(), area.top());
    painter.scale(scale, scale);
    painter.translate(-bounds.left(), -bounds.top());
    painter.setClipRect(bounds);
    paintPicture(painter, picture);
    painter.restore();
    // Drawn after the restore, in the area's own units, since the picture's clip would hide a
    // caption below it.
    if (!caption.isEmpty()) {
        painter.save();
        painter.setFont(captionFont);
        painter.setPen(Qt::black);
        const QRectF line(area.left(), area.top() + bounds.height() * scale, area.width(),
                          captionHeight);
        painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                         QFontMetricsF(captionFont, painter.device())
                             .elidedText(caption, Qt::ElideRight, area.width()));
        painter.restore();
    }
}
