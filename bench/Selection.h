// Ticks that the benchmarks set on the main window's lists before they measure.
#pragma once

#include "AstroTables.h"

#include <array>
#include <string>

struct Selection {
    std::string name;
    std::array<bool, SignCount> signs{};
    std::array<bool, PlanetCount> planets{};
    std::array<bool, RulershipSystemCount> rulerships{};
    std::array<bool, DecanateSystemCount> decanateSystems{};
};

// All signs, all planets and rulership systems 2, 3 and 4, as the program starts.
Selection startUpSelection();

// Ticks Form1's lists as the selection says, the way the program's own code sets ticks:
// no list raises an event and nothing is redrawn.
void applySelection(const Selection &selection);
