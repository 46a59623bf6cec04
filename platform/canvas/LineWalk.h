#pragma once

#include "platform/canvas/PixelRows.h"

#include <span>

// A line from (x0, y0) to (x1, y1), in device pixels, with a square pen `width` pixels wide:
// one band across the shorter axis per pixel along the longer one, the band's centre rounded
// to nearest, halves upward. The end points may lie anywhere in 64 bits; only the steps that
// land on the image are visited, so a line of any length costs no more than the image is wide.
void paintLine(const PixelRows &image, std::int64_t x0, std::int64_t y0, std::int64_t x1,
               std::int64_t y1, std::int64_t width, QRgb pixel);

// The same line in dashes: `runs` are lengths in device pixels along the line, drawn and left out
// in turn from (x0, y0), repeating, each positive. A step is painted, as the solid line paints it,
// when the middle of its pixel along the line lies in a drawn run; a line of no length is its
// pen's square.
void paintDashedLine(const PixelRows &image, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                     std::int64_t y1, std::int64_t width, QRgb pixel, std::span<const double> runs);
