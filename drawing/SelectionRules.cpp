/*
 * Works out how one tick, or an All or None command, on one selection list changes the others.
 * ApplySelectionAction copies the state, sets the clicked item, lets applyFlip, applyAll or
 * applyNone bring the other lists into line, and then compares the two states list by list. The
 * caller's state is left alone, and the outcome carries the new state with the follow-on changes.
 * Modes and elements drive the signs and exclude each other, as do rulership and decanate systems.
 */
#include "drawing/SelectionRules.h"

#include <span>
#include <type_traits>

namespace {

using List = SelectionList;

// Indexed by the list's numeric value, so the order must match SelectionList, as must the
// Emphasised values in StartSelection.
constexpr std::array<std::size_t, SelectionListCount> ItemCounts{
    SignCount, PlanetCount, ModeCount, ElementCount, RulershipSystemCount, DecanateSystemCount};

// The ticks of one list, writable when the state is.
template <typename State> auto ticksOf(State &state, List list)
{
    using Tick = std::conditional_t<std::is_const_v<State>, const bool, bool>;
    // Each case returns a span of the same type, which the deduced return type requires. The span
    // points into the state and is valid only as long as the state is.
    switch (list) {
    case List::Signs:
        return std::span<Tick>(state.chart.SignSelected);
    case List::Planets:
        return std::span<Tick>(state.chart.PlanetSelected);
    case List::Modes:
        return std::span<Tick>(state.ModeSelected);
    case List::Elements:
        return std::span<Tick>(state.ElementSelected);
    case List::Rulers:
        return std::span<Tick>(state.chart.RulershipSelected);
    case List::Decanates:
        break;
    }
    return std::span<Tick>(state.chart.DecanateSystemSelected);
}

void setAll(SelectionState &state, List list, bool ticked, std::size_t first = 0)
{
    for (std::size_t i = first; i < SelectionItemCount(list); ++i) {
        state.setTicked(list, i, ticked);
    }
}

void emphasise(SelectionState &state, List list, bool emphasised)
{
    state.Emphasised.at(static_cast<std::size_t>(list)) = emphasised;
}

// Every sign takes the tick of the groups it belongs to; the last group in table order decides.
template <std::size_t N>
void applySignGroups(SelectionState &state, const std::array<bool, N> &groups,
                     const std::array<TSignSet, N> &groupSigns)
{
    // A group without a tick unticks its signs, so the signs' earlier ticks are replaced, not
    // added to. A sign in no group would keep its own.
    for (std::size_t s = 0; s < SignCount; ++s) {
        for (std::size_t g = 0; g < N; ++g) {
            if ((groupSigns.at(g) >> s) & 1U) {
                state.chart.SignSelected.at(s) = groups.at(g);
            }
        }
    }
}

// Of items 0 to 2, only `keep` stays ticked, when it is one of them and ticked.
void keepOneOfFirstThree(SelectionState &state, List list, std::size_t keep)
{
    // Unticking one of the three, or flipping item 3 or later, leaves the others as they are.
    // Ticking item 2 while 0 is ticked unticks 0.
    if (keep > 2 || !state.isTicked(list, keep)) {
        return;
    }
    for (std::size_t i = 0; i <= 2; ++i) {
        if (i != keep) {
            state.setTicked(list, i, false);
        }
    }
}

// Expects the flipped tick to be in the state already, since the group ticks and
// keepOneOfFirstThree read it. Unticking runs the same steps as ticking, so unticking a rulership
// system clears the decanate systems too.
void applyFlip(SelectionState &state, List list, std::size_t item)
{
    switch (list) {
    case List::Signs:
        // Signs picked by hand no longer follow a group, so both group lists lose their emphasis,
        // though their ticks stay.
        emphasise(state, List::Modes, false);
        emphasise(state, List::Elements, false);
        break;
    case List::Planets:
        break;
    case List::Modes:
        emphasise(state, List::Modes, true);
        emphasise(state, List::Elements, false);
        // Elements are cleared without being applied to the signs; the mode ticks alone then
        // decide those.
        setAll(state, List::Elements, false);
        applySignGroups(state, state.ModeSelected, ModeSigns);
        break;
    case List::Elements:
        emphasise(state, List::Modes, false);
        emphasise(state, List::Elements, true);
        setAll(state, List::Modes, false);
        applySignGroups(state, state.ElementSelected, ElementSigns);
        break;
    case List::Rulers:
        emphasise(state, List::Rulers, true);
        emphasise(state, List::Decanates, false);
        setAll(state, List::Decanates, false);
        keepOneOfFirstThree(state, List::Rulers, item);
        break;
    case List::Decanates:
        emphasise(state, List::Decanates, true);
        emphasise(state, List::Rulers, false);
        setAll(state, List::Rulers, false);
        keepOneOfFirstThree(state, List::Decanates, item);
        break;
    }
}

// Modes, elements and decanate systems have no All rule, so for them the state comes back
// unchanged.
void applyAll(SelectionState &state, List list)
{
    switch (list) {
    case List::Signs:
        setAll(state, List::Signs, true);
        setAll(state, List::Modes, false);
        setAll(state, List::Elements, false);
        emphasise(state, List::Modes, false);
        emphasise(state, List::Elements, false);
        break;
    case List::Planets:
        setAll(state, List::Planets, true);
        break;
    case List::Rulers:
        // Systems 0 and 1 keep their ticks: All ticks what the window starts with.
        emphasise(state, List::Rulers, true);
        setAll(state, List::Rulers, true, 2);
        emphasise(state, List::Decanates, false);
        setAll(state, List::Decanates, false);
        break;
    case List::Modes:
    case List::Elements:
    case List::Decanates:
        break;
    }
}

// Unlike applyAll, this leaves the emphasis alone, and clearing the rulership systems doesn't
// touch the decanate systems.
void applyNone(SelectionState &state, List list)
{
    switch (list) {
    case List::Signs:
        setAll(state, List::Signs, false);
        setAll(state, List::Modes, false);
        setAll(state, List::Elements, false);
        break;
    case List::Planets:
    case List::Rulers:
        setAll(state, list, false);
        break;
    case List::Modes:
    case List::Elements:
    case List::Decanates:
        break;
    }
}

// Bit i stands for item i, so 16 bits have room for items 0 to 15. If items 0 and 2 were ticked
// before and only 2 is after, unticked is 1 and ticked stays 0.
ListChange changeBetween(const SelectionState &before, const SelectionState &after, List list)
{
    ListChange change;
    for (std::size_t i = 0; i < SelectionItemCount(list); ++i) {
        const bool was = before.isTicked(list, i);
        const bool is = after.isTicked(list, i);
        const auto bit = static_cast<std::uint16_t>(1U << i);
        if (!was && is) {
            change.ticked |= bit;
        } else if (was && !is) {
            change.unticked |= bit;
        }
    }
    return change;
}

} // namespace

