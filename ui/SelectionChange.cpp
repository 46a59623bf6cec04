#include "ui/SelectionChange.h"

#include "drawing/WordList.h"

#include <QCoreApplication>

#include <cstdint>

namespace {

// Beyond three names a listener loses track; a number says it at once.
constexpr qsizetype MaxNamed = 3;

// What is said of a list when all its items, or more than can be named, changed.
struct ListPhrases {
    // Each holds source text, not a translation: translate() looks it up at the time of use, puts
    // the count in place of %n and picks the plural form by it.
    const char *allTicked;
    const char *allUnticked;
    const char *someTicked;
    const char *someUnticked;
};

// Must equal the context written out in the table below: a translation is found by context and
// source text together.
constexpr const char *Context = "TicksChange";

// By SelectionList.
constexpr std::array<ListPhrases, SelectionListCount> Phrases{{
    //: Said to a screen reader after an action whose rules ticked a whole list, as a sentence
    //: of its own: %n is the list's number of items. The other sentences of this kind say the
    //: same of the items unticked, or of more items than are named ("%n signs ticked.").
    {QT_TRANSLATE_N_NOOP("TicksChange", "All %n signs ticked."),
     QT_TRANSLATE_N_NOOP("TicksChange", "All %n signs unticked."),
     QT_TRANSLATE_N_NOOP("TicksChange", "%n signs ticked."),
     QT_TRANSLATE_N_NOOP("TicksChange", "%n signs unticked.")},
    {QT_TRANSLATE_N_NOOP("TicksChange", "All %n planets ticked."),
     QT_TRANSLATE_N_NOOP("TicksChange", "All %n planets unticked."),
     QT_TRANSLATE_N_NOOP("TicksChange", "%n planets ticked."),
     QT_TRANSLATE_N_NOOP("TicksChange", "%n planets unticked.")},
    {QT_TRANSLATE_N_NOOP("TicksChange", "All %n modes ticked."),
     QT_TRANSLATE_N_NOOP("TicksChange", "All %n modes unticked."),
     QT_TRANSLATE_N_NOOP("TicksChange", "%n modes ticked."),
     QT_TRANSLATE_N_NOOP("TicksChange", "%n modes unticked.")},
    {QT_TRANSLATE_N_NOOP("TicksChange", "All %n elements ticked."),
     QT_TRANSLATE_N_NOOP("TicksChange", "All %n elements unticked."),
     QT_TRANSLATE_N_NOOP("TicksChange", "%n elements ticked."),
     QT_TRANSLATE_N_NOOP("TicksChange", "%n elements unticked.")},
    {QT_TRANSLATE_N_NOOP("TicksChange", "All %n sign rulership systems ticked."),
     QT_TRANSLATE_N_NOOP("TicksChange", "All %n sign rulership systems unticked."),
     QT_TRANSLATE_N_NOOP("TicksChange", "%n sign rulership systems ticked."),
     QT_TRANSLATE_N_NOOP("TicksChange", "%n sign rulership systems unticked.")},
    {QT_TRANSLATE_N_NOOP("TicksChange", "All %n decanate systems ticked."),
     QT_TRANSLATE_N_NOOP("TicksChange", "All %n decanate systems unticked."),
     QT_TRANSLATE_N_NOOP("TicksChange", "%n decanate systems ticked."),
     QT_TRANSLATE_N_NOOP("TicksChange", "%n decanate systems unticked.")},
}};

// Bit i of `items` stands for names[i], so the result keeps the list's order: 18 (binary 10010)
// gives items 1 and 4. Bits past the last name are ignored.
QStringList namesOf(std::uint16_t items, const QStringList &names)
{
    QStringList named;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if ((items >> i) & 1U) {
            named.push_back(names.at(i));
        }
    }
    return named;
}

// `items` are the names out of `names` that changed; the caller passes at least one.
QString phrase(std::size_t list, const QStringList &names, const QStringList &items, bool ticked)
{
    const ListPhrases &phrases = Phrases.at(list);
    const auto count = static_cast<int>(items.size());
    // Tested before the limit on names, so that even a list of three, all changed, is told as "All
    // 3".
    if (items.size() == names.size()) {
        return QCoreApplication::translate(
            Context, ticked ? phrases.allTicked : phrases.allUnticked, nullptr, count);
    }
    // Of twelve signs, three are still named, while four become "4 signs ticked."
    if (items.size() > MaxNamed) {
        return QCoreApplication::translate(
            Context, ticked ? phrases.someTicked : phrases.someUnticked, nullptr, count);
    }
    //: Up to three items of a list, named, that the action ticked, said to a screen reader as a
    //: sentence of its own: "Aries and Leo ticked." %1 is one to three names joined by "and",
    //: so a form that does not agree with their number or gender reads best.
    return (ticked ? QCoreApplication::translate("TicksChange", "%1 ticked.")
                   //: The same, unticked.
                   : QCoreApplication::translate("TicksChange", "%1 unticked."))
        .arg(JoinWords(items));
}

} // namespace

QString DescribeTicksChange(const std::array<ListChange, SelectionListCount> &changes,
                            const std::array<QStringList, SelectionListCount> &names)
{
    QStringList sentences;
    for (std::size_t l = 0; l < SelectionListCount; ++l) {
        const QStringList unticked = namesOf(changes.at(l).unticked, names.at(l));
        const QStringList ticked = namesOf(changes.at(l).ticked, names.at(l));
        // A side without changes adds no sentence, so untouched lists stay silent.
        if (!unticked.isEmpty()) {
            sentences.push_back(phrase(l, names.at(l), unticked, false));
        }
        if (!ticked.isEmpty()) {
            sentences.push_back(phrase(l, names.at(l), ticked, true));
        }
    }
    //: One announcement of what an action changed, then the next.
    return JoinWith(sentences, QCoreApplication::translate("TicksChange", "%1 %2"));
}
