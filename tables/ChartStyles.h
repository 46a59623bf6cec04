// The chart's styles: what each line and stripe is drawn in, and the words a listener is told of
// it. Original is the chart's own colours alone. Distinct colours keep each colour's family and
// stay apart under every kind of colour blindness (CIEDE2000 15 or more between any two rays,
// any two rulership systems and any two decanates, as seen with protanopia, deuteranopia and
// tritanopia simulated at full strength), every line 3:1 or more on white; Black and white has
// no colour at all. Both new styles tell the lines and stripes apart by pattern too.
#pragma once

#include "tables/AstroTables.h"

#include <array>
#include <cstdint>
#include <string_view>

enum class ChartStyle : std::uint8_t { Original, Distinct, Mono };
inline constexpr std::size_t ChartStyleCount = 3;

// How the command line names each style, in the order of ChartStyle: the option's own syntax,
// the same in every language.
inline constexpr std::array<std::string_view, ChartStyleCount> ChartStyleKeys{"original",
                                                                              "distinct", "mono"};

// Dash lengths in pixels along a line from its sign's end, drawn and left out in turn: in pairs,
// the first zero ends them; none at all, a solid line.
using TDashRuns = std::array<std::uint8_t, 6>;
// A stripe's hatch: 8 rows of 8 pixels laid from the chart's top left corner, bit x of row y set
// where the hatch covers the stripe's colour.
using THatchTile = std::array<std::uint8_t, 8>;

struct TDashes {
    TDashRuns runs;
    std::string_view name; // what a listener is told of it
};

struct THatchPattern {
    THatchTile tile;
    std::string_view name;
};

struct TNamedColor {
    TRgbColor color;
    std::string_view name; // the word a listener is told, in the context "Color"
};

// The hand-made layout of the tables is kept: one row per pattern or colour.
// clang-format off

// Every line of a system keeps its system's dashes, and every line of a decanate its decanate's.
inline constexpr std::array<TDashes, RulershipSystemCount> RulershipDashes{{
    {{}, QT_TRANSLATE_NOOP("Pattern", "solid line")},
    {{12, 4}, QT_TRANSLATE_NOOP("Pattern", "long dashes")},
    {{4, 4}, QT_TRANSLATE_NOOP("Pattern", "short dashes")},
    {{10, 3, 3, 3}, QT_TRANSLATE_NOOP("Pattern", "dashes and dots")},
    {{2, 3}, QT_TRANSLATE_NOOP("Pattern", "dotted line")},
}};

inline constexpr std::array<TDashes, DecanateCount> DecanateDashes{{
    {{}, QT_TRANSLATE_NOOP("Pattern", "solid line")},
    {{8, 4}, QT_TRANSLATE_NOOP("Pattern", "dashes")},
    {{2, 3}, QT_TRANSLATE_NOOP("Pattern", "dotted line")},
}};

