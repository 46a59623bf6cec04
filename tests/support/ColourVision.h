// Colours as people see them, with and without a colour vision deficiency, and how far apart
// they look: the measures that the chart's styles are judged by, written here from the published
// formulas so that the tests do not take the program's word for them.
#pragma once

#include "platform/canvas/Color.h"

#include <array>

namespace test {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 4> Visions{Vision::Normal, Vision::Protanopia,
                                               Vision::Deuteranopia, Vision::Tritanopia};
const char *nameOf(Vision vision);

struct Lab {
    double L, a, b;
};

// The colour (0x00BBGGRR, sRGB) as seen with the vision, simulated on linear light with the
// matrices of Machado, Oliveira and Fernandes (2009) at full severity, in CIELAB under D65.
Lab seenAs(TColor color, Vision vision);
// The colour's hue angle in CIELAB, 0 to 360 degrees, and its chroma, as seen with normal vision.
double hueAngle(TColor color);
double chroma(TColor color);

// CIEDE2000 colour difference (Sharma, Wu and Dalal 2005).
double ciede2000(const Lab &first, const Lab &second);
// As seen with the vision.
double difference(TColor first, TColor second, Vision vision);

// WCAG 2 contrast ratio, 1 to 21.
double contrast(TColor first, TColor second);

} // namespace test
