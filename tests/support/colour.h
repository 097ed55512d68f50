// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>

#include <algorithm>
#include <array>
#include <cmath>

// How light a colour looks: sRGB colours as a screen shows them, in the measures that legibility
// guidelines use.
namespace colour {

// An sRGB channel (0 to 255) in linear light (0 to 1).
inline double linear(int channel)
{
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Relative luminance Y, 0 for black to 1 for white.
inline double luminance(QRgb c)
{
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

// The contrast ratio of two colours, 1 (none) to 21 (black on white), as WCAG defines it.
inline double contrastRatio(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// CIE lightness L*, 0 for black to 100 for white (D65 white).
inline double lightness(QRgb c)
{
    const double y = luminance(c);
    return y > 216.0 / 24389.0 ? 116.0 * std::cbrt(y) - 16.0 : y * 24389.0 / 27.0;
}

// A colour in CIELAB (D65 white): L* 0 to 100, a* green to red, b* blue to yellow.
struct Lab {
    double L = 0, a = 0, b = 0;
};

inline double distance(const Lab &p, const Lab &q) { return std::hypot(p.L - q.L, p.a - q.a, p.b - q.b); }

// How a colour looks to a viewer without one kind of cone, as Machado, Oliveira and Fernandes
// (2009) simulate it at full severity, applied in linear light.
enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };

inline Lab lab(QRgb c, Vision vision = Vision::Normal)
{
    using Matrix = std::array<std::array<double, 3>, 3>;
    static constexpr Matrix Simulations[] = {
        {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}},
        {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}},
        {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}},
    };
    const Matrix &m = Simulations[static_cast<int>(vision)];
    const double in[3] = {linear(qRed(c)), linear(qGreen(c)), linear(qBlue(c))};
    double rgb[3];
    for (int i = 0; i < 3; ++i) rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

} // namespace colour
