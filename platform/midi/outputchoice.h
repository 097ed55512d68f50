// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/midi/sequencer.h"

#include <string>

namespace midi {

// What the player chose to hear the game through.
struct OutputChoice {
    // A General MIDI soundfont for the built-in synthesizer; empty for the system's default one.
    std::string soundFont;
    // Where soundFont was chosen, added to reasons ("chosen by the setting ..."); empty for the
    // command line.
    std::string soundFontOrigin;
    // An ALSA sequencer port (CLIENT:PORT) that gets the notes instead of the synthesizer.
    std::string midiPort;
};

// The default output for the choice, checked at once so that a wrong choice ends the program
// before anything is shown: a soundfont must be able to play the game, a port must exist and
// take notes. On failure returns an empty opener and a one-line reason. The port is opened
// only to look; the output opens when midiOutOpen asks for it.
DeviceOpener chooseOutput(
    const OutputChoice &choice, std::string &whyNot, const SequencerOpener &openSequencer = openAlsaSequencer);

// The ports that take notes, as a table for people; false and the reason when there is no
// sequencer to ask.
bool listNotePorts(std::string &table, std::string &whyNot, const SequencerOpener &openSequencer = openAlsaSequencer);

// The built-in synthesizer as the output, with the system's default soundfonts. On failure (no
// soundfont, no audio device) returns null with a one-line reason in `whyNot`, printing nothing.
std::unique_ptr<Device> openSynthDevice(std::string &whyNot);

} // namespace midi
