// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>

#include <cstdint>

namespace forms {

// A colour as the form engine passes it (ForeColor, GetPixel): 0x00BBGGRR, red in the low byte.
constexpr std::uint32_t colorRefOf(QRgb rgb)
{
    return static_cast<std::uint32_t>(qRed(rgb)) | static_cast<std::uint32_t>(qGreen(rgb)) << 8 |
        static_cast<std::uint32_t>(qBlue(rgb)) << 16;
}

// The opaque colour a colour value stands for.
constexpr QRgb rgbOf(std::uint32_t colorRef)
{
    return qRgb(static_cast<int>(colorRef & 0xFF), static_cast<int>((colorRef >> 8) & 0xFF),
        static_cast<int>((colorRef >> 16) & 0xFF));
}

} // namespace forms
