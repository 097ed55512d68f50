// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/midi/mididevice.h"

#include <cstdint>
#include <string>

// The MIDI output as the sound module uses it: open the default output, send short messages,
// close. Which device "the default output" is gets decided once at start-up.

using HMIDIOUT = std::uint32_t;

constexpr int MMSYSERR_NOERROR = 0;
constexpr int MMSYSERR_ERROR = 1;
constexpr int MMSYSERR_INVALHANDLE = 5;
constexpr int MMSYSERR_NODRIVER = 6;
constexpr std::uint32_t MIDI_MAPPER = 0xFFFFFFFF; // the system's default MIDI output

// Opens the default output; on success fills in a non-zero handle and returns MMSYSERR_NOERROR.
int midiOutOpen(HMIDIOUT *handle, std::uint32_t deviceId);
int midiOutShortMsg(HMIDIOUT handle, std::uint32_t message);
int midiOutClose(HMIDIOUT handle);

// Why the last midiOutOpen failed, in a few words.
std::string midiOutOpenError();

namespace midi {
// The device that midiOutOpen opens from now on.
void setDefaultOutput(DeviceOpener opener);
} // namespace midi
