#pragma once

#include "Color.h"

#include <string_view>

// The everyday name of the colour nearest to `color` (0x00BBGGRR), for saying a colour in
// words: "red", "light blue", "grey"...
std::string_view colorWords(TColor color);
