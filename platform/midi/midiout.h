// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/midi/devicefailure.h"
#include "platform/synth/device.h"
#include "platform/synth/shortmessage.h"

#include <cstdint>
#include <functional>
#include <optional>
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

// Why the last midiOutOpen failed; nothing after one that succeeded.
const std::optional<midi::DeviceFailure> &midiOutOpenFailure();
// The same in words, as the wording set with setFailureWording says it.
std::string midiOutOpenError();

namespace midi {

// Opens the output; on failure returns null with why in `failure`.
using DeviceOpener = std::function<std::unique_ptr<Device>(DeviceFailure &failure)>;

// The device that midiOutOpen opens from now on.
void setDefaultOutput(DeviceOpener opener);

// How midiOutOpenError puts a failure into words (the program's own); until set, it gives a
// stand-in's own reason (Kind::Other), or says only that the output did not open.
void setFailureWording(std::function<std::string(const DeviceFailure &)> wording);

} // namespace midi

// The player chose another output while the board plays: opens it and, once it is open, sends
// the open handle's messages to it instead (the old device closes, silencing its notes) and
// makes it the default output. On failure nothing changes and `failure` says why.
int midiOutReplace(HMIDIOUT handle, const midi::DeviceOpener &opener, midi::DeviceFailure &failure);
// The second half of midiOutReplace, for a device `opener` opened elsewhere (on a thread of its
// own, so that the board's clock never waits for a soundfont to load): the open handle's
// messages go to `device` from now on and `opener` becomes the default output.
// MMSYSERR_INVALHANDLE, and nothing changes, when `handle` is not open or `device` is null.
int midiOutAdopt(HMIDIOUT handle, std::unique_ptr<midi::Device> device, const midi::DeviceOpener &opener);
