// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/art/theme.h"

#include <QtGlobal>

namespace art {
namespace {

// Each summary is in English, the catalogues' source; the name stands in every language.
// "Comic Sans MS" is what the board was designed with; the window resolves it to Comic Neue.
// Inter is Debian's fonts-inter; set a size smaller, since it runs wider, so "Power" fits its label.
constexpr Theme Themes[] = {
    {"classic", QT_TRANSLATE_NOOP("Themes", "chrome frame, chequered pads and jewel buttons (the default)"), "",
        "Comic Sans MS", 9.75, 0x00FFFFFF, std::nullopt, "Comic Sans MS", 8.25, 0x00FF0000, false},
    {"modern", QT_TRANSLATE_NOOP("Themes", "flat dark board with soft light: the lit pad glows"), "modern/", "Inter",
        8.25, 0x00F4EFEC, 0x00221E1B, "Inter", 8.25, 0x00F8B48A, true},
    {"high-contrast", QT_TRANSLATE_NOOP("Themes", "black and white frame; each pad its own lightness and pattern"),
        "high-contrast/", "Inter", 8.25, 0x00FFFFFF, 0x00000000, "Inter", 8.25, 0x0000FFFF, true},
};

} // namespace

std::span<const Theme> themes() { return Themes; }

const Theme &classicTheme() { return Themes[0]; }

const Theme *findTheme(std::string_view name)
{
    for (const Theme &theme : Themes) {
        if (theme.name == name) return &theme;
    }
    return nullptr;
}

} // namespace art
