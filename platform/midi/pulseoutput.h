// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace midi {

class NoteMixer;

// A note mixer played on a PulseAudio server (or PipeWire's PulseAudio service) with libpulse's
// threaded main loop, which owns the mixer from open on (StreamPlayer says how it plays). The
// stream shows in mixers as "Tavix" with the game's icon, in the role of a game.
class PulseOutput {
public:
    struct Options {
        int sampleRate = 44100;
        std::chrono::milliseconds idleTime{2000};
        // About 400 ms queued, asked for in 195 ms steps: the stream wakes the program about 5
        // times a second while it plays, and the server works in blocks that cost it little.
        // Every event rewrites what is queued from just ahead of the frame playing, so the
        // length of the queue adds nothing to a note's latency. PipeWire's PulseAudio service
        // runs the stream at queued - 2 x request (10 ms) a cycle.
        std::chrono::microseconds queued{400000};
        std::chrono::microseconds request{195000};
        // How far ahead of the frame playing an event is placed, for the server to take it in
        // time.
        std::chrono::microseconds margin{2000};
    };

    // Connects to the default server and makes the stream (corked until the first note-on).
    // On failure returns null with a one-line reason; prints nothing.
    static std::unique_ptr<PulseOutput> open(NoteMixer &mixer, const Options &options, std::string &whyNot);
    // Drops every sound at once and disconnects; never waits for the server.
    ~PulseOutput();

    // Hands a MIDI short message to the stream's thread, stamped with the time now. Takes one
    // short lock and writes an event counter: never waits for the thread.
    void post(std::uint32_t message);

    // Whether the stream plays now (false while corked for idleness or disconnected).
    bool isPlaying() const;

    struct Impl;

private:
    explicit PulseOutput(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

} // namespace midi
