#include "ColorWords.h"

#include <array>
#include <cstdint>
#include <limits>

namespace {

struct NamedColor {
    TColor color; // 0x00BBGGRR
    std::string_view words;
};

// Names a listener knows without a colour chart; the nearest one names any colour.
constexpr std::array<NamedColor, 16> Names{{
    {0x000000, "black"},
    {0xFFFFFF, "white"},
    {0x808080, "grey"},
    {0xC0C0C0, "light grey"},
    {0x0000FF, "red"},
    {0x000080, "dark red"},
    {0x008000, "green"},
    {0x00FF00, "light green"},
    {0xFF0000, "blue"},
    {0x800000, "dark blue"},
    {0xFFFF00, "light blue"},
    {0x808000, "teal"},
    {0x00FFFF, "yellow"},
    {0x0088FF, "orange"},
    {0xFF00FF, "magenta"},
    {0x800080, "purple"},
}};

constexpr int channel(TColor color, int shift)
{
    return static_cast<int>((color >> shift) & 0xFFU);
}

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

std::string_view colorWords(TColor color)
{
    std::string_view nearest;
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (const NamedColor &named : Names) {
        if (const std::int64_t d = distance(color, named.color); d < best) {
            best = d;
            nearest = named.words;
        }
    }
    return nearest;
}
