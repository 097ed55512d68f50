// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's choice of the board's look, settled before any window or sound exists, so that a
// theme the program does not have ends it before the board is shown, as a missing soundfont does.
#pragma once

#include "app/options.h"
#include "app/settingsfile.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace art {
struct Theme;
}

namespace app {

// Answers --list-themes (one line a theme on `out`, status 0), or sets `theme` to what the player
// chose: --theme first, then the setting, else the default (nothing). A name no theme has writes one line "tavix: ..."
// on `err`, gives its reason (the line without "tavix: ") in `whyNot` if asked, and status 1.
std::optional<int> chooseTheme(const Options &options, const Settings &settings, const art::Theme *&theme,
    std::ostream &out, std::ostream &err, std::string *whyNot = nullptr);

} // namespace app
