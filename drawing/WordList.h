// Lists of words as a sentence reads them.
#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

// What goes before item `index` of `count`: nothing before the first, `last` before the last
// and a comma before the others.
constexpr std::string_view ListSeparator(std::size_t index, std::size_t count,
                                         std::string_view last = " and ")
{
    if (index == 0) {
        return {};
    }
    return index + 1 == count ? last : ", ";
}

// "a", "a and b", "a, b and c"; with " or ", "a, b or c".
template <typename Words> std::string JoinWords(const Words &words, std::string_view last = " and ")
{
    std::string text;
    std::size_t index = 0;
    for (const auto &word : words) {
        text += ListSeparator(index++, std::size(words), last);
        text += word;
    }
    return text;
}
