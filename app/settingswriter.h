// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a choice the player made from the board's menu: the one time the program writes its
// settings file. Only the one line changes; every other line and comment stays as it was.
#pragma once

#include <string>
#include <string_view>

namespace app {

// `text` (INI, as iniValue reads it) with `key` in `[group]` set to `value`: the line that
// gives it last rewritten in place, else a line added at the end of the group's last section,
// else the group added at the end. The value is quoted and escaped where iniValue would
// otherwise read it differently.
std::string withSetting(std::string_view text, std::string_view group, std::string_view key, std::string_view value);

// Sets the key in the settings file `file`, written whole to a new file that then replaces it,
// its folder made when missing. A file that is there but not one the program reads (a pipe, a
// folder, too large, unreadable) is not touched. False, with why in `whyNot`, when the choice
// could not be kept.
bool writeSetting(
    const std::string &file, std::string_view group, std::string_view key, std::string_view value, std::string &whyNot);

} // namespace app
