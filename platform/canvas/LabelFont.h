#pragma once

#include "Canvas.h"

#include <QFont>

// The face of a label in a style at a pixel size, unantialiased: the bitmap canvas rasterises
// and measures its labels in it, and the vector canvas measures and names it, so that both
// place a label alike.
QFont labelFont(const QFont &face, int pixelSize, TFontStyles style);
