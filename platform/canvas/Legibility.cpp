/*
 * Decides whether a palette's window colour leaves a set of inks readable, and swaps in white and
 * black when it does not. Colours become luminances, and two luminances a contrast ratio. The swap
 * covers only the window and window text colours.
 */
#include "platform/canvas/Legibility.h"

#include <QRgb>

#include <algorithm>
#include <cmath>

namespace {

constexpr double Readable = 3.0;

// Undoes the sRGB curve per channel before weighting; the weights add up to 1, so white gives 1
// and black 0.
double relativeLuminance(QRgb pixel)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) +
           0.0722 * channel(qBlue(pixel));
}

double contrastOf(QRgb a, QRgb b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // Lighter over darker makes the argument order irrelevant: black and white give 1.05 / 0.05 =
    // 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

double contrastRatio(TColor a, TColor b)
{
    return contrastOf(ColorTable::rgbPixel(a), ColorTable::rgbPixel(b));
}

bool windowColorKeepsInks(const ColorTable &system, TInks inks)
{
    const QRgb window = system.pixel(clWindow);
    const QRgb white = system.pixel(clWhite);
    return std::none_of(inks.begin(), inks.end(), [&](TColor ink) {
        const QRgb pixel = system.pixel(ink);
        // An ink already below 3:1 on white is not held against the window.
        return contrastOf(pixel, white) >= Readable && contrastOf(pixel, window) < Readable;
    });
}

TColor legibleColor(const ColorTable &system, TColor color, TInks inks)
{
    if (inks.empty() || windowColorKeepsInks(system, inks)) {
        return color;
    }
    if (color == clWindow) {
        return clWhite;
    }
    if (color == clWindowText) {
        return clBlack;
    }
    return color;
}
