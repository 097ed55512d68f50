// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's choice of sound: the built-in synthesizer with the system's soundfont or one the
// player names, or an ALSA sequencer port. Settled before any window exists, so that a choice
// that cannot be played ends the program before the board is shown.
#pragma once

#include "app/options.h"
#include "platform/midi/outputchoice.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace app {

// The file of the player's lasting choices: tavix/tavix.conf in $XDG_CONFIG_HOME, which is
// ~/.config by default. The game reads it and never writes it.
std::string settingsFile();

// What the player chose: the command line first, then the key `soundfont` of the group [sound]
// in `settings`. A relative path there is taken from the settings file's folder; one that starts
// with "~/" from the home folder.
midi::OutputChoice outputChoice(const Options &options, const std::string &settings);

// Answers --list-midi-ports (the table on `out`, status 0), or checks the chosen output and makes
// it the default one (nothing). When the choice cannot be played, or there is no sequencer to
// list, writes one line "tavix: ..." on `err` and gives status 1.
std::optional<int> chooseSound(const Options &options, const std::string &settings, std::ostream &out,
    std::ostream &err, const midi::SequencerOpener &openSequencer = midi::openAlsaSequencer);

} // namespace app
