// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

// Why the built-in synthesizer or one of its parts did not open, as values: what failed, which
// file or device, and the library's own words where it gave some. The program says it in words
// of its own; nothing here is meant to be shown as it stands.
namespace midi {

// Why a soundfont cannot play the game.
struct SoundFontFault {
    enum class Kind {
        NoneFound, // no candidate is a soundfont file at all: `lookedIn`
        Missing, // there is no file `path`
        Folder, // `path` is a folder
        Unreadable, // `path` is there but cannot be read
        NotSoundFont, // no SF2 or SF3 header
        Crowded, // more INFO entries than any soundfont holds, which FluidSynth reads in quadratic time
        Refused, // FluidSynth did not load it: `detail` holds its words, when it gave any
        NoPiano, // it loads, but has no melodic preset at bank 0, program 0
    };
    Kind kind = Kind::NoneFound;
    std::string path;
    std::string detail;
    std::vector<std::string> lookedIn;
};

// One output that did not open.
struct OutputFault {
    enum class Output {
        PipeWire, // PipeWire's own stream
        SoundServer, // libpulse's stream: PulseAudio, or PipeWire's PulseAudio service
        Card, // the ALSA device `device`
    };
    enum class Kind {
        Refused, // the server or the device said no: `detail` holds its words
        NoClient, // the client library could not be set up in this process
    };
    Output output = Output::SoundServer;
    Kind kind = Kind::Refused;
    std::string device;
    std::string detail;
};

// Why the built-in synthesizer did not open: its soundfont (which comes first, with or without
// an output), FluidSynth itself, or else every output tried, in the order tried.
struct SynthFailure {
    std::optional<SoundFontFault> soundFont;
    bool noSynthesizer = false; // FluidSynth made no synthesizer: `detail`
    std::string detail;
    std::vector<OutputFault> outputs;
};

} // namespace midi
