// What an action did to the ticks beyond the item acted on, in words for a listener.
#pragma once

#include "drawing/SelectionRules.h"

#include <QString>
#include <QStringList>

#include <array>

// "Exoteric (Modern), Esoteric and Hierarchical unticked.", "All 12 signs ticked.": what the
// selection rules changed beyond the item acted on (SelectionOutcome::changes), list by list,
// unticks first; up to three items by name (`names`, by SelectionList, each list's items in
// order), more by their number, a whole list as "All". Empty when the rules changed nothing
// else.
QString DescribeTicksChange(const std::array<ListChange, SelectionListCount> &changes,
                            const std::array<QStringList, SelectionListCount> &names);
