#pragma once

// Bold and italic, as a label asks for its face.

#include <cstdint>

enum class TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2 };

// A set of font styles; the empty set is the upright regular face.
class TFontStyles {
public:
    constexpr TFontStyles() = default;
    constexpr TFontStyles(TFontStyle style)
        : m_bits(static_cast<std::uint8_t>(style))
    {
    }

    constexpr bool contains(TFontStyle style) const
    {
        return (m_bits & static_cast<std::uint8_t>(style)) != 0;
    }
    constexpr TFontStyles operator|(TFontStyles other) const
    {
        return fromBits(static_cast<std::uint8_t>(m_bits | other.m_bits));
    }
    friend constexpr bool operator==(TFontStyles, TFontStyles) = default;

private:
    static constexpr TFontStyles fromBits(std::uint8_t bits)
    {
        TFontStyles styles;
        styles.m_bits = bits;
        return styles;
    }
    std::uint8_t m_bits = 0;
};
