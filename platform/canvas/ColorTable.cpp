/*
 * Copies four palette colours into a table as opaque pixels, in system colour order; a later
 * palette change needs a new table.
 */
#include "platform/canvas/ColorTable.h"

#include <QPalette>

ColorTable ColorTable::fromPalette(const QPalette &palette)
{
    ColorTable table;
    table.m_system = {palette.color(QPalette::Active, QPalette::Base).rgb(),
                      palette.color(QPalette::Active, QPalette::Text).rgb(),
                      palette.color(QPalette::Disabled, QPalette::Text).rgb(),
                      palette.color(QPalette::Active, QPalette::Button).rgb()};
    return table;
}
