// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// A theme is one complete look of the board: its own set of pictures (pads, buttons, link
// cursor, at 1, 2 and 3 device pixels to the logical pixel) in a folder of the program's
// resources, and the captions' and the link's type and colours. The hit map, the outline, every
// position and size and every rule of the game are the same in every theme.
namespace art {

struct Theme {
    std::string_view name; // as the player chooses it: --theme NAME, theme=NAME
    std::string_view summary; // one line for --list-themes
    std::string_view folder; // the pictures' resource folder: ":/tavix/art/" followed by this
    std::string_view captionFont; // the family of the white captions and their shadows
    double captionSize; // points, bold
    std::uint32_t captionColour; // COLORREF, 0x00BBGGRR
    std::optional<std::uint32_t> shadowColour; // none: the desktop's label text colour
    std::string_view linkFont;
    double linkSize; // points, underlined
    std::uint32_t linkColour;
    // The outline drawn with an alpha edge where the window can be translucent; else the 1-bit
    // octagon. The input region is the octagon exactly either way.
    bool softOutline;
};

std::span<const Theme> themes(); // the default first
const Theme &classicTheme();
const Theme *findTheme(std::string_view name); // null for a name no theme has

} // namespace art
