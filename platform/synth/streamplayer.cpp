// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/synth/streamplayer.h"

#include "platform/synth/notemixer.h"

#include <algorithm>

namespace midi {

StreamPlayer::StreamPlayer(NoteMixer &mixer, OutputStream &stream, const Timing &timing, Clock::time_point now)
    : m_mixer(mixer), m_stream(stream), m_timing(timing), m_clockTime(now), m_lastAttempt(now)
{ }

std::int64_t StreamPlayer::framesIn(Clock::duration time) const
{
    return std::chrono::duration_cast<std::chrono::microseconds>(time).count() * m_timing.sampleRate / 1000000;
}

void StreamPlayer::catchUp(Clock::time_point now)
{
    if (playingNow() < m_end) return;
    // Everything written has played: the stream's next frame plays the timeline where the clock
    // has got to since the last frame known to play. Not for less than 50 ms, which no one hears
    // as late, and which a device's own estimate of its delay can be off by.
    const std::int64_t due = byClock(now);
    if (due - m_end <= m_timing.sampleRate / 20) return;
    m_base += due - m_end;
    m_end = due;
}

std::int64_t StreamPlayer::place(const Message &message, Clock::time_point now)
{
    const std::int64_t latest = std::max(m_end, m_mixer.lastEvent());
    switch (m_state) {
    case State::Playing:
    case State::Draining: {
        const std::int64_t wanted = playingNow() - framesIn(now - message.sent) + m_timing.marginFrames;
        return std::min(std::max({wanted, firstChangeable(), m_mixer.lastEvent()}), latest);
    }
    case State::Idle: return latest;
    case State::Connecting:
    case State::Lost: break;
    }
    return std::max(byClock(message.sent), m_mixer.lastEvent());
}

void StreamPlayer::writeMix(std::int64_t from, std::int64_t to)
{
    if (to <= from) return;
    const int frames = int(to - from);
    m_buffer.resize(std::size_t(frames) * 2);
    m_mixer.mix(m_buffer.data(), from, frames);
    m_stream.write(from - m_base, m_buffer.data(), frames);
}

void StreamPlayer::append(std::int64_t frames)
{
    writeMix(m_end, m_end + frames);
    m_end += frames;
}

void StreamPlayer::startPlaying(Clock::time_point now)
{
    // The queue starts playing now, from its first frame: the clock follows from there.
    followClock(m_end, now);
    m_lastSound = m_end;
    append(m_timing.queuedFrames);
    m_stream.setCorked(false);
    setState(State::Playing);
}

void StreamPlayer::streamReady(Clock::time_point now)
{
    // A new stream's frame 0 is where the clock has got to: what sounds on goes on from there.
    m_base = m_everReady ? std::max(byClock(now), m_mixer.lastEvent()) : 0;
    m_everReady = true;
    m_end = m_base;
    setState(State::Idle);
    followClock(m_end, now);
    if (m_mixer.silentFrom() > m_base) startPlaying(now);
}

void StreamPlayer::streamLost(Clock::time_point now)
{
    // The clock goes on from the last frame known to play (or from the end, if idle).
    if (m_state == State::Idle) followClock(m_end, now);
    setState(State::Lost);
}

void StreamPlayer::writable(std::int64_t frames, Clock::time_point now)
{
    if (m_state != State::Playing) return;
    catchUp(now);
    const std::int64_t playingFrame = playingNow();
    followClock(playingFrame, now);
    // The mixer forgets a note once it has ended, so the end of the last sound is kept here.
    const std::int64_t silentFrom = m_mixer.silentFrom();
    if (silentFrom != NoteMixer::Beginning) m_lastSound = std::max(m_lastSound, std::min(silentFrom, m_end));
    if (m_lastSound <= playingFrame - m_timing.idleFrames) {
        // Let what is queued (silence) play out; the underflow then corks the stream.
        setState(State::Draining);
        return;
    }
    append(frames);
}

void StreamPlayer::underflow(Clock::time_point now)
{
    if (m_state != State::Draining) return;
    m_stream.setCorked(true);
    setState(State::Idle);
    followClock(m_end, now);
}

void StreamPlayer::play(std::span<const Message> messages, Clock::time_point now)
{
    if (playing()) catchUp(now);
    std::int64_t changedFrom = NoteMixer::Never;
    bool noteOn = false;
    for (const Message &message : messages) {
        const std::int64_t frame = place(message, now);
        noteOn = m_mixer.play(message.value, frame) || noteOn;
        changedFrom = std::min(changedFrom, frame);
        if (!playing() && m_state != State::Idle) m_mixer.forget(frame);
    }
    switch (m_state) {
    case State::Draining:
        if (noteOn) {
            setState(State::Playing);
            m_lastSound = m_end;
            // Top the queue up again: it was left to run down.
            append(std::max<std::int64_t>(0, playingNow() + m_timing.queuedFrames - m_end));
        }
        [[fallthrough]];
    case State::Playing: writeMix(std::max(changedFrom, firstChangeable()), m_end); break;
    case State::Idle:
        if (noteOn) startPlaying(now);
        break;
    case State::Lost:
        if (noteOn && now - m_lastAttempt >= m_timing.retryAfter) {
            m_lastAttempt = now;
            setState(State::Connecting);
            m_stream.reconnect();
        }
        break;
    case State::Connecting: break;
    }
}

void StreamPlayer::silence(Clock::time_point)
{
    m_mixer.silence();
    if (playing()) writeMix(firstChangeable(), m_end);
}

} // namespace midi
