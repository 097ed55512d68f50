// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/synth/soundoutput.h"

#include <alsa/asoundlib.h>

#include <atomic>
#include <poll.h>
#include <system_error>
#include <thread>

// The sound card through ALSA, where no sound server runs: a device of about 46 ms written a
// period (about 11 ms) at a time by a thread of our own, which sleeps while the stream is idle.
// An event rewinds what the device still holds, as far as it lets us.
namespace midi {
namespace {

constexpr unsigned LatencyMicroseconds = 46000;

class AlsaOutput final : public SoundOutput {
public:
    explicit AlsaOutput(const Options &options) : SoundOutput(options) { m_rate = DefaultRate; }

    ~AlsaOutput() override
    {
        if (m_thread.joinable()) {
            m_quit = true;
            wake();
            m_thread.join();
        }
        closeDevice();
    }

    bool openDevice(OutputFault &fault)
    {
        if (m_wakeFd < 0) {
            fault = {OutputFault::Output::Card, OutputFault::Kind::NoClient, m_options.alsaDevice, {}};
            return false;
        }
        muteAlsaErrors();
        int result = snd_pcm_open(&m_pcm, m_options.alsaDevice.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
        if (result >= 0)
            result = snd_pcm_set_params(m_pcm, SND_PCM_FORMAT_FLOAT, SND_PCM_ACCESS_RW_INTERLEAVED, Channels,
                unsigned(m_rate), 1, LatencyMicroseconds);
        snd_pcm_uframes_t buffer = 0, period = 0;
        if (result >= 0) result = snd_pcm_get_params(m_pcm, &buffer, &period);
        // Started by us once something is queued (never by the first write), so that a stream
        // can be written while it is corked.
        snd_pcm_sw_params_t *software = nullptr;
        snd_pcm_sw_params_alloca(&software);
        snd_pcm_uframes_t boundary = 0;
        if (result >= 0) result = snd_pcm_sw_params_current(m_pcm, software);
        if (result >= 0) result = snd_pcm_sw_params_get_boundary(software, &boundary);
        if (result >= 0) result = snd_pcm_sw_params_set_start_threshold(m_pcm, software, boundary);
        if (result >= 0) result = snd_pcm_sw_params(m_pcm, software);
        if (result < 0) {
            fault = {OutputFault::Output::Card, OutputFault::Kind::Refused, m_options.alsaDevice, snd_strerror(result)};
            closeDevice();
            return false;
        }
        m_bufferFrames = std::int64_t(buffer);
        m_periodFrames = std::int64_t(period);
        m_written = 0;
        m_corked = true;
        return true;
    }

    void start(NoteMixer &mixer) override
    {
        makePlayer(mixer, m_bufferFrames);
        m_player->streamReady(Clock::now());
        try {
            m_thread = std::thread([this] { run(); });
        } catch (const std::system_error &) {
            closeDevice(); // plays nothing, as a lost card does
        }
    }

    const char *name() const override { return "ALSA"; }

private:
    void closeDevice()
    {
        if (!m_pcm) return;
        snd_pcm_drop(m_pcm);
        snd_pcm_close(m_pcm);
        m_pcm = nullptr;
    }

    void run()
    {
        while (!m_quit) {
            const int periodMs = int(m_periodFrames * 1000 / m_rate);
            pollfd wake{m_wakeFd, POLLIN, 0};
            poll(&wake, 1, m_player->playing() && m_pcm ? std::max(1, periodMs) : -1);
            const auto now = Clock::now();
            if (const auto &messages = take(); !messages.empty()) m_player->play(messages, now);
            if (m_pcm && m_player->playing()) serve(now);
        }
    }

    void serve(Clock::time_point now)
    {
        snd_pcm_sframes_t room = snd_pcm_avail_update(m_pcm);
        if (room == -EPIPE || room == -ESTRPIPE) {
            // Ran dry, or the machine was suspended: everything written has played.
            if (snd_pcm_prepare(m_pcm) < 0) return lose(now);
            room = snd_pcm_sframes_t(m_bufferFrames);
        } else if (room < 0) {
            return lose(now);
        }
        if (room >= m_bufferFrames) m_player->underflow(now);
        if (m_player->state() == StreamPlayer::State::Playing && room >= m_periodFrames) m_player->writable(room, now);
    }

    void lose(Clock::time_point now)
    {
        closeDevice();
        m_player->streamLost(now);
    }

    std::int64_t playingFrame() override
    {
        snd_pcm_sframes_t delay = 0;
        if (!m_pcm || snd_pcm_delay(m_pcm, &delay) < 0 || delay < 0) delay = 0;
        return m_written - std::min<std::int64_t>(delay, m_written);
    }

    void write(std::int64_t at, const float *frames, int count) override
    {
        if (!m_pcm) return;
        if (at < m_written) {
            const auto back = snd_pcm_rewind(m_pcm, snd_pcm_uframes_t(m_written - at));
            if (back > 0) m_written -= back;
        }
        // What the device would not give back has been played, or is about to be. Never blocks:
        // what does not fit now (a device that stopped taking frames) is dropped.
        for (std::int64_t done = m_written - at; done < count;) {
            const auto put = snd_pcm_writei(m_pcm, frames + done * Channels, snd_pcm_uframes_t(count - done));
            if (put == -EPIPE || put == -ESTRPIPE) {
                if (snd_pcm_prepare(m_pcm) < 0) break;
                continue;
            }
            if (put < 0) break;
            done += put;
            m_written += put;
        }
        if (!m_corked && snd_pcm_state(m_pcm) == SND_PCM_STATE_PREPARED) snd_pcm_start(m_pcm);
    }

    void setCorked(bool corked) override
    {
        m_corked = corked;
        if (!m_pcm) return;
        if (corked) {
            snd_pcm_drop(m_pcm);
            snd_pcm_prepare(m_pcm);
        } else {
            snd_pcm_start(m_pcm);
        }
    }

    void reconnect() override
    {
        OutputFault ignored; // the next note-on tries again
        if (openDevice(ignored))
            m_player->streamReady(Clock::now());
        else
            m_player->streamLost(Clock::now());
    }

    snd_pcm_t *m_pcm = nullptr;
    std::int64_t m_bufferFrames = 0, m_periodFrames = 0;
    std::int64_t m_written = 0; // the device's write position, in frames of the stream
    bool m_corked = true;
    std::thread m_thread;
    std::atomic<bool> m_quit{false};
};

} // namespace

std::unique_ptr<SoundOutput> openAlsaOutput(const SoundOutput::Options &options, OutputFault &fault)
{
    auto output = std::make_unique<AlsaOutput>(options);
    if (!output->openDevice(fault)) return nullptr;
    return output;
}

} // namespace midi
