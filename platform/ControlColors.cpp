/*
 * Each setter changes one role in a copy of the control's palette, leaving its other colours
 * alone.
 */
#include "ControlColors.h"

#include "SystemColors.h"

#include <QPalette>
#include <QWidget>

void setControlColor(QWidget &control, TColor color)
{
    QPalette colors = control.palette();
    colors.setColor(QPalette::Window, toQColor(color));
    control.setPalette(colors);
    // Without this a child widget leaves its Window colour unpainted.
    control.setAutoFillBackground(true);
}

void setFontColor(QWidget &control, TColor color)
{
    QPalette colors = control.palette();
    colors.setColor(QPalette::WindowText, toQColor(color));
    control.setPalette(colors);
}
