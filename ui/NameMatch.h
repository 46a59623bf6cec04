// Names typed on the command line matched against a table's names.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The indices of the names that `typed` may mean, in any case and with or without spaces and
// punctuation ("exoteric-dk", "Exoteric (DK)"): the one it spells whole, or else every one it
// begins ("sagitt" one, "s" two: Scorpio and Sagittarius); none when it begins none.
std::vector<std::size_t> namesMeant(std::string_view typed,
                                    std::span<const std::string_view> names);

// "Aries, Taurus or Pisces", for saying what is accepted.
std::string nameList(std::span<const std::string_view> names);
