// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/synth/soundoutput.h"

#include <alsa/asoundlib.h>

#include <sys/eventfd.h>
#include <unistd.h>

namespace midi {
namespace {

// Hands messages from the threads that post them to the loop that plays them. post() stamps and
// queues each one under m_lock, then signals an eventfd; the backend's loop wakes on it and
// collects the batch with take().
void dropAlsaError(const char *, int, const char *, int, const char *, ...) { }

} // namespace

void muteAlsaErrors() { snd_lib_error_set_handler(&dropAlsaError); }

SoundOutput::SoundOutput(const Options &options) : m_options(options), m_wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{ }

SoundOutput::~SoundOutput()
{
    if (m_wakeFd >= 0) ::close(m_wakeFd);
}

void SoundOutput::makePlayer(NoteMixer &mixer, std::int64_t queuedFrames)
{
    // m_rate must be known by now. At 48000 Hz, m_rate / 500 is 96 frames, or 2 ms.
    const StreamPlayer::Timing timing{m_rate, queuedFrames, m_rate / 500,
        std::int64_t(m_options.idleTime.count()) * m_rate / 1000, std::chrono::milliseconds(500)};
    m_player.emplace(mixer, static_cast<OutputStream &>(*this), timing, Clock::now());
}

void SoundOutput::post(std::uint32_t message)
{
    {
        std::lock_guard guard(m_lock);
        m_posted.push_back({message, Clock::now()});
    }
    wake();
}

void SoundOutput::wake()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto put = ::write(m_wakeFd, &one, sizeof one);
}

const std::vector<StreamPlayer::Message> &SoundOutput::take()
{
    std::uint64_t count = 0;
    // Reading resets the eventfd's count, and must come before the swap: a message posted after
    // the swap then leaves the descriptor readable, whereas clearing it last could erase that
    // wake-up and strand the message.
    [[maybe_unused]] const auto got = ::read(m_wakeFd, &count, sizeof count);
    m_taken.clear();
    std::lock_guard guard(m_lock);
    // The two vectors trade buffers, so the lock is held briefly; the returned batch lasts until
    // the next take().
    m_taken.swap(m_posted);
    return m_taken;
}

} // namespace midi
