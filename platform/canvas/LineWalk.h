#pragma once

#include "platform/canvas/PixelRows.h"

// A line from (x0, y0) to (x1, y1), in device pixels, with a square pen `width` pixels wide:
// one band across the shorter axis per pixel along the longer one, the band's centre rounded
// to nearest, halves upward. The end points may lie anywhere in 64 bits; only the steps that
// land on the image are visited, so a line of any length costs no more than the image is wide.
void paintLine(const PixelRows &image, std::int64_t x0, std::int64_t y0, std::int64_t x1,
               std::int64_t y1, std::int64_t width, QRgb pixel);
