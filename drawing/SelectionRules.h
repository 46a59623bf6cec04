// The selection rules without a window: what ticking or unticking an item of one of the main
// window's six lists, or pressing one of its All/None buttons, does to all six. The window, the
// command line and whatever tells the user what changed all apply the rules through here.
#pragma once

#include "drawing/ChartSelection.h"
#include "tables/AstroTables.h"

#include <array>
#include <cstddef>
#include <cstdint>

enum class SelectionList : std::uint8_t { Signs, Planets, Modes, Elements, Rulers, Decanates };
inline constexpr std::size_t SelectionListCount = 6;

// How many items the list holds.
std::size_t SelectionItemCount(SelectionList list);

// The ticks of the six lists, and which of the four shortcut and system lists shows in window
// text (the list of its pair that the user last worked in) rather than grey.
struct SelectionState {
    ChartSelection chart;
    std::array<bool, ModeCount> ModeSelected{};
    std::array<bool, ElementCount> ElementSelected{};
    // By list; the signs and the planets are always emphasised.
    std::array<bool, SelectionListCount> Emphasised{};

    // An item outside the list reads as unticked.
    bool isTicked(SelectionList list, std::size_t item) const;
    // Setting an item outside the list does nothing.
    void setTicked(SelectionList list, std::size_t item, bool ticked);
    bool isEmphasised(SelectionList list) const
    {
        return Emphasised.at(static_cast<std::size_t>(list));
    }

    friend bool operator==(const SelectionState &, const SelectionState &) = default;
};

// The lists as the window opens them: every sign and planet and rulership systems 2 to 4
// ticked; the rulership systems in window text, the modes, elements and decanate systems grey.
SelectionState StartSelection();

// One thing the user does. Tick and Untick are the item's new state after the user flipped it;
// an item outside the list stands for a flip whose item is not known, and then only the rules
// that concern the whole list apply. All and None are the buttons of the signs, the planets and
// the rulership systems; the other lists have none, and there they change nothing.
struct SelectionAction {
    enum class Kind : std::uint8_t { Tick, Untick, All, None };
    Kind kind = Kind::Tick;
    SelectionList list = SelectionList::Signs;
    std::size_t item = 0;

    friend bool operator==(const SelectionAction &, const SelectionAction &) = default;
};

// The items of one list whose ticks a rule set, bit i for item i.
struct ListChange {
    std::uint16_t ticked = 0;
    std::uint16_t unticked = 0;

    friend bool operator==(const ListChange &, const ListChange &) = default;
};

struct SelectionOutcome {
    SelectionState state;
    // By list, what the rules changed beyond the item acted on: for a button, every tick it
    // changed.
    std::array<ListChange, SelectionListCount> changes{};

    const ListChange &changesOf(SelectionList list) const
    {
        return changes.at(static_cast<std::size_t>(list));
    }
};

// The lists after `action`, with the ticks it changed. Allocates nothing.
SelectionOutcome ApplySelectionAction(const SelectionState &state, const SelectionAction &action);
