/*
 * Builds the interface font and makes it the application's, warning on stderr if Qt substitutes
 * another.
 */
#include "Fonts.h"

#include <QApplication>
#include <QFontInfo>

#include <cstdio>

QFont uiFont(int pixelSize)
{
    QFont font(QString::fromLatin1(UiFontFamily));
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void installUiFont()
{
    const QFont font = uiFont();
    const QFontInfo resolved(font);
    // QFont keeps the family asked for, QFontInfo names the one found.
    if (resolved.family() != font.family()) {
        std::fprintf(stderr, "quorvane: font \"%s\" is not installed; using \"%s\" instead\n",
                     UiFontFamily, qPrintable(resolved.family()));
    }
    QApplication::setFont(font);
}
