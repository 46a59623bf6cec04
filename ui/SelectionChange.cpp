#include "SelectionChange.h"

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

QString phrase(const ListTicksChange &list, const QStringList &items, const char *verb)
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

QString DescribeTicksChange(const std::vector<ListTicksChange> &changes)
{
    QStringList sentences;
    for (const ListTicksChange &list : changes) {
        QStringList ticked;
        QStringList unticked;
        for (qsizetype i = 0; i < list.names.size(); ++i) {
            const auto at = static_cast<std::size_t>(i);
            if (i == list.acted || list.before.at(at) == list.after.at(at)) {
                continue;
            }
            (list.after.at(at) ? ticked : unticked).push_back(list.names.at(i));
        }
        if (!unticked.isEmpty()) {
            sentences.push_back(phrase(list, unticked, "unticked"));
        }
        if (!ticked.isEmpty()) {
            sentences.push_back(phrase(list, ticked, "ticked"));
        }
    }
    return sentences.join(QLatin1Char(' '));
}
