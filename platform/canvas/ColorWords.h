#pragma once

#include "platform/canvas/Color.h"

#include <QString>

// The everyday name of the colour nearest to `color` (0x00BBGGRR), for saying a colour in
// words: "red", "light blue", "grey"..., in the language of the translations installed.
QString colorWords(TColor color);
