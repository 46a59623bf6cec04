#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/canvas/PixelRows.h"

#include <cmath>
#include <cstdint>

// Where canvas pixels fall on an image of `ratio` device pixels per canvas pixel
// (docs/scaling.md). At a whole ratio every position is the plain product. At a fractional one,
// positions and widths are rounded half up, and the last outlined rectangle is a frame: what
// lies inside it is placed on its grid, so that its outline keeps one width all round and the
// boxes inside it come out alike wherever they lie.
class DeviceGrid {
public:
    explicit DeviceGrid(double ratio);

    double ratio() const { return m_ratio; }
    // The canvas pixels an image of this many device pixels holds.
    TRect canvasRect(std::int64_t deviceWidth, std::int64_t deviceHeight) const;

    // A length or coordinate in device pixels: times the ratio, rounded half up.
    std::int64_t scaled(std::int64_t value) const
    {
        if (m_scale > 0) {
            return value * m_scale;
        }
        // Exact in a double: canvas coordinates are 32-bit and the ratio is small.
        return static_cast<std::int64_t>(std::floor(static_cast<double>(value) * m_ratio + 0.5));
    }
    // A pen `width` canvas pixels wide, in device pixels: never thinner than one.
    std::int64_t penPixels(std::int64_t width) const;

    // The rectangle in device pixels: on the frame's grid when it lies inside the frame,
    // otherwise each edge scaled.
    DeviceRect place(std::int64_t left, std::int64_t top, std::int64_t right,
                     std::int64_t bottom) const;
    // A text's origin, on the grid of the frame that holds its rectangle.
    std::int64_t originX(std::int64_t x, const TRect &rect) const;
    std::int64_t originY(std::int64_t y, const TRect &rect) const;

    struct Outline {
        DeviceRect outer;
        std::int64_t band; // the outline's width in device pixels
        bool roomy;        // the outline leaves an inside
    };
    // An outlined rectangle keeps its size wherever it lies: its outline is penPixels wide and
    // its inside the inside's own size scaled. It becomes the frame when it has an inside.
    Outline outline(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                    std::int64_t penWidth);

private:
    bool insideFrame(std::int64_t left, std::int64_t top, std::int64_t right,
                     std::int64_t bottom) const;
    // A coordinate on one axis of the frame, whose logical edges lo and hi lie at device
    // columns (or rows) deviceLo and deviceHi.
    std::int64_t acrossFrame(std::int64_t value, std::int64_t lo, std::int64_t hi,
                             std::int64_t deviceLo, std::int64_t deviceHi) const;

    // The last outlined rectangle, in canvas and in device pixels, with its outline's width.
    struct Frame {
        bool valid = false;
        std::int64_t left = 0, top = 0, right = 0, bottom = 0;
        DeviceRect device{};
        std::int64_t border = 0, band = 0;
    };

    double m_ratio;
    // The ratio when it is a whole number, which keeps every computation in integers; 0 when
    // it is not.
    int m_scale;
    Frame m_frame;
};
