// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/midi/midiout.h"

#include <cstdint>

// The game's sound and its sense of time: one MIDI output for the whole program, timed notes
// that keep the board answering its input, and plain waits that do not.
namespace modMidi {

extern HMIDIOUT hMidiOut; // 0 until OpenMidi succeeds; CloseMidi leaves it as it was

// Opens the default MIDI output. When none opens, the program ends here with status 1 and one
// line on standard error saying why; the board is never shown.
void OpenMidi();
void CloseMidi();
void NoteOff(std::int32_t Note, std::int32_t Channel);

// Sounds the note from just after the start reading until the first reading more than
// Duration ms after it, dispatching the board's pending events meanwhile; the note-off follows
// once every handler that ran inside has returned.
void PlayNote(std::int32_t Note, std::int32_t Channel, std::int32_t Velocity, std::int32_t Duration);

// Waits until the first reading more than Milliseconds ms after the start reading. Dispatches
// nothing: events that arrive meanwhile stay queued.
void Delay(std::int32_t Milliseconds);

// Velocity x 65536 + Note x 256 + Channel + 143, and 128 + Note x 256 + (Channel - 1): the
// bytes packed, for every argument in its MIDI range.
constexpr std::uint32_t NoteOnMessage(std::int32_t Note, std::int32_t Channel, std::int32_t Velocity)
{
    return midi::ShortMessage::noteOn(Channel - 1, Note, Velocity).value;
}

constexpr std::uint32_t NoteOffMessage(std::int32_t Note, std::int32_t Channel)
{
    return midi::ShortMessage::noteOff(Channel - 1, Note).value;
}

} // namespace modMidi
