// The chart in words, for those who cannot see it.
#pragma once

#include "drawing/ChartSelection.h"

#include <QString>

// What DrawRulershipChart draws for the same selection, as sentences: which sign is joined to
// which planet under which rulership system or decanate, which boxes are striped with which
// rays, and which planet names are set in italics as non-sacred.
QString DescribeRulershipChart(const ChartSelection &selection);

// The chart in one short sentence, for a listener to hear first: how many lines, of which
// systems, between how many signs and planets. "36 lines of Exoteric (Modern), Esoteric and
// Hierarchical Rulerships join 12 signs to 12 planets.", "No lines are drawn."
QString SummarizeRulershipChart(const ChartSelection &selection);

// One line naming what is ticked, to caption a printed chart: "Esoteric rulerships — signs:
// all; planets: Sun, Mars", "Chaldean (Sepharial) decanates — signs: Aries; planets: none".
QString CaptionRulershipChart(const ChartSelection &selection);
