/*
 * Finds the closest entry in a fixed table by squared channel distance and translates its words at
 * the time of the call, so the table itself stays constant and language-free.
 */
#include "platform/canvas/ColorWords.h"

#include <QCoreApplication>

#include <array>
#include <cstdint>
#include <limits>

namespace {

struct NamedColor {
    TColor color; // 0x00BBGGRR
    const char *words;
};

// Names a listener knows without a colour chart; the nearest one names any colour.
constexpr std::array<NamedColor, 16> Names{{
    {0x000000, QT_TRANSLATE_NOOP("Color", "black")},
    {0xFFFFFF, QT_TRANSLATE_NOOP("Color", "white")},
    {0x808080, QT_TRANSLATE_NOOP("Color", "grey")},
    {0xC0C0C0, QT_TRANSLATE_NOOP("Color", "light grey")},
    {0x0000FF, QT_TRANSLATE_NOOP("Color", "red")},
    {0x000080, QT_TRANSLATE_NOOP("Color", "dark red")},
    {0x008000, QT_TRANSLATE_NOOP("Color", "green")},
    {0x00FF00, QT_TRANSLATE_NOOP("Color", "light green")},
    {0xFF0000, QT_TRANSLATE_NOOP("Color", "blue")},
    {0x800000, QT_TRANSLATE_NOOP("Color", "dark blue")},
    {0xFFFF00, QT_TRANSLATE_NOOP("Color", "light blue")},
    {0x808000, QT_TRANSLATE_NOOP("Color", "teal")},
    {0x00FFFF, QT_TRANSLATE_NOOP("Color", "yellow")},
    {0x0088FF, QT_TRANSLATE_NOOP("Color", "orange")},
    {0xFF00FF, QT_TRANSLATE_NOOP("Color", "magenta")},
    {0x800080, QT_TRANSLATE_NOOP("Color", "purple")},
}};

// The top byte is never read, so a system colour has to be resolved to plain RGB before it is
// named.
constexpr int channel(TColor color, int shift)
{
    return static_cast<int>((color >> shift) & 0xFFU);
}

// For 0x0000F0 the distance to red is 15 squared, 225, and to dark red 112 squared, 12544, so red
// wins.
constexpr std::int64_t distance(TColor a, TColor b)
{
    std::int64_t sum = 0;
    for (const int shift : {0, 8, 16}) {
        const std::int64_t step = channel(a, shift) - channel(b, shift);
        sum += step * step;
    }
    return sum;
}

} // namespace

QString colorWords(TColor color)
{
    const char *nearest = nullptr;
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (const NamedColor &named : Names) {
        // On a tie the earlier entry stays: 0x000040 is equally far from black and dark red and is
        // called black.
        if (const std::int64_t d = distance(color, named.color); d < best) {
            best = d;
            nearest = named.words;
        }
    }
    return QCoreApplication::translate("Color", nearest);
}
