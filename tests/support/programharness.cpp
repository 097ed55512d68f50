// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/programharness.h"

#include "platform/midi/midiout.h"
#include "sound/modmidi.h"

#include <utility>

ProgramHarness::ProgramHarness(platform::Host &host, midi::DeviceOpener output)
{
    platform::setHost(&host);
    platform::setShell(&shell);
    midi::setDefaultOutput(std::move(output));
    modMidi::hMidiOut = 0;
}

ProgramHarness::~ProgramHarness()
{
    // A handle that was closed already is refused by the output layer and counts for nothing.
    if (modMidi::hMidiOut != 0) modMidi::CloseMidi();
    modMidi::hMidiOut = 0;
    midi::setDefaultOutput({});
    platform::setShell(nullptr);
    platform::setHost(nullptr);
}
