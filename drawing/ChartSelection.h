// What the chart shows: the ticked signs, planets, rulership systems and decanate systems.
#pragma once

#include "tables/AstroTables.h"

#include <array>

// Each array is indexed by its table's index; true means ticked.
struct ChartSelection {
    std::array<bool, SignCount> SignSelected{};
    std::array<bool, PlanetCount> PlanetSelected{};
    std::array<bool, RulershipSystemCount> RulershipSelected{};
    std::array<bool, DecanateSystemCount> DecanateSystemSelected{};

    friend bool operator==(const ChartSelection &, const ChartSelection &) = default;
};
