// The chart in words, for those who cannot see it.
#pragma once

#include "ChartSelection.h"

#include <string>

// What DrawRulershipChart draws for the same selection, as sentences: which sign is joined to
// which planet under which rulership system or decanate, which boxes are striped with which
// rays, and which planet names are set in italics as non-sacred.
std::string DescribeRulershipChart(const ChartSelection &selection);

// One line naming what is ticked, to caption a printed chart: "Esoteric rulerships — signs:
// all; planets: Sun, Mars", "Chaldean (Sepharial) decanates — signs: Aries; planets: none".
std::string CaptionRulershipChart(const ChartSelection &selection);
