// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

namespace midi {

class NoteMixer;

// A playback stream (a sound server's, or a sound card's) as the player drives it, counted in
// the stream's own frames (0 is its first frame). Its calls return at once; what they start is
// answered through the player's streamReady and streamLost.
class OutputStream {
public:
    virtual ~OutputStream() = default;
    // The frame playing now, never past the end written. Asked only while the stream plays. It
    // can step back a little when a new timing corrects an estimate that ran ahead.
    virtual std::int64_t playingFrame() = 0;
    // Writes frames [at, at + count) (stereo). `at` is never past the end written so far; the
    // end is at + count afterwards. Frames that have already played are dropped.
    virtual void write(std::int64_t at, const float *frames, int count) = 0;
    virtual void setCorked(bool corked) = 0;
    // Connects again after the stream was lost.
    virtual void reconnect() = 0;
};

// Plays a note mixer into a stream: keeps about `queuedFrames` queued while something sounds,
// and after every batch of events writes the queued part again from the first frame the stream
// can still change, so a note is heard within milliseconds however much is queued.
// An event is placed where the stream was playing when it was sent, plus a margin; never
// before what can still change, so nothing is ever cut short or played late.
//
// After `idleFrames` of silence the queue plays out and the stream is corked: no wake-ups at
// all until the next note-on. When the stream is lost, events still go to the mixer on a
// timeline that follows the clock, and a note-on asks for a new connection (at most once per
// `retryAfter`): once it is there, the notes still sounding are heard from where they have
// got to, and nothing that was due meanwhile is played late. The same holds when the stream
// has played everything written while the program was stopped (SIGSTOP, a suspended laptop)
// or starved: the timeline moves on to where the clock is, and what was due meanwhile is
// dropped. A stream that runs dry is never corked for it, only once it has drained.
//
// Every call comes from the stream's one thread.
class StreamPlayer {
public:
    using Clock = std::chrono::steady_clock;

    // All in frames of the output's own rate.
    struct Timing {
        int sampleRate = 0;
        std::int64_t queuedFrames = 0;
        std::int64_t marginFrames = 0;
        std::int64_t idleFrames = 0;
        Clock::duration retryAfter{};
    };
    struct Message {
        std::uint32_t value;
        Clock::time_point sent;
    };
    enum class State { Connecting, Idle, Playing, Draining, Lost };

    StreamPlayer(NoteMixer &mixer, OutputStream &stream, const Timing &timing, Clock::time_point now);

    State state() const { return m_state; }
    // Playing or draining: the stream plays.
    bool playing() const { return m_state == State::Playing || m_state == State::Draining; }
    // The same, read from any thread.
    bool playingSeen() const { return m_playingSeen; }
    // The timeline frame the next append writes, and the stream's frame 0 on the timeline.
    std::int64_t end() const { return m_end; }
    std::int64_t base() const { return m_base; }

    // A stream is ready (the first one, or a new one after a loss): corked, at its frame 0.
    void streamReady(Clock::time_point now);
    void streamLost(Clock::time_point now);
    // The stream asks for `frames` more.
    void writable(std::int64_t frames, Clock::time_point now);
    // The queue ran dry.
    void underflow(Clock::time_point now);
    void play(std::span<const Message> messages, Clock::time_point now);
    // Ends every sound at once: what is queued is written again as silence.
    void silence(Clock::time_point now);

private:
    void setState(State state)
    {
        m_state = state;
        m_playingSeen = playing();
    }
    std::int64_t framesIn(Clock::duration time) const;
    std::int64_t byClock(Clock::time_point time) const { return m_clockFrame + framesIn(time - m_clockTime); }
    void followClock(std::int64_t frame, Clock::time_point now) { m_clockFrame = frame, m_clockTime = now; }
    void catchUp(Clock::time_point now);
    std::int64_t playingNow() { return m_base + m_stream.playingFrame(); }
    std::int64_t firstChangeable() { return playing() ? playingNow() + m_timing.marginFrames : m_end; }
    std::int64_t place(const Message &message, Clock::time_point now);
    void startPlaying(Clock::time_point now);
    void append(std::int64_t frames);
    void writeMix(std::int64_t from, std::int64_t to);

    NoteMixer &m_mixer;
    OutputStream &m_stream;
    Timing m_timing;
    State m_state = State::Connecting;
    std::atomic<bool> m_playingSeen{false};
    bool m_everReady = false;
    std::int64_t m_base = 0;
    std::int64_t m_end = 0;
    std::int64_t m_lastSound = 0; // the end of the latest sound known, while playing
    // Where the timeline is by the clock while no stream plays: at `m_clockFrame` at `m_clockTime`.
    std::int64_t m_clockFrame = 0;
    Clock::time_point m_clockTime;
    Clock::time_point m_lastAttempt;
    std::vector<float> m_buffer;
};

} // namespace midi
