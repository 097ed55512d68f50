// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace midi {

// Why the soundfont the player chose cannot play the game, in one line; empty when it can.
// It must be a whole SF2 or SF3 file with a melodic preset at bank 0, program 0 (Acoustic Grand
// Piano in a General MIDI set), which channel 1 plays after reset: without one FluidSynth
// would load the file and stay silent. Reads the file's chunk headers only, never its samples.
std::string soundFontProblem(const std::string &path);

} // namespace midi
