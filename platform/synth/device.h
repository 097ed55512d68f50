// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace midi {

// One open MIDI output. A short message packs the status byte in bits 0-7, data byte 1 in
// bits 8-15 and data byte 2 in bits 16-23 (ShortMessage reads it); it takes effect at once.
class Device {
public:
    virtual ~Device() = default; // closes: silences every voice first, and never blocks for long
    virtual void shortMessage(std::uint32_t message) = 0;
};

} // namespace midi
