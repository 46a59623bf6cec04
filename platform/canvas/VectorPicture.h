// A drawing kept as shapes instead of pixels: what a vector canvas records, and what the SVG
// and PDF writers turn into documents. Coordinates are the bitmap canvas's whole pixels at
// ratio 1; colours are resolved to 0xAARRGGBB.
#pragma once

#include "platform/canvas/Canvas.h"

#include <QFont>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

// A brush's hatch (THatch) in a resolved colour, laid from the picture's origin.
struct VectorHatch {
    std::array<std::uint8_t, THatch::Size> rows{};
    std::uint32_t color = 0;

    friend bool operator==(const VectorHatch &, const VectorHatch &) = default;
};

// A filled and/or outlined rectangle covering `rect` (Right and Bottom exclusive), its
// outline `outlineWidth` pixels wide inside it; its fill, when it has one, hatched over when
// `hatch` is given.
struct VectorRect {
    TRect rect;
    std::optional<std::uint32_t> fill;
    std::optional<std::uint32_t> outline;
    std::int32_t outlineWidth = 0;
    std::optional<VectorHatch> hatch;

    static VectorRect filled(const TRect &rect, std::uint32_t color)
    {
        return {rect, color, std::nullopt, 0, std::nullopt};
    }

    friend bool operator==(const VectorRect &, const VectorRect &) = default;
};

// A straight line of `width` pixels centred on the segment between the end points, in dashes
// from (x1, y1) on unless they are solid.
struct VectorLine {
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::uint32_t color = 0;
    std::int32_t width = 1;
    TDashPattern dashes;

    friend bool operator==(const VectorLine &, const VectorLine &) = default;
};

// One text, its cell's top-left corner at (x, y) and its baseline at `baseline`. The glyphs
// are filled, or ringed one pixel round (the nine-position outline), or ringed and then filled
// on top. When `clipped`, what falls outside `clip` is cut off.
struct VectorText {
    QString text;
    TFontStyles style;
    std::int32_t x = 0, y = 0, baseline = 0;
    std::optional<std::uint32_t> fill;
    std::optional<std::uint32_t> ring;
    bool clipped = false;
    TRect clip;

    friend bool operator==(const VectorText &, const VectorText &) = default;
};

using VectorShape = std::variant<VectorRect, VectorLine, VectorText>;

// The canvas pixels of `area` that the hatch covers, as rectangles: each row's runs, joined with
// the same runs of the rows below, left to right and top to bottom.
std::vector<TRect> hatchRects(const VectorHatch &hatch, const TRect &area);

struct VectorPicture {
    // The drawing area: the picture's size.
    TRect bounds;
    // The face the texts are in, at the pixel size of the canvas.
    QFont face;
    // In painting order: a later shape lies over an earlier one.
    std::vector<VectorShape> shapes;
};
