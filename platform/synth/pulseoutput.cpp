// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/synth/soundoutput.h"

#include <pulse/pulseaudio.h>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The sound server's stream, through libpulse's threaded main loop (PipeWire's PulseAudio
// service included). The stream shows in mixers as "Tavix" with the game's icon, in the role of
// a game, and plays at the server's own rate.
namespace midi {
namespace {

using std::chrono::microseconds;
constexpr std::int64_t FrameBytes = 2 * sizeof(float);
// About 400 ms queued, asked for in 195 ms steps. Every event rewrites what is queued from just
// ahead of the frame playing. PulseAudio runs its sink at queued - 2 x request a cycle (10 ms),
// PipeWire's service the stream's node at the request. A longer sink cycle costs the server less
// but lets the first note after a quiet spell be heard up to a cycle late (docs/PERFORMANCE.md
// has the table): a note on time comes first.
constexpr microseconds Queue{400000}, Request{195000};
// A corked stream keeps the sink's cycle it set. Asking for longer steps while idle (or closing
// the stream) would let the sink idle cheaply on a server that does not suspend it, but a null
// sink has then rendered up to its long cycle of silence ahead, which it does not take back when
// the steps come back: the first note after the quiet sounds up to that cycle late, 160-370 ms
// with 10 ms steps (docs/PERFORMANCE.md): the steps stay.
// The server's timing is asked again at the first request this long after the last time, so
// that the frame playing stays exact as the sound card's clock drifts.
constexpr auto TimingUpdateEvery = std::chrono::milliseconds(500);

// A new property list naming the game; the caller frees it.
pa_proplist *gameProperties()
{
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Tavix");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "org.tavix.Tavix");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "org.tavix.Tavix");
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    return properties;
}

// libpulse reads its cookie from the user's configuration folder, and makes one there when there
// is none; where it cannot (a read-only home) it prints an error line on stderr, although a local
// server lets the stream in without one. There the connection goes on without a cookie as
// before, but quietly: libpulse is given a random one, which a server that asks for a cookie
// refuses as it would refuse none. Where the folder can be written, libpulse makes the cookie
// itself: an empty file made ahead of it is read as a cookie of the wrong size, and libpulse then
// fails to rewrite it through the read-only descriptor it read it by ("Failed to truncate cookie
// file"). A cookie the user names (PULSE_COOKIE) is left to libpulse, and so are its errors.
void quietMissingCookie(pa_context *context)
{
    const char *home = std::getenv("HOME");
    const char *config = std::getenv("XDG_CONFIG_HOME");
    if (std::getenv("PULSE_COOKIE") || !home || !*home) return;
    const std::string parent = config && *config ? config : std::string(home) + "/.config";
    const std::string folder = parent + "/pulse", cookie = folder + "/cookie";
    if (access(cookie.c_str(), R_OK) == 0 || access((std::string(home) + "/.pulse-cookie").c_str(), R_OK) == 0) return;
    // The folders libpulse would make; the file is left to it.
    mkdir(parent.c_str(), 0700);
    mkdir(folder.c_str(), 0700);
    if (access(folder.c_str(), W_OK | X_OK) == 0) return;
    pa_context_load_cookie_from_file(context, "/dev/urandom");
}

class PulseOutput final : public SoundOutput {
public:
    explicit PulseOutput(const Options &options) : SoundOutput(options) { }
    ~PulseOutput() override { shutDown(true); }

    bool open(OutputFault &fault)
    {
        m_loop = pa_threaded_mainloop_new();
        if (m_wakeFd < 0 || !m_loop) {
            fault = {OutputFault::Output::SoundServer, OutputFault::Kind::NoClient, {}, {}};
            return false;
        }
        pa_threaded_mainloop_set_name(m_loop, "tavix-sound");
        pa_mainloop_api *api = pa_threaded_mainloop_get_api(m_loop);
        m_wake = api->io_new(
            api, m_wakeFd, PA_IO_EVENT_INPUT,
            [](pa_mainloop_api *, pa_io_event *, int, pa_io_event_flags_t, void *self) {
                static_cast<PulseOutput *>(self)->handleMessages();
            },
            this);
        pa_threaded_mainloop_lock(m_loop);
        const bool started = pa_threaded_mainloop_start(m_loop) >= 0;
        if (started) {
            connect();
            while (m_rate == 0 && m_failure.empty()) pa_threaded_mainloop_wait(m_loop);
        }
        const bool ok = started && m_rate != 0;
        pa_threaded_mainloop_unlock(m_loop);
        if (!ok) {
            fault = {OutputFault::Output::SoundServer, started ? OutputFault::Kind::Refused : OutputFault::Kind::NoClient,
                {}, started ? m_failure : std::string()};
            shutDown(started);
            m_loop = nullptr;
        }
        return ok;
    }

