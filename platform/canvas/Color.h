#pragma once

#include <cstdint>

// A colour as 0x00BBGGRR (red in the lowest byte), or one of the system colours below,
// which carry 0xFF in the top byte and are looked up in the application palette when used.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clGray = 0x808080;

inline constexpr TColor clWindow = 0xFF000001;
inline constexpr TColor clWindowText = 0xFF000002;
inline constexpr TColor clGrayText = 0xFF000003;
inline constexpr TColor clBtnFace = 0xFF000004;

constexpr bool isSystemColor(TColor color)
{
    return (color >> 24) == 0xFF;
}
