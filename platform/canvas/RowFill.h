#pragma once

#include "platform/canvas/Patterns.h"
#include "platform/canvas/PixelRows.h"

#include <cstddef>

// Solid fills, row by row, at memory speed.

// `count` pixels from `row` on.
void fillRow(QRgb *row, std::size_t count, QRgb pixel);

// The part of the rectangle that lies on the image.
void fillRect(const PixelRows &image, DeviceRect rect, QRgb pixel);

// An outline `penWidth` pixels wide, and the inside when `filled`, in one pass over the rows:
// the same pixels as filling the inside and then each side. The outline must be whole and lie
// on the image.
void fillFramed(const PixelRows &image, DeviceRect outer, std::int64_t penWidth, QRgb pen,
                bool filled, QRgb brush);

// The part of the rectangle that lies on the image in `brush`, with the hatch's tile over it
// in `ink`: the tile's canvas pixels are `ratio` device pixels each, laid from the image's
// origin, and a device pixel takes the tile's bit at its middle.
void fillHatched(const PixelRows &image, DeviceRect rect, QRgb brush, const THatch &hatch, QRgb ink,
                 double ratio);
