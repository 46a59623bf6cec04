#include "SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

QRgb toQRgb(TColor color)
{
    if (!isSystemColor(color)) {
        return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    }
    const QPalette palette = QGuiApplication::palette();
    switch (color) {
    case clWindow:
        return palette.color(QPalette::Active, QPalette::Base).rgb();
    case clWindowText:
        return palette.color(QPalette::Active, QPalette::Text).rgb();
    case clGrayText:
        return palette.color(QPalette::Disabled, QPalette::Text).rgb();
    case clBtnFace:
        return palette.color(QPalette::Active, QPalette::Button).rgb();
    default:
        return qRgb(0, 0, 0);
    }
}
