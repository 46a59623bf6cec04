#pragma once

#include "platform/canvas/PixelRows.h"

struct GlyphRun;
struct PixelStamp;

// Where a text's glyphs go: the rectangle they are clipped to, the glyphs, the origin of their
// cell and their colour, all on the image, in device pixels.
struct GlyphPlacement {
    DeviceRect clip;
    GlyphRun *run;
    std::int64_t originX, originY;
    QRgb pixel;
};

// Paints the stamp at the text's origin when it lies wholly inside the clip, one store per
// pixel; false, painting nothing, otherwise.
bool stampInside(const PixelRows &image, const PixelStamp &stamp, const GlyphPlacement &at);

// The glyphs moved by (dx, dy) device pixels, clipped, a span at a time: the way for a text
// that its clip cuts.
void paintSpans(const PixelRows &image, const GlyphPlacement &at, std::int64_t dx, std::int64_t dy);