// Lines one pixel wide, four apart, where a stripe of a few pixels shows each: upright, level,
// rising, crossed, falling, crossed diagonally, and dots.
inline constexpr std::array<THatchPattern, RayCount> RayHatches{{
    {{0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11}, QT_TRANSLATE_NOOP("Pattern", "upright lines")},
    {{0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}, QT_TRANSLATE_NOOP("Pattern", "level lines")},
    {{0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11}, QT_TRANSLATE_NOOP("Pattern", "rising lines")},
    {{0xFF, 0x11, 0x11, 0x11, 0xFF, 0x11, 0x11, 0x11}, QT_TRANSLATE_NOOP("Pattern", "squares")},
    {{0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88}, QT_TRANSLATE_NOOP("Pattern", "falling lines")},
    {{0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, QT_TRANSLATE_NOOP("Pattern", "diamonds")},
    {{0x11, 0x00, 0x44, 0x00, 0x11, 0x00, 0x44, 0x00}, QT_TRANSLATE_NOOP("Pattern", "dots")},
}};

struct TChartStyleTable {
    std::array<TNamedColor, RulershipSystemCount> rulershipColors;
    std::array<TNamedColor, DecanateCount> decanateColors;
    std::array<TNamedColor, RayCount> rayColors;
    // What each ray's hatch is drawn in over its stripe's colour: black or white, whichever
    // stands out more.
    std::array<TRgbColor, RayCount> hatchColors;
    // Lines in their dashes and stripes hatched.
    bool patterned;
    // Black on white whatever the desktop's colours, as on paper: no colour, not even a tinted
    // window, reaches the chart.
    bool paper;
};

inline constexpr std::array<TChartStyleTable, ChartStyleCount> ChartStyles{{
    {
        // Original: the tables' own colours.
        {{{RulershipColors[0], QT_TRANSLATE_NOOP("Color", "light grey")},
          {RulershipColors[1], QT_TRANSLATE_NOOP("Color", "grey")},
          {RulershipColors[2], QT_TRANSLATE_NOOP("Color", "green")},
          {RulershipColors[3], QT_TRANSLATE_NOOP("Color", "light blue")},
          {RulershipColors[4], QT_TRANSLATE_NOOP("Color", "magenta")}}},
        {{{DecanateColors[0], QT_TRANSLATE_NOOP("Color", "red")},
          {DecanateColors[1], QT_TRANSLATE_NOOP("Color", "blue")},
          {DecanateColors[2], QT_TRANSLATE_NOOP("Color", "green")}}},
        {{{RayColors[0], QT_TRANSLATE_NOOP("Color", "red")},
          {RayColors[1], QT_TRANSLATE_NOOP("Color", "blue")},
          {RayColors[2], QT_TRANSLATE_NOOP("Color", "green")},
          {RayColors[3], QT_TRANSLATE_NOOP("Color", "yellow")},
          {RayColors[4], QT_TRANSLATE_NOOP("Color", "orange")},
          {RayColors[5], QT_TRANSLATE_NOOP("Color", "light blue")},
          {RayColors[6], QT_TRANSLATE_NOOP("Color", "magenta")}}},
        {},
        false,
        false,
    },
    {
        // Distinct colours, 0x00BBGGRR. Silver cannot stay light and keep 3:1, so the two greys
        // are told apart by lightness instead: a dark grey and black.
        {{{0x5A5A5A, QT_TRANSLATE_NOOP("Color", "grey")},
          {0x000000, QT_TRANSLATE_NOOP("Color", "black")},
          {0x006D1F, QT_TRANSLATE_NOOP("Color", "green")},
          {0xA39D00, QT_TRANSLATE_NOOP("Color", "teal")},
          {0x920679, QT_TRANSLATE_NOOP("Color", "purple")}}},
        {{{0x00007A, QT_TRANSLATE_NOOP("Color", "dark red")},
          {0xFF0000, QT_TRANSLATE_NOOP("Color", "blue")},
          {0x0A9A3A, QT_TRANSLATE_NOOP("Color", "green")}}},
        {{{0x0000B0, QT_TRANSLATE_NOOP("Color", "red")},
          {0xE81E4F, QT_TRANSLATE_NOOP("Color", "blue")},
          {0x86B272, QT_TRANSLATE_NOOP("Color", "green")},
          {0x0CF7FD, QT_TRANSLATE_NOOP("Color", "yellow")},
          {0x0D62FF, QT_TRANSLATE_NOOP("Color", "orange")},
          {0xFFFF15, QT_TRANSLATE_NOOP("Color", "light blue")},
          {0xFC65DD, QT_TRANSLATE_NOOP("Color", "magenta")}}},
        {0xFFFFFF, 0xFFFFFF, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000},
        true,
        false,
    },
    {
        // Black and white: black lines told apart by their dashes, white stripes by their
        // hatches.
        {{{0x000000, QT_TRANSLATE_NOOP("Color", "black")},
          {0x000000, QT_TRANSLATE_NOOP("Color", "black")},
          {0x000000, QT_TRANSLATE_NOOP("Color", "black")},
          {0x000000, QT_TRANSLATE_NOOP("Color", "black")},
          {0x000000, QT_TRANSLATE_NOOP("Color", "black")}}},
        {{{0x000000, QT_TRANSLATE_NOOP("Color", "black")},
          {0x000000, QT_TRANSLATE_NOOP("Color", "black")},
          {0x000000, QT_TRANSLATE_NOOP("Color", "black")}}},
        {{{0xFFFFFF, QT_TRANSLATE_NOOP("Color", "white")},
          {0xFFFFFF, QT_TRANSLATE_NOOP("Color", "white")},
          {0xFFFFFF, QT_TRANSLATE_NOOP("Color", "white")},
          {0xFFFFFF, QT_TRANSLATE_NOOP("Color", "white")},
          {0xFFFFFF, QT_TRANSLATE_NOOP("Color", "white")},
          {0xFFFFFF, QT_TRANSLATE_NOOP("Color", "white")},
          {0xFFFFFF, QT_TRANSLATE_NOOP("Color", "white")}}},
        {0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000},
        true,
        true,
    },
}};
// clang-format on

constexpr const TChartStyleTable &StyleTable(ChartStyle style)
{
    return ChartStyles.at(static_cast<std::size_t>(style));
}
