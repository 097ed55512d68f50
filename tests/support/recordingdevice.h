// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/midi/midiout.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace midi {

// What a recording output heard: every message with the tick it arrived at, and when it closed.
struct Recording {
    struct Message {
        std::uint32_t tick;
        std::uint32_t value;
        bool operator==(const Message &) const = default;
    };
    std::vector<Message> messages;
    int opens = 0;
    int closes = 0;
    std::uint32_t closeTick = 0;
};

// An output that plays nothing and writes down what it is sent, stamped with GetTickCount().
DeviceOpener recordingOutput(std::shared_ptr<Recording> into);

} // namespace midi
