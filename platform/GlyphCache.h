#pragma once

#include "Canvas.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One text in one style, rasterised once without antialiasing and kept as runs of glyph
// pixels, so that drawing it again is a few span fills and no allocation.
struct GlyphRun {
    struct Span {
        std::int32_t row;   // device rows below the cell's top
        std::int32_t left;  // device columns right of the cell's left, inclusive
        std::int32_t right; // exclusive
    };

    std::string text;
    TFontStyles style;
    int width = 0;  // advance of the text in canvas pixels
    int height = 0; // height of the text cell in canvas pixels
    std::vector<Span> spans;
    // The device rectangle that holds every span, relative to the cell's top-left corner.
    std::int32_t inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;

    // Every glyph pixel as an offset from the ink rectangle's top-left pixel in an image whose
    // rows are `rowPixels` apart: where the ink lies wholly inside the clip, drawing the text is
    // one store per pixel, with no per-span branches.
    const std::vector<std::int32_t> &pixelOffsets(std::int64_t rowPixels);

private:
    std::vector<std::int32_t> m_offsets;
    std::int64_t m_offsetsRowPixels = -1;
};

class GlyphCache {
public:
    explicit GlyphCache(int scale) : m_scale(scale) {}

    GlyphRun &find(std::string_view text, TFontStyles style);

private:
    GlyphRun rasterise(std::string_view text, TFontStyles style) const;

    int m_scale;
    std::vector<GlyphRun> m_runs;
    std::size_t m_last = 0;
};
