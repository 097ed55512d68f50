// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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
// For the benchmarks, which time the sound and the input against the messages: when the
// environment names a file in TAVIX_MIDI_TRACE, every message sent is added to it as one line,
// "<CLOCK_MONOTONIC in ns> <message in hex>". Without it, this costs one test of a flag.
int midiOutShortMsg(HMIDIOUT handle, std::uint32_t message);
int midiOutClose(HMIDIOUT handle);

// Why the last midiOutOpen failed, in a few words.
std::string midiOutOpenError();

namespace midi {

// One open MIDI output. A short message packs the status byte in bits 0-7, data byte 1 in
// bits 8-15 and data byte 2 in bits 16-23; it takes effect at once.
class Device {
public:
    virtual ~Device() = default; // closes: silences every voice first, and never blocks for long
    virtual void shortMessage(std::uint32_t message) = 0;
};

// Opens the output; on failure returns null and says why in `whyNot`.
using DeviceOpener = std::function<std::unique_ptr<Device>(std::string &whyNot)>;

// The device that midiOutOpen opens from now on.
void setDefaultOutput(DeviceOpener opener);

} // namespace midi

// The player chose another output while the board plays: opens it and, once it is open, sends
// the open handle's messages to it instead (the old device closes, silencing its notes) and
// makes it the default output. On failure nothing changes and `whyNot` says why.
int midiOutReplace(HMIDIOUT handle, const midi::DeviceOpener &opener, std::string &whyNot);
