// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace midi {

// For the benchmarks, which time the sound and the input against the messages: when the
// environment names a file in TAVIX_MIDI_TRACE, every message sent is added to it as one line,
// "<CLOCK_MONOTONIC in ns> <message in hex>". Without it, this costs one test of a flag.
void traceMessage(std::uint32_t message);

} // namespace midi