    void start(NoteMixer &mixer) override
    {
        pa_threaded_mainloop_lock(m_loop);
        makePlayer(mixer, frames(Queue));
        if (m_context)
            makeStream();
        else
            m_player->streamLost(Clock::now());
        pa_threaded_mainloop_unlock(m_loop);
    }

    const char *name() const override { return "PulseAudio"; }

private:
    std::int64_t frames(microseconds time) const { return time.count() * m_rate / 1000000; }

    std::int64_t playingFrame() override
    {
        pa_usec_t usec = 0;
        if (!m_timingFresh)
            m_lastPlaying =
                m_uncorkFrame + frames(std::chrono::duration_cast<microseconds>(Clock::now() - m_uncorkTime));
        else if (m_stream && pa_stream_get_time(m_stream, &usec) == 0)
            m_lastPlaying = std::int64_t(usec) * m_rate / 1000000;
        // Nothing plays that was not written.
        return std::min(m_lastPlaying, m_serverEnd);
    }

    void write(std::int64_t at, const float *data, int count) override
    {
        if (!m_stream) return;
        pa_stream_write(m_stream, data, std::size_t(count * FrameBytes), nullptr, (at - m_serverEnd) * FrameBytes,
            PA_SEEK_RELATIVE);
        m_serverEnd = at + count;
    }

    void setCorked(bool corked) override
    {
        if (!m_stream) return;
        if (!corked) {
            m_timingFresh = false;
            m_uncorkFrame = m_serverEnd - frames(Queue); // the frames just queued play first
            m_uncorkTime = Clock::now();
        }
        pa_operation_unref(pa_stream_cork(m_stream, corked, nullptr, nullptr));
        if (!corked) updateTiming();
    }

    void reconnect() override { connect(); }

    void updateTiming()
    {
        const auto done = [](pa_stream *s, int success, void *self) {
            const pa_timing_info *timing = success ? pa_stream_get_timing_info(s) : nullptr;
            if (timing && timing->playing) static_cast<PulseOutput *>(self)->m_timingFresh = true;
        };
        if (pa_operation *operation = pa_stream_update_timing_info(m_stream, done, this)) pa_operation_unref(operation);
    }

    // The main loop's callbacks.
    void handleMessages()
    {
        const auto &messages = take();
        if (!m_player) return;
        // Until the server plays the stream, every batch asks again (see m_timingFresh).
        if (m_stream && !m_timingFresh) updateTiming();
        m_player->play(messages, Clock::now());
    }

    void onWritable(std::size_t bytes)
    {
        const auto now = Clock::now();
        if (now - m_lastTimingUpdate >= TimingUpdateEvery || !m_timingFresh) {
            m_lastTimingUpdate = now;
            updateTiming();
        }
        m_player->writable(std::int64_t(bytes) / FrameBytes, now);
    }

    void drop()
    {
        if (m_stream) {
            pa_stream_set_state_callback(m_stream, nullptr, nullptr);
            pa_stream_set_write_callback(m_stream, nullptr, nullptr);
            pa_stream_set_underflow_callback(m_stream, nullptr, nullptr);
            pa_stream_disconnect(m_stream);
            pa_stream_unref(m_stream);
            m_stream = nullptr;
        }
        if (m_context) {
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
            m_context = nullptr;
        }
    }

    // Drops every sound and the connection, then ends the thread; nothing waits for the server.
    void shutDown(bool started)
    {
        if (!m_loop) return;
        if (started) {
            pa_threaded_mainloop_lock(m_loop);
            if (m_player) m_player->silence(Clock::now());
            drop();
            pa_threaded_mainloop_unlock(m_loop);
            pa_threaded_mainloop_stop(m_loop);
        }
        pa_mainloop_api *api = pa_threaded_mainloop_get_api(m_loop);
        if (m_wake) api->io_free(m_wake);
        pa_threaded_mainloop_free(m_loop);
    }

    void lose(const char *why)
    {
        drop();
        if (m_rate == 0) m_failure = why;
        if (m_player) m_player->streamLost(Clock::now());
        pa_threaded_mainloop_signal(m_loop, 0);
    }

