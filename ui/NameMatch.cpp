#include "NameMatch.h"

#include "WordList.h"

#include <cctype>

namespace {

// Letters and digits alone, in lower case.
std::string folded(std::string_view text)
{
    std::string result;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            result += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return result;
}

} // namespace

std::vector<std::size_t> namesMeant(std::string_view typed, std::span<const std::string_view> names)
{
    const std::string key = folded(typed);
    std::vector<std::size_t> begun;
    if (key.empty()) {
        return begun;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name = folded(names[i]);
        if (name == key) {
            return {i};
        }
        if (name.starts_with(key)) {
            begun.push_back(i);
        }
    }
    return begun;
}

std::string nameList(std::span<const std::string_view> names)
{
    return JoinWords(names, " or ");
}