std::size_t SelectionItemCount(SelectionList list)
{
    return ItemCounts.at(static_cast<std::size_t>(list));
}

bool SelectionState::isTicked(SelectionList list, std::size_t item) const
{
    const std::span<const bool> ticks = ticksOf(*this, list);
    // An item beyond the list's end reads as unticked, and setTicked ignores one, so neither
    // reaches outside the array.
    return item < ticks.size() && ticks[item];
}

void SelectionState::setTicked(SelectionList list, std::size_t item, bool ticked)
{
    const std::span<bool> ticks = ticksOf(*this, list);
    if (item < ticks.size()) {
        ticks[item] = ticked;
    }
}

SelectionState StartSelection()
{
    SelectionState state;
    setAll(state, List::Signs, true);
    setAll(state, List::Planets, true);
    // Rulership systems 0 and 1 start unticked, the same starting point that applyAll relies on.
    setAll(state, List::Rulers, true, 2);
    state.Emphasised = {true, true, false, false, true, false};
    return state;
}

SelectionOutcome ApplySelectionAction(const SelectionState &state, const SelectionAction &action)
{
    using Kind = SelectionAction::Kind;
    // The state with just the clicked item changed, kept as the base for the comparison below. For
    // All and None it equals the state passed in.
    SelectionState flipped = state;
    if (action.kind == Kind::Tick || action.kind == Kind::Untick) {
        flipped.setTicked(action.list, action.item, action.kind == Kind::Tick);
    }
    SelectionOutcome outcome{flipped, {}};
    switch (action.kind) {
    case Kind::Tick:
    case Kind::Untick:
        applyFlip(outcome.state, action.list, action.item);
        break;
    case Kind::All:
        applyAll(outcome.state, action.list);
        break;
    case Kind::None:
        applyNone(outcome.state, action.list);
        break;
    }
    for (std::size_t l = 0; l < SelectionListCount; ++l) {
        // Measured from the flipped state, so the user's own tick isn't reported, only what
        // followed from it. Ticking rulership system 2 while 0 is ticked reports 0 as unticked and
        // says nothing of 2. For All and None each item that changed is reported.
        outcome.changes.at(l) = changeBetween(flipped, outcome.state, static_cast<List>(l));
    }
    return outcome;
}
