// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/synth/synthfailure.h"

#include <fluidsynth.h>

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

// FluidSynth judges a soundfont: it is the one reader of the file. Before it is asked, only what
// it cannot be asked about safely is looked at: that the file is there, that its header is an
// SF2 or SF3 one, and that its INFO list is not longer than any soundfont's (FluidSynth's reading
// of it grows with the square of its entries).

// Loads the soundfont at `path` into `synth` if it can play the game: FluidSynth loads it and it
// has a melodic preset at bank 0, program 0 (Acoustic Grand Piano in a General MIDI set), which
// channel 1 plays after reset. Returns its id, or FLUID_FAILED with why in `fault`. Prints
// nothing: FluidSynth's log and GLib's are kept quiet meanwhile.
int loadSoundFont(fluid_synth_t *synth, const std::string &path, SoundFontFault &fault);

// Whether the soundfont the player chose can play the game, by loading it (its presets, none of
// its samples) into a synthesizer of its own; nothing when it can.
std::optional<SoundFontFault> checkSoundFont(const std::string &path);

// Whether the file looks like a soundfont at all, by its header (whole or damaged inside).
bool isSoundFontFile(const std::string &path);

// FluidSynth's log, quiet: errors are kept for takeFluidError, the rest dropped. Safe to call
// more than once.
void quietFluidLog();
// FluidSynth's last error on this thread, cleared.
std::string takeFluidError();

} // namespace midi
