/*
 * Builds the colour table from the application palette at each call, so a palette change leaves
 * nothing stale here.
 */
#include "platform/widgets/colours/SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

ColorTable systemColors()
{
    return ColorTable::fromPalette(QGuiApplication::palette());
}

QRgb toQRgb(TColor color)
{
    return isSystemColor(color) ? systemColors().pixel(color) : ColorTable::rgbPixel(color);
}
