// A language made up for the tests: every text within markers and a third longer, so that a
// text that escaped translation shows at once, and a layout that a longer language would break
// breaks already.
#pragma once

#include <QByteArray>
#include <QString>

// What opens and what closes every pseudo-translated text.
inline constexpr char16_t PseudoOpen = u'\u2039';  // ‹
inline constexpr char16_t PseudoClose = u'\u203A'; // ›

// "Signs" as ‹Šîĝñšŝî›: within the markers, the letters accented and a third more of them
// repeated at the end; the placeholders (%1, %n), the accelerator's letter after & and the
// whitespace at either end kept as they are.
QString pseudoTranslation(const QString &source);

// A Qt Linguist file (.ts) with every message translated by pseudoTranslation, every plural
// form alike, and none left unfinished; empty when `ts` cannot be read.
QByteArray pseudoTranslated(const QByteArray &ts);
