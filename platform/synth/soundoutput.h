// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/synth/streamplayer.h"
#include "platform/synth/synthfailure.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace midi {

// Where the built-in synthesizer is heard: the sound server's stream (PulseAudio, or PipeWire's
// PulseAudio service) or, where no server runs, the sound card through ALSA. Either plays a note
// mixer with a StreamPlayer on a thread of its own, at the output's own sample rate so that
// nothing resamples the sound on its way. Opening makes the connection and learns the rate;
// start() hands over the mixer, which the output's thread owns from then on.
//
// The messages posted from the game's thread reach the output's thread through one short lock
// and an eventfd that the output's thread waits on.
class SoundOutput : protected OutputStream {
public:
    // Most cards' own rate, dmix's and PipeWire's: the sound card's rate, and the sound server's
    // when it names none.
    static constexpr int DefaultRate = 48000;

    struct Options {
        // Silence after which the stream stops until the next note-on.
        std::chrono::milliseconds idleTime{2000};
        // The ALSA device used where no sound server runs.
        std::string alsaDevice = "default";
    };

    // Drops every sound at once and ends the thread; never waits for the server or the card.
    ~SoundOutput() override;
    SoundOutput(const SoundOutput &) = delete;
    SoundOutput &operator=(const SoundOutput &) = delete;

    int sampleRate() const { return m_rate; }
    // Once: the stream is made (idle until the first note-on) and the thread starts playing.
    virtual void start(NoteMixer &mixer) = 0;
    // Hands a MIDI short message to the output's thread, stamped with the time now; never waits
    // for that thread.
    void post(std::uint32_t message);
    // Whether the stream plays now (false while idle or lost), from any thread.
    virtual bool isPlaying() const { return m_player && m_player->playingSeen(); }
    // "PipeWire", "PulseAudio" or "ALSA".
    virtual const char *name() const = 0;

protected:
    using Clock = StreamPlayer::Clock;
    static constexpr int Channels = 2;

    explicit SoundOutput(const Options &options);
    // The player of `mixer`, keeping `queuedFrames` queued and placing each event 2 ms ahead of
    // the frame playing; a lost stream is asked for again at most every 500 ms.
    void makePlayer(NoteMixer &mixer, std::int64_t queuedFrames);
    // Wakes the output's thread with no message.
    void wake();
    // On the output's thread: what was posted since the last call, in order.
    const std::vector<StreamPlayer::Message> &take();

    const Options m_options;
    const int m_wakeFd; // negative when the eventfd could not be made
    int m_rate = 0; // 0 until the output knows it
    std::optional<StreamPlayer> m_player;

private:
    std::mutex m_lock;
    std::vector<StreamPlayer::Message> m_posted, m_taken;
};

// On failure these return null with why in `fault`; they print nothing. PipeWire's own stream
// opens only where a PipeWire daemon answers and has somewhere to play (an audio sink).
std::unique_ptr<SoundOutput> openPipeWireOutput(const SoundOutput::Options &options, OutputFault &fault);
std::unique_ptr<SoundOutput> openPulseOutput(const SoundOutput::Options &options, OutputFault &fault);
std::unique_ptr<SoundOutput> openAlsaOutput(const SoundOutput::Options &options, OutputFault &fault);

// libasound prints every failure to stderr ("ALSA lib ... cannot find card '0'"), which on a
// machine without a sound card buries the one line of reason the caller prints. This replaces
// its process-wide error handler with one that says nothing. Safe to call more than once.
void muteAlsaErrors();

} // namespace midi
