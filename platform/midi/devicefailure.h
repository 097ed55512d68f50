// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/synth/synthfailure.h"

#include <string>
#include <utility>
#include <vector>

// Why a MIDI output did not open, as values: which port, which output, which soundfont, and the
// library's own words where it gave some. The program says it in words of its own.
namespace midi {

// Why the ALSA sequencer port asked for cannot take the game's notes.
struct PortFault {
    enum class Kind {
        NoSequencer, // this machine has no ALSA sequencer (/dev/snd/seq): `detail`
        SequencerRefused, // the sequencer did not open: `detail`
        NoClientNumbered, // no client numbered `name`
        NoClientNamed, // no client named `name`
        AmbiguousClient, // `name` starts the names of every one of `clients`
        NoPort, // no port `address` (CLIENT:PORT by number)
        NoNotePort, // the client `address` has no port that takes notes
        TakesNoNotes, // the port `address` (`clientName`: `portName`) takes no notes
        CannotCreatePort, // our own port was refused: `detail`
        CannotConnect, // the connection to `address` (`clientName`) was refused: `detail`
    };
    Kind kind = Kind::NoSequencer;
    std::string name; // the client as the player named it
    std::string address; // CLIENT:PORT or CLIENT, by number
    std::string clientName, portName;
    std::vector<std::pair<int, std::string>> clients; // number and name
    std::string detail;
};

// Why the output midiOutOpen was to open did not.
struct DeviceFailure {
    enum class Kind {
        NotConfigured, // no output was made the default one
        NotOpen, // no output is open to be replaced
        Synth, // the built-in synthesizer: `synth`
        Port, // the ALSA sequencer port: `port`
        Other, // a stand-in's own reason, in `detail`
    };
    Kind kind = Kind::NotConfigured;
    SynthFailure synth;
    PortFault port;
    std::string detail;
};

} // namespace midi
