// The whole astrological knowledge of the program: constant tables reached by index.
//
// Index conventions shared by every other unit:
//   sign     0..11  Aries .. Pisces in zodiac order
//   planet   0..11  Moon, Sun, Vulcan, Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus,
//                   Neptune, Pluto
//   mode     0..2, element 0..3, rulership system 0..4, decanate system 0..2, decanate 0..2
//   ray      0..6   ray index i is ray i + 1
#pragma once

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <string_view>

// Bit i stands for sign i; bits 12..15 are always clear.
using TSignSet = std::uint16_t;
// Bit i stands for planet i; bits 12..15 are always clear.
using TPlanetSet = std::uint16_t;
// Bit i stands for ray index i; bit 7 is always clear. The empty set draws no stripes.
using TRaySet = std::uint8_t;
// Colours are 0x00BBGGRR: red in the lowest byte, top byte 0.
using TRgbColor = std::uint32_t;

inline constexpr std::size_t SignCount = 12;
inline constexpr std::size_t PlanetCount = 12;
inline constexpr std::size_t ModeCount = 3;
inline constexpr std::size_t ElementCount = 4;
inline constexpr std::size_t RayCount = 7;
inline constexpr std::size_t RulershipSystemCount = 5;
inline constexpr std::size_t DecanateSystemCount = 3;
inline constexpr std::size_t DecanateCount = 3;

// The names are English; each is marked for Qt's translation tools with the context its
// translation is looked up in (see TableNames.h), and a name's use is its context: the
// abbreviation that fits a box is another word than the name read in full.
// The tables keep their hand-made layout: one row per sign, planet or system.
// clang-format off
inline constexpr std::array<std::string_view, SignCount> SignNames{
    QT_TRANSLATE_NOOP("SignLabel", "Aries"),    QT_TRANSLATE_NOOP("SignLabel", "Taurus"),
    QT_TRANSLATE_NOOP("SignLabel", "Gemini"),   QT_TRANSLATE_NOOP("SignLabel", "Cancer"),
    QT_TRANSLATE_NOOP("SignLabel", "Leo"),      QT_TRANSLATE_NOOP("SignLabel", "Virgo"),
    QT_TRANSLATE_NOOP("SignLabel", "Libra"),    QT_TRANSLATE_NOOP("SignLabel", "Scorpio"),
    QT_TRANSLATE_NOOP("SignLabel", "Sagitt."),  QT_TRANSLATE_NOOP("SignLabel", "Capric."),
    QT_TRANSLATE_NOOP("SignLabel", "Aquarius"), QT_TRANSLATE_NOOP("SignLabel", "Pisces")};

// The same signs unshortened, for words that are read rather than fitted into a box.
inline constexpr std::array<std::string_view, SignCount> SignFullNames{
    QT_TRANSLATE_NOOP("Sign", "Aries"),       QT_TRANSLATE_NOOP("Sign", "Taurus"),
    QT_TRANSLATE_NOOP("Sign", "Gemini"),      QT_TRANSLATE_NOOP("Sign", "Cancer"),
    QT_TRANSLATE_NOOP("Sign", "Leo"),         QT_TRANSLATE_NOOP("Sign", "Virgo"),
    QT_TRANSLATE_NOOP("Sign", "Libra"),       QT_TRANSLATE_NOOP("Sign", "Scorpio"),
    QT_TRANSLATE_NOOP("Sign", "Sagittarius"), QT_TRANSLATE_NOOP("Sign", "Capricorn"),
    QT_TRANSLATE_NOOP("Sign", "Aquarius"),    QT_TRANSLATE_NOOP("Sign", "Pisces")};

inline constexpr std::array<std::string_view, PlanetCount> PlanetNames{
    QT_TRANSLATE_NOOP("Planet", "Moon"),    QT_TRANSLATE_NOOP("Planet", "Sun"),
    QT_TRANSLATE_NOOP("Planet", "Vulcan"),  QT_TRANSLATE_NOOP("Planet", "Mercury"),
    QT_TRANSLATE_NOOP("Planet", "Venus"),   QT_TRANSLATE_NOOP("Planet", "Earth"),
    QT_TRANSLATE_NOOP("Planet", "Mars"),    QT_TRANSLATE_NOOP("Planet", "Jupiter"),
    QT_TRANSLATE_NOOP("Planet", "Saturn"),  QT_TRANSLATE_NOOP("Planet", "Uranus"),
    QT_TRANSLATE_NOOP("Planet", "Neptune"), QT_TRANSLATE_NOOP("Planet", "Pluto")};

