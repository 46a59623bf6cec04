#pragma once

#include <QFont>

// One narrow sans face at an 11-pixel character height serves every window and the chart:
// it is the widest face in which every list item and chart label fits its box.
inline constexpr const char *UiFontFamily = "Liberation Sans Narrow";
inline constexpr int UiFontPixelSize = 11;

// The face at the given pixel size; glyphs are never antialiased when it is drawn on a canvas.
QFont uiFont(int pixelSize = UiFontPixelSize);

// Makes uiFont() the application font. When the face is missing, says so once on stderr and
// leaves Qt's fallback in place.
void installUiFont();
