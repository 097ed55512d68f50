// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// SF2 files made in memory for the tests: whole ones, and ones changed in one way each.
namespace testsupport {

using Bytes = std::string;

// `value` in `size` little-endian bytes; past four bytes, zeros.
Bytes le(std::uint32_t value, int size);
// A RIFF chunk, padded to an even size.
Bytes chunk(const char *id, const Bytes &data);

// How a made soundfont differs from a whole one: one instrument playing one looped sine sample
// (A4, at 44.1 kHz), and presets that play it, a piano by default.
struct SoundFontSpec {
    std::vector<std::pair<int, int>> presets{{0, 0}}; // bank, program
    int zonesPerPreset = 1; // each playing the instrument
    unsigned instrument = 0; // the instrument the zones play (0 is the only one)
    int firstBag = 0; // the first preset's zone index (past the last zone: broken)
    int version = 2;
    bool info = true, samples = true, presetList = true;
    const char *leaveOut = ""; // a table of the preset list
    const char *cutShort = ""; // a table one byte short of whole records
    Bytes before; // chunks before the preset list's tables
    Bytes infoMore; // further INFO entries
};

Bytes soundFontFile(const SoundFontSpec &spec = {});

// A spec changed by `change`.
template<typename Change>
SoundFontSpec with(Change change)
{
    SoundFontSpec spec;
    change(spec);
    return spec;
}

} // namespace testsupport
