// Lists of words as a sentence reads them, in the language the program speaks.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>
#include <string>

// What joins the last item of a list to the others.
enum class ListEnd : std::uint8_t {
    And,   // "a, b and c"
    Or,    // "a, b or c"
    Comma, // "a, b, c"
};

// "a", "a and b", "a, b and c", each join as the translations installed say it.
QString JoinWords(const QStringList &words, ListEnd end = ListEnd::And);

// The same for UTF-8 words, giving UTF-8.
std::string JoinWords(std::span<const std::string> words, ListEnd end = ListEnd::And);
