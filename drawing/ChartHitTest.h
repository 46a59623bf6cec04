// What lies under the pointer on the chart, and what to say about it.
#pragma once

#include "drawing/Drawing.h"

#include <QString>

#include <array>
#include <cstddef>
#include <vector>

inline constexpr std::size_t MaxChartLines =
    SignCount * RulershipSystemCount + DecanateSystemCount * SignCount * DecanateCount;

// How far from a line's middle, in the chart's pixels, the pointer still reaches it: the pen's
// half width and two pixels more, so that a thin line can be found by hand.
inline constexpr double ChartLineReach = ChartLinePenWidth / 2.0 + 2.0;

// A box, or every line within reach, in the order they are drawn. Kept on the stack: a hover
// allocates nothing before words are made of it.
struct ChartHit {
    enum class Box : std::uint8_t { None, Sign, Planet };
    Box box = Box::None;
    std::int32_t boxIndex = 0;
    std::array<ChartLine, MaxChartLines> lines{};
    std::size_t lineCount = 0;
};

// What is at (x, y), in the same units as `rect` (the chart's logical pixels, at any scale).
// A box covers the lines that end at it.
ChartHit HitTestChart(const TRect &rect, const ChartSelection &selection, double x, double y);

// The hit in full words, one relation or box a line: "Mars rules Aries — Ancient/Traditional,
// Exoteric (DK)", "Sun rules the 2nd decanate of Aries — Chaldean (Sepharial)", or a box's
// name, rays with their colours, whether it takes part and whether it is non-sacred. Empty
// where nothing is hit.
QString DescribeChartHit(const ChartHit &hit, const ChartSelection &selection);

// One thing on the chart that a listener can point at and hear: a box, or a relation with all
// the lines that draw it. Its outline, in the chart's pixels, has level top and bottom edges: a
// box's rectangle, or the band that a relation's lines run through, ChartLineReach wide on
// either side.
struct ChartPart {
    QString words; // as DescribeChartHit tells it
    std::int32_t top = 0;
    std::int32_t bottom = 0;
    std::int32_t topLeft = 0;
    std::int32_t topRight = 0;
    std::int32_t bottomLeft = 0;
    std::int32_t bottomRight = 0;

    friend bool operator==(const ChartPart &, const ChartPart &) = default;
};

// Every part of the chart in `rect`, in reading order: the sign boxes left to right, the
// relations in the order they are drawn, then the planet boxes.
std::vector<ChartPart> ChartParts(const TRect &rect, const ChartSelection &selection);
