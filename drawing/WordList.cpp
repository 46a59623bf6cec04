#include "drawing/WordList.h"

#include <QCoreApplication>

namespace {

class Words {
    Q_DECLARE_TR_FUNCTIONS(WordList)
};

QString between()
{
    //: Two items of a list before its last: "Aries, Taurus".
    return Words::tr("%1, %2");
}

QString lastJoin(ListEnd end)
{
    switch (end) {
    case ListEnd::And:
        //: The last two items of a list: "Aries, Taurus and Gemini".
        return Words::tr("%1 and %2");
    case ListEnd::Or:
        //: The last two items of a list of choices: "Scorpio or Sagittarius".
        return Words::tr("%1 or %2");
    case ListEnd::Comma:
        break;
    }
    return between();
}

} // namespace

QString JoinWords(const QStringList &words, ListEnd end)
{
    if (words.size() < 2) {
        return words.value(0);
    }
    return lastJoin(end).arg(JoinWith(words.first(words.size() - 1), between()), words.back());
}

QString JoinWith(const QStringList &items, const QString &pattern)
{
    QString text = items.value(0);
    for (qsizetype i = 1; i < items.size(); ++i) {
        text = pattern.arg(text, items.at(i));
    }
    return text;
}
