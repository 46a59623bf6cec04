#include "SelectionChange.h"

#include <cstdint>

namespace {

// Beyond three names a listener loses track; a number says it at once.
constexpr qsizetype MaxNamed = 3;

QString joinNames(const QStringList &names)
{
    if (names.size() == 1) {
        return names.front();
    }
    return names.mid(0, names.size() - 1).join(QLatin1String(", ")) + QLatin1String(" and ") +
           names.back();
}

QStringList namesOf(std::uint16_t items, const ListWords &list)
{
    QStringList names;
    for (qsizetype i = 0; i < list.names.size(); ++i) {
        if ((items >> i) & 1U) {
            names.push_back(list.names.at(i));
        }
    }
    return names;
}

QString phrase(const ListWords &list, const QStringList &items, const char *verb)
{
    QString subject;
    if (items.size() == list.names.size()) {
        subject = QStringLiteral("All %1 %2").arg(items.size()).arg(list.noun);
    } else if (items.size() > MaxNamed) {
        subject = QStringLiteral("%1 %2").arg(items.size()).arg(list.noun);
    } else {
        subject = joinNames(items);
    }
    return subject + QLatin1Char(' ') + QLatin1String(verb) + QLatin1Char('.');
}

} // namespace

QString DescribeTicksChange(const std::array<ListChange, SelectionListCount> &changes,
                            const std::array<ListWords, SelectionListCount> &words)
{
    QStringList sentences;
    for (std::size_t l = 0; l < SelectionListCount; ++l) {
        const QStringList unticked = namesOf(changes.at(l).unticked, words.at(l));
        const QStringList ticked = namesOf(changes.at(l).ticked, words.at(l));
        if (!unticked.isEmpty()) {
            sentences.push_back(phrase(words.at(l), unticked, "unticked"));
        }
        if (!ticked.isEmpty()) {
            sentences.push_back(phrase(words.at(l), ticked, "ticked"));
        }
    }
    return sentences.join(QLatin1Char(' '));
}