    void connect()
    {
        pa_proplist *properties = gameProperties();
        m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop), "Tavix", properties);
        pa_proplist_free(properties);
        if (!m_context) {
            lose("cannot make a PulseAudio context");
            return;
        }
        quietMissingCookie(m_context);
        pa_context_set_state_callback(
            m_context, [](pa_context *c, void *self) { static_cast<PulseOutput *>(self)->onContextState(c); }, this);
        // A refused connection fails inside pa_context_connect, through the state callback,
        // which has then dropped the context already.
        pa_context *const connecting = m_context;
        if (pa_context_connect(connecting, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 && m_context == connecting)
            lose(pa_strerror(pa_context_errno(connecting)));
    }

    void onContextState(pa_context *c)
    {
        switch (pa_context_get_state(c)) {
        case PA_CONTEXT_READY:
            if (m_rate == 0) {
                // The first time: the server's own rate, for the synthesizer to render at.
                const auto info = [](pa_context *, const pa_server_info *server, void *self) {
                    auto &output = *static_cast<PulseOutput *>(self);
                    output.m_rate = server && server->sample_spec.rate ? int(server->sample_spec.rate) : DefaultRate;
                    pa_threaded_mainloop_signal(output.m_loop, 0);
                };
                pa_operation_unref(pa_context_get_server_info(c, info, this));
            } else if (m_player) {
                makeStream();
            }
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED: lose(pa_strerror(pa_context_errno(c))); break;
        default: break;
        }
    }

    void makeStream()
    {
        const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, std::uint32_t(m_rate), Channels};
        pa_proplist *properties = gameProperties();
        pa_proplist_sets(properties, PA_PROP_MEDIA_NAME, "Game sounds");
        m_stream = pa_stream_new_with_proplist(m_context, "Game sounds", &spec, nullptr, properties);
        pa_proplist_free(properties);
        if (!m_stream) {
            lose(pa_strerror(pa_context_errno(m_context)));
            return;
        }
        pa_stream_set_state_callback(
            m_stream, [](pa_stream *s, void *self) { static_cast<PulseOutput *>(self)->onStreamState(s); }, this);
        pa_stream_set_write_callback(
            m_stream,
            [](pa_stream *, std::size_t bytes, void *self) { static_cast<PulseOutput *>(self)->onWritable(bytes); },
            this);
        pa_stream_set_underflow_callback(
            m_stream,
            [](pa_stream *, void *self) {
                auto &output = *static_cast<PulseOutput *>(self);
                output.m_player->underflow(Clock::now());
            },
            this);
        // Playing starts (and starts again after the queue ran dry) as soon as anything is queued.
        const pa_buffer_attr attr{std::uint32_t(-1), std::uint32_t(frames(Queue) * FrameBytes),
            std::uint32_t(FrameBytes), std::uint32_t(frames(Request) * FrameBytes), std::uint32_t(-1)};
        // Not monotonic: the time extrapolated from a timing taken just before the server started
        // the stream runs ahead of the sound, and held as a floor it would place every note late
        // by that much until the sound caught up (over a second); the next timing corrects it.
        const auto flags =
            pa_stream_flags_t(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_NOT_MONOTONIC | PA_STREAM_START_CORKED);
        if (pa_stream_connect_playback(m_stream, nullptr, &attr, flags, nullptr, nullptr) < 0)
            lose(pa_strerror(pa_context_errno(m_context)));
    }

    void onStreamState(pa_stream *s)
    {
        switch (pa_stream_get_state(s)) {
        case PA_STREAM_READY:
            // A new stream writes from its own frame 0.
            m_serverEnd = 0;
            m_lastPlaying = 0;
            m_player->streamReady(Clock::now());
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED: lose(pa_strerror(pa_context_errno(pa_stream_get_context(s)))); break;
        default: break;
        }
    }

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    pa_io_event *m_wake = nullptr;
    std::string m_failure; // why the first connection failed

    std::int64_t m_serverEnd = 0; // the server's write index, in frames of the stream
    std::int64_t m_lastPlaying = 0;
    // From an uncork until the server reports the stream playing, the frame playing follows the
    // clock from the frame the uncork starts with: the timing held before is stale, and so is a
    // timing taken before the server has started the stream (it can be late by most of a second
    // when its sink wakes up).
    bool m_timingFresh = false;
    std::int64_t m_uncorkFrame = 0;
    Clock::time_point m_uncorkTime;
    Clock::time_point m_lastTimingUpdate;
};

} // namespace

std::unique_ptr<SoundOutput> openPulseOutput(const SoundOutput::Options &options, OutputFault &fault)
{
    auto output = std::make_unique<PulseOutput>(options);
    if (!output->open(fault)) return nullptr;
    return output;
}

} // namespace midi
