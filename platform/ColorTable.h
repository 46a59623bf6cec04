#pragma once

#include "Color.h"

#include <array>
#include <cstdint>

// Colours resolved to 0xAARRGGBB pixels, with the system colours looked up once: drawing
// resolves a colour at every call, and reading the application palette each time would cost
// more than painting a small label.
class ColorTable {
public:
    // The system colours as the application palette has them now.
    static ColorTable fromPalette();

    // Window white and window text black, whatever the palette says.
    void useLightWindow()
    {
        m_system[0] = 0xFFFFFFFFU;
        m_system[1] = 0xFF000000U;
    }

    std::uint32_t pixel(TColor color) const
    {
        if (!isSystemColor(color)) {
            return 0xFF000000U | (color & 0xFFU) << 16 | (color & 0xFF00U) | (color >> 16 & 0xFFU);
        }
        const std::uint32_t index = color - clWindow;
        return index < m_system.size() ? m_system[index] : 0xFF000000U;
    }

private:
    // clWindow, clWindowText, clGrayText, clBtnFace, in the order of their numbers.
    std::array<std::uint32_t, 4> m_system{};
};
