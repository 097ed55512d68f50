// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings file, read with care: it is the one file the program reads on its own,
// and a mistake there (a pipe, a device, a huge file) must not keep the board from starting.
#pragma once

#include "app/options.h"

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace app {

// The largest settings file read: a few lines are all it holds.
inline constexpr std::size_t settingsSizeLimit = 64 * 1024;

// A small file's text, or why it was not read.
struct SmallFile {
    enum class Status { Read, Absent, Ignored };
    Status status = Status::Absent;
    std::string text; // Read: the whole file
    std::string problem; // Ignored: why, in a few words ("is a named pipe")
    // Ignored: why, for a message in the player's language; with the errno of a failed read.
    enum class Problem { Unreadable, Folder, NamedPipe, Socket, Device, NotRegular, TooLarge };
    Problem kind = Problem::Unreadable;
    int error = 0;
};

// Reads `path` when it is a regular file of at most `limit` bytes. Never blocks: a FIFO, a device
// or a folder is told from the open file itself before anything is read, and a file that grows
// past `limit` while it is read is ignored too. A file that does not exist is Absent.
SmallFile readSmallFile(const std::string &path, std::size_t limit = settingsSizeLimit);

// Writes `text` as the whole of `path`, making its folder where need be, through a new file that
// replaces the old one only once it is complete: a reader sees the old file or the new, never
// part of one. False, with the system's words in `error`, when it cannot.
bool writeWholeFile(const std::string &path, std::string_view text, std::string &error);

// The value of `key` in `[group]` of INI text as QSettings reads it: the last one given; spaces
// around it dropped; double quotes around it (or part of it) removed; backslash escapes undone
// as Qt undoes them (\0 is a NUL); lines starting with ';' or '#' are comments; a byte-order
// mark before the first line skipped. Empty when not set.
std::string iniValue(std::string_view text, std::string_view group, std::string_view key);

// The file of the player's lasting choices: tavix/tavix.conf in $XDG_CONFIG_HOME, which is
// ~/.config by default. The game reads it and never writes it.
std::string settingsFile();

// The choices kept in the settings file.
struct Settings {
    std::string file; // where they were read from
    std::string soundFont; // [sound] soundfont, as written there; empty when not set
    std::string theme; // [board] theme; empty when not set
    std::string midiPort; // [sound] midi-port, an ALSA sequencer port; before soundfont when set
};

// Reads the settings in `file`. A file that is there but not read says so in one line on `err`
// ("tavix: ignoring the settings file F: it is a named pipe"), and gives no settings.
Settings readSettings(const std::string &file, std::ostream &err);

// The settings a start with `options` plays by, read once for the theme and the sound alike:
// from `file` when the command line leaves either choice to it, and not read at all (nothing
// touched, nothing said) when it makes both, or when it asks for a list instead of the board.
Settings settingsFor(const Options &options, const std::string &file, std::ostream &err);

} // namespace app
