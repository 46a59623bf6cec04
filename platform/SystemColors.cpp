/*
 * Resolves colours through the application palette, which is read afresh on each call, so a
 * palette change shows at the next lookup. The four entries follow the numbering of the system
 * colours from clWindow up.
 */
#include "SystemColors.h"

#include "ColorTable.h"

#include <QGuiApplication>
#include <QPalette>

ColorTable ColorTable::fromPalette()
{
    const QPalette palette = QGuiApplication::palette();
    ColorTable table;
    table.m_system = {palette.color(QPalette::Active, QPalette::Base).rgb(),
                      palette.color(QPalette::Active, QPalette::Text).rgb(),
                      palette.color(QPalette::Disabled, QPalette::Text).rgb(),
                      palette.color(QPalette::Active, QPalette::Button).rgb()};
    return table;
}

QRgb toQRgb(TColor color)
{
    return ColorTable::fromPalette().pixel(color);
}
