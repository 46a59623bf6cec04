#include "Selection.h"

#include "Unit1.h"

namespace {

template <std::size_t N> void tick(TCheckListBox &list, const std::array<bool, N> &ticks)
{
    for (std::size_t i = 0; i < N; ++i) {
        list.setChecked(static_cast<int>(i), ticks[i]);
    }
}

} // namespace

Selection startUpSelection()
{
    Selection selection{.name = "start-up selection"};
    selection.signs.fill(true);
    selection.planets.fill(true);
    selection.rulerships = {false, false, true, true, true};
    return selection;
}

void applySelection(const Selection &selection)
{
    tick(*Form1->lstSigns, selection.signs);
    tick(*Form1->lstPlanets, selection.planets);
    tick(*Form1->lstRulers, selection.rulerships);
    tick(*Form1->lstDecans, selection.decanateSystems);
}
