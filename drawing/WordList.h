// Lists of words as a sentence reads them, in the language the program speaks.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// What joins the last item of a list to the others.
enum class ListEnd : std::uint8_t {
    And,   // "a, b and c"
    Or,    // "a, b or c"
    Comma, // "a, b, c"
};

// "a", "a and b", "a, b and c", each join as the translations installed say it.
QString JoinWords(const QStringList &words, ListEnd end = ListEnd::And);

// The items joined two at a time by `pattern`, a translation's words for one join: its %1 is
// the text so far, its %2 the next item ("%1; %2"). Empty for no items.
QString JoinWith(const QStringList &items, const QString &pattern);
