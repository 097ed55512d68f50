// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/midi/streamplayer.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace midi {

class NoteMixer;

// Where the built-in synthesizer is heard: the sound server's stream (PulseAudio, or PipeWire's
// PulseAudio service) or, where no server runs, the sound card through ALSA. Either plays a note
// mixer with a StreamPlayer on a thread of its own, at the output's own sample rate so that
// nothing resamples the sound on its way. Opening makes the connection and learns the rate;
// start() hands over the mixer, which the output's thread owns from then on.
class SoundOutput {
public:
    struct Options {
        // Silence after which the stream stops until the next note-on.
        std::chrono::milliseconds idleTime{2000};
        // The ALSA device used where no sound server runs.
        std::string alsaDevice = "default";
    };

    // Drops every sound at once and ends the thread; never waits for the server or the card.
    virtual ~SoundOutput() = default;
    virtual int sampleRate() const = 0;
    // Once: the stream is made (idle until the first note-on) and the thread starts playing.
    virtual void start(NoteMixer &mixer) = 0;
    // Hands a MIDI short message to the output's thread, stamped with the time now; never waits
    // for that thread.
    virtual void post(std::uint32_t message) = 0;
    // Whether the stream plays now (false while idle or lost).
    virtual bool isPlaying() const = 0;
    // "PulseAudio" or "ALSA".
    virtual const char *name() const = 0;
};

// On failure these return null with a one-line reason; they print nothing.
std::unique_ptr<SoundOutput> openPulseOutput(const SoundOutput::Options &options, std::string &whyNot);
std::unique_ptr<SoundOutput> openAlsaOutput(const SoundOutput::Options &options, std::string &whyNot);

// The messages posted from the game's thread to an output's thread: one short lock, and an
// eventfd that the output's thread waits on.
class Mailbox {
public:
    Mailbox();
    ~Mailbox();
    Mailbox(const Mailbox &) = delete;
    Mailbox &operator=(const Mailbox &) = delete;

    int fd() const { return m_fd; } // negative when the eventfd could not be made
    void post(std::uint32_t message);
    // Wakes the waiting thread with no message.
    void wake();
    // On the output's thread: what was posted since the last call, in order.
    const std::vector<StreamPlayer::Message> &take();

private:
    int m_fd;
    std::mutex m_lock;
    std::vector<StreamPlayer::Message> m_posted, m_taken;
};

} // namespace midi
