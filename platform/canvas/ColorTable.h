#pragma once

#include "platform/canvas/Color.h"

#include <array>
#include <cstdint>

class QPalette;

// Colours resolved to 0xAARRGGBB pixels, with the system colours looked up once: drawing
// resolves a colour at every call, and reading a palette each time would cost more than
// painting a small label.
class ColorTable {
public:
    // The system colours as the palette has them.
    static ColorTable fromPalette(const QPalette &palette);

    // The colours of print, whatever the desktop's: a white window, black window text.
    static ColorTable paper()
    {
        ColorTable table;
        table.m_system = {0xFFFFFFFFU, 0xFF000000U, 0xFF808080U, 0xFFF0F0F0U};
        return table;
    }

    // A colour that is not a system colour, as a pixel.
    static constexpr std::uint32_t rgbPixel(TColor color)
    {
        return 0xFF000000U | (color & 0xFFU) << 16 | (color & 0xFF00U) | (color >> 16 & 0xFFU);
    }

    // Window white and window text black, whatever the palette says.
    void useLightWindow()
    {
        m_system[0] = 0xFFFFFFFFU;
        m_system[1] = 0xFF000000U;
    }

    std::uint32_t pixel(TColor color) const
    {
        if (!isSystemColor(color)) {
            return rgbPixel(color);
        }
        const std::uint32_t index = color - clWindow;
        return index < m_system.size() ? m_system[index] : 0xFF000000U;
    }

private:
    // clWindow, clWindowText, clGrayText, clBtnFace, in the order of their numbers.
    std::array<std::uint32_t, 4> m_system{};
};
