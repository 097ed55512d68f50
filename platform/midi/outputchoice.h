// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/midi/devicefailure.h"
#include "platform/midi/midiout.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace midi {

class Sequencer;
// Opens a sequencer client; on failure returns null with why in `fault`.
using SequencerOpener = std::function<std::unique_ptr<Sequencer>(PortFault &fault)>;
// The system's ALSA sequencer.
std::unique_ptr<Sequencer> openAlsaSequencer(PortFault &fault);

// What the player chose to hear the game through.
struct OutputChoice {
    // A General MIDI soundfont for the built-in synthesizer; empty for the system's default one.
    std::string soundFont;
    // Where soundFont was chosen, for the program's reasons ("chosen by the setting ..."); empty
    // for the command line.
    std::string soundFontOrigin;
    // An ALSA sequencer port (CLIENT:PORT) that gets the notes instead of the synthesizer.
    std::string midiPort;
};

// The default output for the choice, checked at once so that a wrong choice ends the program
// before anything is shown: a soundfont must be able to play the game (FluidSynth loads it and
// finds the piano), a port must exist and take notes. On failure returns an empty opener with
// why in `failure`. The port is opened only to look; the output opens when midiOutOpen asks.
DeviceOpener chooseOutput(const OutputChoice &choice, DeviceFailure &failure);
DeviceOpener chooseOutput(const OutputChoice &choice, DeviceFailure &failure, const SequencerOpener &openSequencer);

// The system's soundfont the built-in synthesizer plays when none is chosen: the first of the
// candidates that is a soundfont file; empty when none is.
std::string defaultSoundFont();

// A port that takes notes, as the menu offers it.
struct NotePort {
    std::string address; // CLIENT:PORT by number
    std::string clientName, portName;
};
// The ports that take notes, in the sequencer's order; false with why in `fault` when there is no
// sequencer to ask.
bool notePorts(std::vector<NotePort> &ports, PortFault &fault);

// The ports that take notes, as a table for people; false with why in `fault` when there is no
// sequencer to ask.
bool listNotePorts(std::string &table, PortFault &fault);
bool listNotePorts(std::string &table, PortFault &fault, const SequencerOpener &openSequencer);

// The built-in synthesizer as the output, with the system's default soundfonts. On failure (no
// soundfont, no audio device) returns null with why in `failure`, printing nothing.
std::unique_ptr<Device> openSynthDevice(DeviceFailure &failure);

} // namespace midi
