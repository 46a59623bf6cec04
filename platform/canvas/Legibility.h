// Colours that must stay readable on the window colour.
#pragma once

#include "platform/canvas/Color.h"
#include "platform/canvas/ColorTable.h"

#include <span>

// Colours drawn straight onto the window colour, chosen for a light background. Kept as a
// span: the callers hand over tables that live as long as the program.
using TInks = std::span<const TColor>;

// Whether the window colour of `system` keeps each ink that reads on white (a contrast of 3:1
// or more) at 3:1 or more. A dark palette, or a mid-grey one, does not: blue lines on #3D3D3D
// are 1.3:1.
bool windowColorKeepsInks(const ColorTable &system, TInks inks);

// The system colour as a surface showing the inks resolves it: when the window colour of
// `system` would make some of them unreadable, the surface keeps a light window of its own,
// white with black text; otherwise the colour itself.
TColor legibleColor(const ColorTable &system, TColor color, TInks inks);

// Contrast of two colours (not system colours) as WCAG 2 measures it, 1 to 21.
double contrastRatio(TColor a, TColor b);
