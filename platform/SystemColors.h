#pragma once

#include "Color.h"

#include <QColor>
#include <QRgb>

// Resolves a colour to Qt's 0xAARRGGBB; system colours come from the application palette.
QRgb toQRgb(TColor color);

inline QColor toQColor(TColor color)
{
    return QColor::fromRgb(toQRgb(color));
}
