// Names typed on the command line matched against a table's names.
#pragma once

#include <QStringList>

#include <span>
#include <vector>

// The indices of the items that `typed` may mean, where `spellings[i]` holds item i's
// names (in the language the program speaks, and in English). A name matches in any case, with
// or without spaces, punctuation and accents ("exoteric-dk" for "Exoteric (DK)", "belier" for
// "Bélier", "ikizler" for "İkizler"): the item of a name it spells whole, or else every item
// with a name it begins ("sagitt" one, "s" two: Scorpio and Sagittarius); none when it begins
// none.
std::vector<std::size_t> namesMeant(const QString &typed, std::span<const QStringList> spellings);
