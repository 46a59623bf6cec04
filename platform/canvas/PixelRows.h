#pragma once

#include <QImage>

#include <algorithm>
#include <cstdint>

// A rectangle in device pixels; right and bottom are exclusive. 64-bit, so that a canvas
// coordinate times the ratio never overflows.
struct DeviceRect {
    std::int64_t left, top, right, bottom;

    bool empty() const { return left >= right || top >= bottom; }
    friend bool operator==(const DeviceRect &, const DeviceRect &) = default;
};

// The pixels of an RGB32 image as the painting routines walk them: the first pixel, the
// distance from one row to the next in pixels, and the size.
struct PixelRows {
    QRgb *pixels;
    std::int64_t pitch;
    std::int64_t width, height;

    // Taken afresh before each drawing operation: bits() detaches the image when it is shared.
    static PixelRows of(QImage &image)
    {
        return {reinterpret_cast<QRgb *>(image.bits()),
                image.bytesPerLine() / qsizetype{sizeof(QRgb)}, image.width(), image.height()};
    }

    QRgb *at(std::int64_t x, std::int64_t y) const { return pixels + y * pitch + x; }

    DeviceRect clipped(DeviceRect rect) const
    {
        return {std::max<std::int64_t>(rect.left, 0), std::max<std::int64_t>(rect.top, 0),
                std::min(rect.right, width), std::min(rect.bottom, height)};
    }
};
