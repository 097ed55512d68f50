// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/modmidi.h"

#include "platform/forms/engine.h"
#include "platform/host.h"

#include <cstdio>

namespace modMidi {

HMIDIOUT hMidiOut = 0;

namespace {

// The strict end rule: the wait is over at the first reading more than `duration` ms after
// the start. Elapsed time is the 32-bit difference, right across the counter's wraps.
bool isOver(std::uint32_t start, std::int32_t duration)
{
    return static_cast<std::int64_t>(platform::ticksBetween(start, GetTickCount())) > duration;
}

// The tick at which a wait of `duration` ms (not yet over) is over, as an offset from its start.
std::uint32_t endOffset(std::int32_t duration) { return static_cast<std::uint32_t>(duration) + 1; }

} // namespace

void OpenMidi()
{
    HMIDIOUT handle = 0;
    if (midiOutOpen(&handle, MIDI_MAPPER) != MMSYSERR_NOERROR) {
        std::fprintf(stderr, "tavix: no MIDI output could be opened: %s\n", midiOutOpenError().c_str());
        forms::End(1);
    }
    hMidiOut = handle;
}

void CloseMidi() { midiOutClose(hMidiOut); }

void NoteOff(std::int32_t Note, std::int32_t Channel) { midiOutShortMsg(hMidiOut, NoteOffMessage(Note, Channel)); }

void PlayNote(std::int32_t Note, std::int32_t Channel, std::int32_t Velocity, std::int32_t Duration)
{
    const std::uint32_t start = GetTickCount();
    midiOutShortMsg(hMidiOut, NoteOnMessage(Note, Channel, Velocity));
    auto &engine = forms::Engine::current();
    while (!isOver(start, Duration)) {
        engine.DoEvents();
        // Sleep until the end is due or input arrives (none can be dispatched at the bound).
        platform::host().sleepUntil(start, endOffset(Duration),
            [&engine] { return engine.canDispatch() ? engine.hasPending() : engine.closeRequested(); });
    }
    NoteOff(Note, Channel);
}

void Delay(std::int32_t Milliseconds)
{
    const std::uint32_t start = GetTickCount();
    auto &engine = forms::Engine::current();
    // A close request is the one input served here: it ends the program.
    while (!isOver(start, Milliseconds)) {
        platform::host().sleepUntil(start, endOffset(Milliseconds), [&engine] { return engine.closeRequested(); });
        engine.serveCloseRequest();
    }
}

} // namespace modMidi
