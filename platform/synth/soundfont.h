// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace midi {

// The General MIDI soundfonts to try, best first: the system's default GM soundfont
// (Debian's alternatives link), the FluidR3 GM file it usually points at, FluidSynth's own
// configured default, then the places other distributions install a GM soundfont; each looked
// for in the XDG data folders ($XDG_DATA_HOME, then $XDG_DATA_DIRS), so that a home install or
// a sandbox finds its own. No entry is repeated; entries need not exist.
std::vector<std::string> defaultSoundFontCandidates();

enum class SoundFontFile {
    Missing, // no readable regular file
    NotSoundFont, // no RIFF 'sfbk' header (SF2 or SF3)
    Damaged, // a soundfont header whose size does not match the file: truncated or padded
    Whole, // worth loading
};

// Looks at the file's header only. A damaged file is refused before FluidSynth sees it, since
// its loaders report such files on stderr through GLib.
SoundFontFile checkSoundFont(const std::string &path);

// Where the preset data of an SF2 or SF3 file lies: its pdta LIST chunk, which follows the INFO
// and sdta lists, and the nine tables in it, in their order (phdr, pbag, pmod, pgen, inst, ibag,
// imod, igen, shdr), each of whole records.
struct PresetTables {
    struct Table {
        std::int64_t at = 0; // the table's data, after its chunk head
        std::uint32_t size = 0;
    };
    std::int64_t list = 0; // the LIST chunk's head
    std::array<Table, 9> tables{};
};

// The preset tables of a whole SF2 or SF3 file (by checkSoundFont); nothing when its layout is
// damaged in a way soundFontProblem reports.
std::optional<PresetTables> presetTables(const std::string &path);

// "no General MIDI soundfont found (looked in ...)" when no candidate is a soundfont file at all
// (whole or damaged); empty otherwise.
std::string noSoundFontFound(const std::vector<std::string> &candidates);

// Why the soundfont the player chose cannot play the game, in one line; empty when it can.
// It must be a whole SF2 or SF3 file with a melodic preset at bank 0, program 0 (Acoustic Grand
// Piano in a General MIDI set), which channel 1 plays after reset: without one FluidSynth
// would load the file and stay silent. Reads the file's chunk headers only, never its samples.
std::string soundFontProblem(const std::string &path);

} // namespace midi
