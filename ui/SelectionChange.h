// What an action did to the ticks beyond the item acted on, in words for a listener.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// One list's ticks before and after an action.
struct ListTicksChange {
    QString noun;      // the items together, plural: "signs"
    QStringList names; // what a listener calls each item, in list order
    std::vector<bool> before;
    std::vector<bool> after;
    int acted = -1; // the item the user toggled, told by its own control; -1 for none
};

// "Exoteric (Modern), Esoteric and Hierarchical unticked.", "All 12 signs ticked.": each list's
// changes, unticks first; up to three items by name, more by their number, a whole list as
// "All". Empty when nothing but the acted item changed.
QString DescribeTicksChange(const std::vector<ListTicksChange> &changes);
