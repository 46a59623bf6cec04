#pragma once

#include "platform/canvas/Canvas.h"

#include <QFont>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

// A set of pixels kept as offsets from the top-left corner of the rectangle that holds them,
// in an image whose rows are `rowPixels` apart: where the rectangle lies wholly inside the
// clip, painting the set is one store per pixel, with no branches.
struct PixelStamp {
    // The holding rectangle in device pixels, relative to the text cell's top-left corner.
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    std::vector<std::int32_t> offsets;
    std::int64_t rowPixels = -1;
};

// One text in one style, rasterised once without antialiasing and kept as runs of glyph
// pixels, so that drawing it again is a few span fills and no allocation.
struct GlyphRun {
    struct Span {
        std::int32_t row;   // device rows below the cell's top
        std::int32_t left;  // device columns right of the cell's left, inclusive
        std::int32_t right; // exclusive
    };

    QString text;
    TFontStyles style;
    std::uint64_t key = 0; // keyOf(text, style)
    int width = 0;         // advance of the text in canvas pixels
    int height = 0;        // height of the text cell in canvas pixels
    std::vector<Span> spans;
    // The device rectangle that holds every span, relative to the cell's top-left corner.
    std::int32_t inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;

    // The glyph pixels.
    const PixelStamp &glyphs(std::int64_t rowPixels);
    // The glyph pixels of the text drawn nine times, moved by -reach, 0 and +reach device
    // pixels across and down: a label's outline, painted in one pass instead of nine.
    const PixelStamp &ring(std::int64_t rowPixels, std::int32_t reach);

private:
    const PixelStamp &stamp(PixelStamp &target, std::int64_t rowPixels, std::int32_t reach);

    PixelStamp m_glyphs;
    PixelStamp m_ring;
};

class GlyphCache {
public:
    // Glyphs are rasterised in the face at the device's own pixel size, widths and heights
    // measured at the face's own pixel size, the canvas's.
    GlyphCache(const QFont &face, int devicePixelSize)
        : m_face(face)
        , m_devicePixelSize(devicePixelSize)
    {
    }

    GlyphRun &find(QStringView text, TFontStyles style);

private:
    // A hash of the text and style: looking a label up compares whole texts only on a match.
    static std::uint64_t keyOf(QStringView text, TFontStyles style);
    GlyphRun rasterise(QStringView text, TFontStyles style) const;

    QFont m_face;
    int m_devicePixelSize;
    std::vector<GlyphRun> m_runs;
    std::size_t m_last = 0;
};
