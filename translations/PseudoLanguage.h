// A language made up for the tests: every text within markers and a third longer, so that a
// text that escaped translation shows at once, and a layout that a longer language would break
// breaks already.
#pragma once

#include <QByteArray>
#include <QString>

// What opens and what closes every pseudo-translated text.
inline constexpr char16_t PseudoOpen = u'\u2039';  // ‹
inline constexpr char16_t PseudoClose = u'\u203A'; // ›

// The letters that a pseudo-translation never leaves plain: a word within the markers that has
// one is not the pseudo-language's.
inline constexpr const char *PseudoAccented = "aceinosuyzAEINOSUZ";

// "Signs" as ‹Šîgñš·Š›: within the markers, the letters accented and a third more, a dot and
// the letters again; the placeholders (%1, %n), the accelerator's & and the whitespace at either
// end kept as they are.
QString pseudoTranslation(const QString &source);

// A Qt Linguist file (.ts) with every message translated by pseudoTranslation, every plural
// form alike, and none left unfinished; empty when `ts` cannot be read.
QByteArray pseudoTranslated(const QByteArray &ts);
