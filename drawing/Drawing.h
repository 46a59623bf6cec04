// The rulership chart: a row of sign boxes, a row of planet boxes and the lines between them.
#pragma once

#include "AstroTables.h"
#include "Canvas.h"

#include <cstdint>
#include <span>
#include <string_view>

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

// Paints lines for the ticked rulership and decanate systems, then the 24 boxes. The image
// must already be cleared; the selections are indexed by sign, planet, rulership system and
// decanate system.
void DrawRulershipChart(TCanvas &canvas, const TRect &rect, std::span<const bool> signSelected,
                        std::span<const bool> planetSelected,
                        std::span<const bool> rulershipSelected,
                        std::span<const bool> decanateSystemSelected);

// One outlined box, split into a vertical stripe per ray, with its label centred in
// window-background glyphs ringed by window text.
void DrawLabelledBox(TCanvas &canvas, TRect boxRect, std::string_view label, TRaySet rays);
