// The rulership chart: a row of sign boxes, a row of planet boxes and the lines between them.
#pragma once

#include "drawing/ChartSelection.h"
#include "drawing/Checked.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Legibility.h"
#include "tables/AstroTables.h"
#include "tables/ChartStyles.h"

#include <QStringView>

#include <cstdint>

// Where the boxes of a chart drawn in a given rectangle go.
struct ChartLayout {
    std::int32_t left = 0;
    std::int32_t boxWidth = 0;  // W
    std::int32_t gap = 0;       // G
    std::int32_t boxHeight = 0; // H
    std::int32_t signTop = 0;
    std::int32_t signBottom = 0; // where lines start
    std::int32_t planetTop = 0;  // where lines end
    std::int32_t planetBottom = 0;

    std::int32_t boxLeft(std::int32_t index) const;
    std::int32_t boxRight(std::int32_t index) const;
    std::int32_t anchorX(std::int32_t index) const;
};

ChartLayout LayoutChart(const TRect &rect);

// The colours of the chart's lines in each style, which lie straight on the window colour.
inline constexpr std::array<std::array<TColor, RulershipSystemCount + DecanateCount>,
                            ChartStyleCount>
    StyleLineColors = [] {
        std::array<std::array<TColor, RulershipSystemCount + DecanateCount>, ChartStyleCount>
            styles{};
        for (std::size_t s = 0; s < ChartStyleCount; ++s) {
            std::size_t i = 0;
            for (const TNamedColor &line : ChartStyles.at(s).rulershipColors) {
                styles.at(s).at(i++) = line.color;
            }
            for (const TNamedColor &line : ChartStyles.at(s).decanateColors) {
                styles.at(s).at(i++) = line.color;
            }
        }
        return styles;
    }();

// The lines' colours of the original style.
inline constexpr const auto &ChartLineColors =
    StyleLineColors[static_cast<std::size_t>(ChartStyle::Original)];

// The inks that the window colour must keep readable for a chart in the style.
constexpr TInks ChartLineInks(ChartStyle style)
{
    return StyleLineColors.at(static_cast<std::size_t>(style));
}

// The window and window text colours a chart in the style is drawn on and labelled in.
struct ChartSurface {
    TColor window;
    TColor text;
};

constexpr ChartSurface SurfaceOf(ChartStyle style)
{
    return StyleTable(style).paper ? ChartSurface{clWhite, clBlack}
                                   : ChartSurface{clWindow, clWindowText};
}

// One line of the chart, from a sign's box down to a planet's box.
struct ChartLine {
    enum class Kind : std::uint8_t { Rulership, Decanate };
    Kind kind = Kind::Rulership;
    std::int32_t system = 0; // rulership or decanate system, by kind
    std::int32_t sign = 0;
    std::uint8_t planet = 0;
    // Rulership: how many of the sign's ticked systems come before this one, drawn or not, which
    // sets the line's offset. Decanate: the decanate, 0..2.
    std::int32_t place = 0;
};

// The line's colour in the style, and the pen's dashes for it: solid in the original style.
TColor LineColor(ChartStyle style, const ChartLine &line);
TDashPattern LineDashes(ChartStyle style, const ChartLine &line);
// The brush's hatch over a ray's stripe in the style: none in the original style.
THatch RayHatch(ChartStyle style, std::size_t ray);

// The pen width of the chart's lines.
inline constexpr std::int32_t ChartLinePenWidth = 2;

// Where a line runs: from the bottom of its sign's box to the top of its planet's box.
struct ChartLineEnds {
    std::int32_t startX = 0;
    std::int32_t startY = 0;
    std::int32_t endX = 0;
    std::int32_t endY = 0;
};

ChartLineEnds LineEnds(const ChartLayout &layout, const ChartLine &line);

// Calls visit(const ChartLine &) for every line the chart draws, in the order it paints them:
// rulership lines by sign, then system; decanate lines by system, sign, then decanate. Both
// the picture and its description in words come from here, so they cannot disagree.
template <typename Visit> void ForEachChartLine(const ChartSelection &selection, Visit &&visit)
{
    for (std::int32_t s = 0; s < static_cast<std::int32_t>(SignCount); ++s) {
        if (!selection.SignSelected.at(s)) {
            continue;
        }
        std::int32_t place = 0;
        for (std::int32_t r = 0; r < static_cast<std::int32_t>(RulershipSystemCount); ++r) {
            if (!selection.RulershipSelected.at(r)) {
                continue;
            }
            const std::uint8_t p = SignRulers.at(s).at(r);
            if (selection.PlanetSelected.at(p)) {
                visit(ChartLine{ChartLine::Kind::Rulership, r, s, p, place});
            }
            place = checked::add(place, 1);
        }
    }
    for (std::int32_t d = 0; d < static_cast<std::int32_t>(DecanateSystemCount); ++d) {
        if (!selection.DecanateSystemSelected.at(d)) {
            continue;
        }
        for (std::int32_t s = 0; s < static_cast<std::int32_t>(SignCount); ++s) {
            if (!selection.SignSelected.at(s)) {
                continue;
            }
            for (std::int32_t k = 0; k < static_cast<std::int32_t>(DecanateCount); ++k) {
                const std::uint8_t p = DecanateRulers.at(d).at(s).at(k);
                if (selection.PlanetSelected.at(p)) {
                    visit(ChartLine{ChartLine::Kind::Decanate, d, s, p, k});
                }
            }
        }
    }
}

// Paints lines for the ticked rulership and decanate systems, then the 24 boxes, in the style.
// The image must already be cleared.
void DrawRulershipChart(TCanvas &canvas, const TRect &rect, const ChartSelection &selection,
                        ChartStyle style = ChartStyle::Original);

// Clears the whole canvas to the window colour and draws the chart over all of it: what the main
// window shows, and what is copied, saved and printed.
void PaintChart(TCanvas &canvas, const ChartSelection &selection,
                ChartStyle style = ChartStyle::Original);

// One outlined box, split into a vertical stripe per ray, with its label centred in
// window-background glyphs ringed by window text.
void DrawLabelledBox(TCanvas &canvas, TRect boxRect, QStringView label, TRaySet rays,
                     ChartStyle style = ChartStyle::Original);
