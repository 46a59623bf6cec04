/*
 * Writes a text's glyph pixels into an image in one colour. One route tests a stamp's whole
 * rectangle against the clip, then stores without further checks. The other clips span by span, so
 * it also serves a text the first refused.
 */
#include "platform/canvas/GlyphPaint.h"

#include "platform/canvas/GlyphCache.h"

bool stampInside(const PixelRows &image, const PixelStamp &stamp, const GlyphPlacement &at)
{
    if (at.originX + stamp.left < at.clip.left || at.originX + stamp.right > at.clip.right ||
        at.originY + stamp.top < at.clip.top || at.originY + stamp.bottom > at.clip.bottom) {
        return false;
    }
    const QRgb pixel = at.pixel;
    // The offsets count from this corner in rows of stamp.rowPixels, so the stamp must have been
    // built for this image's row spacing.
    QRgb *corner = image.at(at.originX + stamp.left, at.originY + stamp.top);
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

void paintSpans(const PixelRows &image, const GlyphPlacement &at, std::int64_t dx, std::int64_t dy)
{
    for (const GlyphRun::Span &span : at.run->spans) {
        const std::int64_t row = at.originY + dy + span.row;
        if (row < at.clip.top || row >= at.clip.bottom) {
            continue;
        }
        // A span from 8 to 13 under a clip from 10 to 20 fills 10 to 13; one wholly outside ends
        // with left >= right and is skipped.
        const std::int64_t left = std::max(at.originX + dx + span.left, at.clip.left);
        const std::int64_t right = std::min(at.originX + dx + span.right, at.clip.right);
        if (left < right) {
            QRgb *line = image.at(0, row);
            std::fill(line + left, line + right, at.pixel);
        }
    }
}
