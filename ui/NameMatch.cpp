#include "ui/NameMatch.h"

#include <QString>

#include <algorithm>

namespace {

// Letters and digits alone, without their accents, in lower case. Vowel signs are marks too
// (Devanagari writes them so); dropped on both sides of a comparison they still tell names
// apart.
QString folded(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString result;
    for (const QChar c : decomposed) {
        if (c.isLetterOrNumber()) {
            // A keyboard without the Turkish dotless i types it as i.
            result += c == u'\u0131' ? QChar(u'i') : c.toCaseFolded();
        }
    }
    return result;
}

} // namespace

std::vector<std::size_t> namesMeant(const QString &typed, std::span<const QStringList> spellings)
{
    const QString key = folded(typed);
    std::vector<std::size_t> begun;
    if (key.isEmpty()) {
        return begun;
    }
    for (std::size_t i = 0; i < spellings.size(); ++i) {
        std::vector<QString> names;
        for (const QString &name : spellings[i]) {
            names.push_back(folded(name));
        }
        if (std::find(names.begin(), names.end(), key) != names.end()) {
            return {i};
        }
        if (std::any_of(names.begin(), names.end(),
                        [&key](const QString &name) { return name.startsWith(key); })) {
            begun.push_back(i);
        }
    }
    return begun;
}
