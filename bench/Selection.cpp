/*
 * Builds the selection that benchmarks start from and copies a selection's flags to Form1's four
 * lists, flag i to row i, where a false flag clears its row.
 */
#include "bench/Selection.h"

#include "ui/Unit1.h"

NamedSelection startUpSelection()
{
    NamedSelection selection{.name = "start-up selection", .ticks = {}};
    selection.ticks.SignSelected.fill(true);
    selection.ticks.PlanetSelected.fill(true);
    // Indexes count from 0, so the last three of the five are on.
    selection.ticks.RulershipSelected = {false, false, true, true, true};
    return selection;
}

void applySelection(const ChartSelection &selection)
{
    const auto tick = [](TCheckListBox &list, const auto &ticks) {
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            list.setChecked(static_cast<int>(i), ticks[i]);
        }
    };
    tick(*Form1->lstSigns, selection.SignSelected);
    tick(*Form1->lstPlanets, selection.PlanetSelected);
    tick(*Form1->lstRulers, selection.RulershipSelected);
    tick(*Form1->lstDecans, selection.DecanateSystemSelected);
}
