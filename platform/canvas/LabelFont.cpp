/*
 * Copies the face and sets size, bold, italic and antialiasing on the copy, overriding the face's
 * own settings.
 */
#include "LabelFont.h"

QFont labelFont(const QFont &face, int pixelSize, TFontStyles style)
{
    QFont font = face;
    font.setPixelSize(pixelSize);
    font.setBold(style.contains(TFontStyle::fsBold));
    font.setItalic(style.contains(TFontStyle::fsItalic));
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}