// The planets as their boxes show them: in English their names, which all fit; a language
// whose names are longer shortens them here.
inline constexpr std::array<std::string_view, PlanetCount> PlanetLabels{
    QT_TRANSLATE_NOOP("PlanetLabel", "Moon"),    QT_TRANSLATE_NOOP("PlanetLabel", "Sun"),
    QT_TRANSLATE_NOOP("PlanetLabel", "Vulcan"),  QT_TRANSLATE_NOOP("PlanetLabel", "Mercury"),
    QT_TRANSLATE_NOOP("PlanetLabel", "Venus"),   QT_TRANSLATE_NOOP("PlanetLabel", "Earth"),
    QT_TRANSLATE_NOOP("PlanetLabel", "Mars"),    QT_TRANSLATE_NOOP("PlanetLabel", "Jupiter"),
    QT_TRANSLATE_NOOP("PlanetLabel", "Saturn"),  QT_TRANSLATE_NOOP("PlanetLabel", "Uranus"),
    QT_TRANSLATE_NOOP("PlanetLabel", "Neptune"), QT_TRANSLATE_NOOP("PlanetLabel", "Pluto")};

inline constexpr std::array<std::string_view, ModeCount> ModeNames{
    QT_TRANSLATE_NOOP("Mode", "Cardinal"), QT_TRANSLATE_NOOP("Mode", "Fixed"),
    QT_TRANSLATE_NOOP("Mode", "Mutable")};

inline constexpr std::array<std::string_view, ElementCount> ElementNames{
    QT_TRANSLATE_NOOP("Element", "Fire"), QT_TRANSLATE_NOOP("Element", "Earth"),
    QT_TRANSLATE_NOOP("Element", "Air"),  QT_TRANSLATE_NOOP("Element", "Water")};

inline constexpr std::array<std::string_view, RulershipSystemCount> RulershipSystemNames{
    QT_TRANSLATE_NOOP("RulershipSystem", "Ancient/Traditional"),
    QT_TRANSLATE_NOOP("RulershipSystem", "Exoteric (DK)"),
    QT_TRANSLATE_NOOP("RulershipSystem", "Exoteric (Modern)"),
    QT_TRANSLATE_NOOP("RulershipSystem", "Esoteric"),
    QT_TRANSLATE_NOOP("RulershipSystem", "Hierarchical")};

inline constexpr std::array<std::string_view, DecanateSystemCount> DecanateSystemNames{
    QT_TRANSLATE_NOOP("DecanateSystem", "Chaldean (Sepharial)"),
    QT_TRANSLATE_NOOP("DecanateSystem", "Indian (Leo)"),
    QT_TRANSLATE_NOOP("DecanateSystem", "Esoteric (DK)")};

inline constexpr std::array<std::string_view, DecanateCount> DecanateNames{
    QT_TRANSLATE_NOOP("Decanate", "1st Decanate"), QT_TRANSLATE_NOOP("Decanate", "2nd Decanate"),
    QT_TRANSLATE_NOOP("Decanate", "3rd Decanate")};

// Cardinal, Fixed, Mutable.
inline constexpr std::array<TSignSet, ModeCount> ModeSigns{0x0249, 0x0492, 0x0924};

// Fire, Earth, Air, Water.
inline constexpr std::array<TSignSet, ElementCount> ElementSigns{0x0111, 0x0222, 0x0444, 0x0888};

inline constexpr std::array<TRaySet, SignCount> SignRays{
    0x41, // Aries        1, 7
    0x08, // Taurus       4
    0x02, // Gemini       2
    0x44, // Cancer       3, 7
    0x11, // Leo          1, 5
    0x22, // Virgo        2, 6
    0x04, // Libra        3
    0x08, // Scorpio      4
    0x38, // Sagittarius  4, 5, 6
    0x45, // Capricorn    1, 3, 7
    0x10, // Aquarius     5
    0x22, // Pisces       2, 6
};

