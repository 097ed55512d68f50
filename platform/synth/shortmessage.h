// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace midi {

// A MIDI short message as one 32-bit value: the status byte in bits 0-7, data byte 1 in bits
// 8-15, data byte 2 in bits 16-23. The one place messages are packed and read.
struct ShortMessage {
    std::uint32_t value = 0;

    // Channels count from 0 here (MIDI's channel 1 is 0).
    static constexpr ShortMessage of(int status, int data1, int data2 = 0)
    {
        return {std::uint32_t(status & 0xFF) | std::uint32_t(data1 & 0x7F) << 8 | std::uint32_t(data2 & 0x7F) << 16};
    }
    static constexpr ShortMessage noteOn(int channel, int key, int velocity)
    {
        return of(0x90 | (channel & 0x0F), key, velocity);
    }
    static constexpr ShortMessage noteOff(int channel, int key) { return of(0x80 | (channel & 0x0F), key); }
    static constexpr ShortMessage controller(int channel, int number, int value)
    {
        return of(0xB0 | (channel & 0x0F), number, value);
    }
    static constexpr ShortMessage programChange(int channel, int program) { return of(0xC0 | (channel & 0x0F), program); }

    constexpr int status() const { return int(value & 0xFF); }
    // The kind of a channel message (0x80 note-off ... 0xE0 pitch bend); 0xF0 for a system one.
    constexpr int kind() const { return int(value & 0xF0); }
    constexpr int channel() const { return int(value & 0x0F); }
    constexpr int data1() const { return int((value >> 8) & 0x7F); }
    constexpr int data2() const { return int((value >> 16) & 0x7F); }
    // A channel voice message: a status byte 0x80-0xEF.
    constexpr bool isChannelMessage() const { return status() >= 0x80 && status() < 0xF0; }
    constexpr bool isNoteOn() const { return kind() == 0x90 && data2() > 0; }
};

} // namespace midi
