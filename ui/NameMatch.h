// Names typed on the command line matched against a table's names.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The index of the name that `typed` spells, in any case and with or without its spaces and
// punctuation ("exoteric-dk", "Exoteric (DK)"), or whose beginning it is when that beginning
// is no other name's ("sagitt", "capric."); nothing when it names none or more than one.
std::optional<std::size_t> matchName(std::string_view typed,
                                     std::span<const std::string_view> names);

// "Aries, Taurus or Pisces", for saying what is accepted.
std::string nameList(std::span<const std::string_view> names);
