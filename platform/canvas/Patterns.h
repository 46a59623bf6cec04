// Patterns a pen and a brush can draw with besides their colour, so that what a colour tells
// can be told with no colour at all.
#pragma once

#include "platform/canvas/Color.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

// A pen's dashes: lengths in canvas pixels along the line, drawn and left out in turn from its
// start, repeating; the first zero ends them, and they come in pairs. No dashes: a solid line.
struct TDashPattern {
    std::array<std::uint8_t, 6> runs{};

    constexpr bool solid() const { return runs[0] == 0; }
    constexpr std::size_t count() const
    {
        std::size_t n = 0;
        while (n < runs.size() && runs[n] != 0) {
            ++n;
        }
        return n;
    }
    // One drawn and one left-out length, then the next pair: the whole pattern's length.
    constexpr std::int32_t period() const
    {
        std::int32_t sum = 0;
        for (std::size_t i = 0; i < count(); ++i) {
            sum += runs[i];
        }
        return sum;
    }

    // Whether the point `position` pixels along the line from its start lies in a drawn run.
    bool draws(double position) const
    {
        if (solid()) {
            return true;
        }
        double offset = std::fmod(position, period());
        for (std::size_t i = 0; i < count(); ++i) {
            if (offset < runs[i]) {
                return i % 2 == 0;
            }
            offset -= runs[i];
        }
        return false;
    }

    friend constexpr bool operator==(const TDashPattern &, const TDashPattern &) = default;
};

// A brush's hatch: a tile of 8 x 8 canvas pixels laid from the canvas's origin, bit x of row y
// set where the hatch colour covers the brush colour. No bit set: a plain brush.
struct THatch {
    static constexpr std::int64_t Size = 8;

    std::array<std::uint8_t, Size> rows{};
    TColor color = clBlack;

    constexpr bool none() const
    {
        for (const std::uint8_t row : rows) {
            if (row != 0) {
                return false;
            }
        }
        return true;
    }
    // Whether the hatch colour covers the canvas pixel (x, y), anywhere on the canvas.
    constexpr bool covers(std::int64_t x, std::int64_t y) const
    {
        return ((rows[static_cast<std::size_t>(y & (Size - 1))] >> (x & (Size - 1))) & 1U) != 0;
    }

    friend constexpr bool operator==(const THatch &, const THatch &) = default;
};
