#pragma once

#include "platform/canvas/Color.h"
#include "platform/canvas/ColorTable.h"

#include <QColor>
#include <QRgb>

// The system colours as the application palette has them now.
ColorTable systemColors();

// Resolves a colour to Qt's 0xAARRGGBB; system colours come from the application palette.
QRgb toQRgb(TColor color);

inline QColor toQColor(TColor color)
{
    return QColor::fromRgb(toQRgb(color));
}