// One ray index per planet, not a set.
inline constexpr std::array<std::uint8_t, PlanetCount> PlanetRay{3, 1, 0, 3, 4, 2,
                                                                 5, 1, 2, 6, 5, 0};

// Moon, Sun, Earth, Mars and Pluto; their names are set in italics.
inline constexpr TPlanetSet NonSacredPlanets = 0x0863;

// SignRulers[sign][rulership system] is the ruling planet.
inline constexpr std::array<std::array<std::uint8_t, RulershipSystemCount>, SignCount> SignRulers{{
    {6, 6, 6, 3, 9},     // Aries
    {4, 4, 4, 2, 2},     // Taurus
    {3, 3, 3, 4, 5},     // Gemini
    {0, 0, 0, 10, 10},   // Cancer
    {1, 1, 1, 1, 1},     // Leo
    {3, 3, 3, 0, 7},     // Virgo
    {4, 4, 4, 9, 8},     // Libra
    {6, 6, 11, 6, 3},    // Scorpio
    {7, 7, 7, 5, 6},     // Sagittarius
    {8, 8, 8, 8, 4},     // Capricorn
    {8, 9, 9, 7, 0},     // Aquarius
    {7, 7, 10, 11, 11},  // Pisces
}};

using TDecanateTable = std::array<std::array<std::uint8_t, DecanateCount>, SignCount>;

// DecanateRulers[decanate system][sign][decanate] is the ruling planet.
inline constexpr std::array<TDecanateTable, DecanateSystemCount> DecanateRulers{{
    {{
        // Chaldean (Sepharial): Mars, Sun, Venus, Mercury, Moon, Saturn, Jupiter, repeating.
        {6, 1, 4}, {3, 0, 8}, {7, 6, 1}, {4, 3, 0}, {8, 7, 6}, {1, 4, 3},
        {0, 8, 7}, {6, 1, 4}, {3, 0, 8}, {7, 6, 1}, {4, 3, 0}, {8, 7, 6},
    }},
    {{
        // Indian (Leo): the traditional ruler of the sign 4 x decanate signs on.
        {6, 1, 7}, {4, 3, 8}, {3, 4, 8}, {0, 6, 7}, {1, 7, 6}, {3, 8, 4},
        {4, 8, 3}, {6, 7, 0}, {7, 6, 1}, {8, 4, 3}, {8, 3, 4}, {7, 0, 6},
    }},
    {{
        // Esoteric (DK): defined by its values alone.
        {6, 1, 7}, {4, 3, 8}, {7, 6, 1}, {4, 3, 0}, {1, 7, 6}, {3, 8, 4},
        {7, 8, 3}, {6, 7, 0}, {7, 6, 1}, {8, 4, 1}, {8, 3, 4}, {7, 0, 6},
    }},
}};

inline constexpr std::array<TRgbColor, RulershipSystemCount> RulershipColors{
    0xC0C0C0, // silver
    0x808080, // grey
    0x008000, // green
    0xFFFF00, // aqua
    0xFF00FF, // fuchsia
};

// Chosen by the decanate (1st, 2nd, 3rd), the same under every decanate system.
inline constexpr std::array<TRgbColor, DecanateCount> DecanateColors{
    0x0000FF, // red
    0xFF0000, // blue
    0x008000, // green
};

inline constexpr std::array<TRgbColor, RayCount> RayColors{
    0x0000FF, // ray 1 red
    0xFF0000, // ray 2 blue
    0x008000, // ray 3 green
    0x00FFFF, // ray 4 yellow
    0x0088FF, // ray 5 orange
    0xFFFF00, // ray 6 aqua
    0xFF00FF, // ray 7 fuchsia
};
// clang-format on

// Number of ray indices 0..6 in the set; bit 7 does not count.
constexpr std::uint8_t CountRays(TRaySet rays)
{
    std::uint8_t count = 0;
    for (unsigned i = 0; i < RayCount; ++i) {
        if ((rays >> i) & 1U) {
            ++count;
        }
    }
    return count;
}

constexpr bool IsNonSacred(std::size_t planet)
{
    return ((NonSacredPlanets >> planet) & 1U) != 0;
}
