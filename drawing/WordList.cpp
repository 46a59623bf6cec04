#include "WordList.h"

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
    if (words.isEmpty()) {
        return {};
    }
    const QString middle = between();
    const QString last = lastJoin(end);
    QString text = words.front();
    for (qsizetype i = 1; i < words.size(); ++i) {
        text = (i + 1 == words.size() ? last : middle).arg(text, words.at(i));
    }
    return text;
}

std::string JoinWords(std::span<const std::string> words, ListEnd end)
{
    QStringList list;
    for (const std::string &word : words) {
        list.push_back(QString::fromStdString(word));
    }
    return JoinWords(list, end).toStdString();
}
