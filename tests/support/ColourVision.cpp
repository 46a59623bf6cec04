/*
 * Measures colours for the tests: a packed colour is split into linear light, optionally passed
 * through a deficiency matrix, and turned into CIELAB relative to white. Hue, chroma and the
 * CIEDE2000 difference are all taken from that CIELAB value, while the contrast ratio leaves the
 * path early and needs only the linear light. The functions keep no state, so they can be called
 * in any order.
 */
#include "tests/support/ColourVision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace test {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Vector = std::array<double, 3>;

// Machado, Oliveira and Fernandes (2009), Table 1, severity 1.0.
constexpr Matrix Protanopia{{{0.152286, 1.052583, -0.204868},
                             {0.114503, 0.786281, 0.099216},
                             {-0.003882, -0.048116, 1.051998}}};
// The rows of all three matrices sum to 1 within rounding, so white and greys pass through
// practically unchanged. The negative entries can push a saturated colour outside 0 to 1, which is
// why seenAs clamps the product.
constexpr Matrix Deuteranopia{{{0.367322, 0.860646, -0.227968},
                               {0.280085, 0.672501, 0.047413},
                               {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix Tritanopia{{{1.255528, -0.076749, -0.178779},
                             {-0.078411, 0.930809, 0.147602},
                             {0.004733, 0.691367, 0.303900}}};

// IEC 61966-2-1: linear sRGB to CIE XYZ, D65.
constexpr Matrix ToXyz{{{0.4124564, 0.3575761, 0.1804375},
                        {0.2126729, 0.7151522, 0.0721750},
                        {0.0193339, 0.1191920, 0.9503041}}};

Vector times(const Matrix &m, const Vector &v)
{
    Vector out{};
    for (std::size_t i = 0; i < 3; ++i) {
        out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    }
    return out;
}

// Expects a channel of 0 to 255. Channel 10 (0.0392) is the last on the straight segment near
// black; from 11 (0.0431) on the power curve applies.
double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Red sits in the lowest byte, so 0x000000FF gives {1, 0, 0}; the top byte is ignored. The
// matrices rely on this red, green, blue order.
Vector linearRgb(TColor color)
{
    return {linear(static_cast<int>(color & 0xFFU)), linear(static_cast<int>(color >> 8 & 0xFFU)),
            linear(static_cast<int>(color >> 16 & 0xFFU))};
}

Lab labOf(const Vector &rgb)
{
    const Vector xyz = times(ToXyz, rgb);
    // White goes through the same matrix as the colour, so full white divides to 1 on each axis
    // and lands on L 100 with a and b at 0.
    const Vector white = times(ToXyz, {1, 1, 1});
    const auto f = [](double t) {
        constexpr double Delta = 6.0 / 29.0;
        // The cube root and the line meet at t = Delta cubed, where both give 6/29. The line keeps
        // black finite: f(0) = 4/29, hence L = 116 * 4/29 - 16 = 0.
        return t > Delta * Delta * Delta ? std::cbrt(t) : t / (3 * Delta * Delta) + 4.0 / 29.0;
    };
    const double fx = f(xyz[0] / white[0]);
    const double fy = f(xyz[1] / white[1]);
    const double fz = f(xyz[2] / white[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

double degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

// Takes b before a, as atan2 does. Negative angles are moved up a turn, so b = -1, a = 0 gives 270
// and not -90; a colour with no chroma gets 0, which ciede2000 counts on.
double hueOf(double b, double a)
{
    if (a == 0 && b == 0) {
        return 0;
    }
    const double h = degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
}

} // namespace

const char *nameOf(Vision vision)
{
    switch (vision) {
    case Vision::Normal:
        return "normal vision";
    case Vision::Protanopia:
        return "protanopia";
    case Vision::Deuteranopia:
        return "deuteranopia";
    case Vision::Tritanopia:
        break;
    }
    // Tritanopia leaves the switch to reach this return, so the function returns a name on every
    // path.
    return "tritanopia";
}

Lab seenAs(TColor color, Vision vision)
{
    Vector rgb = linearRgb(color);
    if (vision != Vision::Normal) {
        const Matrix &m = vision == Vision::Protanopia     ? Protanopia
                          : vision == Vision::Deuteranopia ? Deuteranopia
                                                           : Tritanopia;
        rgb = times(m, rgb);
        // Pure red seen with protanopia comes out as (0.152, 0.115, -0.004), and no screen shows
        // negative light, so the blue is cut to 0 before the conversion.
        for (double &c : rgb) {
            c = std::clamp(c, 0.0, 1.0);
        }
    }
    return labOf(rgb);
}

double hueAngle(TColor color)
{
    const Lab lab = seenAs(color, Vision::Normal);
    return hueOf(lab.b, lab.a);
}

double chroma(TColor color)
{
    const Lab lab = seenAs(color, Vision::Normal);
    return std::hypot(lab.a, lab.b);
}

// The order of the two colours does not matter, and equal colours give 0. The steps depend on each
// other: a is rescaled first, and chroma and hue are then taken anew from the rescaled a.
double ciede2000(const Lab &first, const Lab &second)
{
    const double c1 = std::hypot(first.a, first.b);
    const double c2 = std::hypot(second.a, second.b);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    // g is close to 0.5 for near-greys and falls towards 0 as chroma grows, so the a axis is
    // stretched by up to half for dull colours and hardly at all for vivid ones.
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * first.a;
    const double a2 = (1 + g) * second.a;
    const double c1p = std::hypot(a1, first.b);
    const double c2p = std::hypot(a2, second.b);
    const double h1p = hueOf(first.b, a1);
    const double h2p = hueOf(second.b, a2);

    const double dLp = second.L - first.L;
    const double dCp = c2p - c1p;
    double dhp = 0;
    // A grey has no hue, so the hue difference stays 0 when either chroma is 0. Otherwise the
    // short way round is taken: from 350 to 10 the raw -340 becomes 20.
    if (c1p * c2p != 0) {
        dhp = h2p - h1p;
        if (dhp > 180) {
            dhp -= 360;
        } else if (dhp < -180) {
            dhp += 360;
        }
    }
    const double dHp = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dhp / 2));

    const double lMean = (first.L + second.L) / 2;
    const double cMeanP = (c1p + c2p) / 2;
    // With a grey on one side its hue is 0, so the plain sum is already the other colour's hue and
    // must not be halved.
    double hMean = h1p + h2p;
    if (c1p * c2p != 0) {
        if (std::abs(h1p - h2p) <= 180) {
            hMean = (h1p + h2p) / 2;
        } else {
            // The mean has to lie on the short arc: 350 and 30 add up to 380, and (380 - 360) / 2
            // gives 10, where plain halving would give 190 on the opposite side.
            hMean = h1p + h2p < 360 ? (h1p + h2p + 360) / 2 : (h1p + h2p - 360) / 2;
        }
    }
    const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) +
                     0.24 * std::cos(radians(2 * hMean)) + 0.32 * std::cos(radians(3 * hMean + 6)) -
                     0.20 * std::cos(radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cMeanP7 = std::pow(cMeanP, 7);
    const double rc = 2 * std::sqrt(cMeanP7 / (cMeanP7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sc = 1 + 0.045 * cMeanP;
    const double sh = 1 + 0.015 * cMeanP * t;
    // Never positive; it matters around hue 275, where dTheta peaks at 30, and only for strong
    // chroma, since rc vanishes for dull colours.
    const double rt = -std::sin(radians(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dLp / sl, 2) + std::pow(dCp / sc, 2) + std::pow(dHp / sh, 2) +
                     rt * (dCp / sc) * (dHp / sh));
}

double difference(TColor first, TColor second, Vision vision)
{
    return ciede2000(seenAs(first, vision), seenAs(second, vision));
}

// The lighter colour always goes on top, so the order of the arguments does not matter. Black and
// white give 1.05 / 0.05 = 21, two equal colours 1.
double contrast(TColor first, TColor second)
{
    const auto luminance = [](TColor color) {
        const Vector rgb = linearRgb(color);
        return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    };
    const double l1 = luminance(first);
    const double l2 = luminance(second);
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

} // namespace test
