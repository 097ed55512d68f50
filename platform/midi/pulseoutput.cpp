// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/midi/pulseoutput.h"

#include "platform/midi/streamplayer.h"

#include <pulse/pulseaudio.h>

#include <mutex>
#include <sys/eventfd.h>
#include <unistd.h>
#include <vector>

namespace midi {
namespace {

using Clock = StreamPlayer::Clock;
constexpr int channels = 2;
constexpr std::int64_t frameBytes = channels * sizeof(float);
// The server's timing is asked again at the first request this long after the last time, so
// that the frame playing stays exact as the sound card's clock drifts.
constexpr auto timingUpdateEvery = std::chrono::milliseconds(500);

void setNames(pa_proplist *properties)
{
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Tavix");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "org.tavix.Tavix");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "org.tavix.Tavix");
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
}

std::int64_t framesIn(std::chrono::microseconds time, int rate) { return time.count() * rate / 1000000; }

} // namespace

struct PulseOutput::Impl final : ServerStream {
    Impl(NoteMixer &mixer, const Options &chosen)
        : options(chosen), player(mixer, *this,
                               StreamPlayer::Timing{options.sampleRate, framesIn(options.queued, options.sampleRate),
                                   framesIn(options.margin, options.sampleRate),
                                   framesIn(options.idleTime, options.sampleRate), std::chrono::milliseconds(500)},
                               Clock::now())
    { }

    Options options;
    StreamPlayer player;
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    pa_stream *stream = nullptr;
    pa_io_event *wake = nullptr;
    int eventFd = -1;
    bool opened = false;
    std::string failure;

    std::mutex messagesLock;
    std::vector<StreamPlayer::Message> messages, handling;

    std::int64_t serverEnd = 0; // the server's write index, in frames of the stream
    std::int64_t lastPlaying = 0;
    // From an uncork until the server reports the stream playing, the frame playing follows the
    // clock from the frame the uncork starts with: the timing held before is stale, and so is a
    // timing taken before the server has started the stream (it can be late by most of a second
    // when its sink wakes up).
    bool timingFresh = false;
    std::int64_t uncorkFrame = 0;
    Clock::time_point uncorkTime;
    Clock::time_point lastTimingUpdate;

    // ---- ServerStream ----
    std::int64_t playingFrame() override
    {
        pa_usec_t usec = 0;
        if (!timingFresh)
            lastPlaying = uncorkFrame +
                framesIn(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - uncorkTime),
                    options.sampleRate);
        else if (stream && pa_stream_get_time(stream, &usec) == 0)
            lastPlaying = std::int64_t(usec) * options.sampleRate / 1000000;
        // Nothing plays that was not written.
        return std::min(lastPlaying, serverEnd);
    }

    void write(std::int64_t at, const float *frames, int count) override
    {
        if (!stream) return;
        pa_stream_write(
            stream, frames, std::size_t(count * frameBytes), nullptr, (at - serverEnd) * frameBytes, PA_SEEK_RELATIVE);
        serverEnd = at + count;
    }

    void setCorked(bool corked) override
    {
        if (!stream) return;
        if (!corked) {
            timingFresh = false;
            uncorkFrame = serverEnd - framesIn(options.queued, options.sampleRate); // the frames just queued play first
            uncorkTime = Clock::now();
        }
        pa_operation_unref(pa_stream_cork(stream, corked, nullptr, nullptr));
        if (!corked) updateTiming();
    }

    void reconnect() override { connect(); }

    void updateTiming()
    {
        const auto done = [](pa_stream *s, int success, void *self) {
            const pa_timing_info *timing = success ? pa_stream_get_timing_info(s) : nullptr;
            if (timing && timing->playing) static_cast<Impl *>(self)->timingFresh = true;
        };
        if (pa_operation *operation = pa_stream_update_timing_info(stream, done, this)) pa_operation_unref(operation);
    }

    // ---- the main loop's callbacks ----
    void handleMessages()
    {
        std::uint64_t count = 0;
        [[maybe_unused]] const auto got = read(eventFd, &count, sizeof count);
        {
            std::lock_guard guard(messagesLock);
            handling.swap(messages);
        }
        // Until the server plays the stream, every batch asks again (see timingFresh).
        if (stream && !timingFresh) updateTiming();
        player.play(handling, Clock::now());
        handling.clear();
    }

    void onWritable(std::size_t bytes)
    {
        const auto now = Clock::now();
        if (now - lastTimingUpdate >= timingUpdateEvery || !timingFresh) {
            lastTimingUpdate = now;
            updateTiming();
        }
        player.writable(std::int64_t(bytes) / frameBytes, now);
    }

    void drop()
    {
        if (stream) {
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_set_write_callback(stream, nullptr, nullptr);
            pa_stream_set_underflow_callback(stream, nullptr, nullptr);
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
            stream = nullptr;
        }
        if (context) {
            pa_context_set_state_callback(context, nullptr, nullptr);
            pa_context_disconnect(context);
            pa_context_unref(context);
            context = nullptr;
        }
    }

    // Drops every sound and the connection, then ends the thread; nothing waits for the server.
    void shutDown(bool started)
    {
        if (started) {
            pa_threaded_mainloop_lock(loop);
            player.silence(Clock::now());
            drop();
            pa_threaded_mainloop_unlock(loop);
            pa_threaded_mainloop_stop(loop);
        }
        pa_mainloop_api *api = pa_threaded_mainloop_get_api(loop);
        if (wake) api->io_free(wake);
        pa_threaded_mainloop_free(loop);
        close(eventFd);
    }

    void lose(const char *why)
    {
        drop();
        if (!opened) failure = why;
        player.streamLost(Clock::now());
        pa_threaded_mainloop_signal(loop, 0);
    }

    void connect()
    {
        pa_proplist *properties = pa_proplist_new();
        setNames(properties);
        context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop), "Tavix", properties);
        pa_proplist_free(properties);
        if (!context) {
            lose("cannot make a PulseAudio context");
            return;
        }
        pa_context_set_state_callback(
            context, [](pa_context *c, void *self) { static_cast<Impl *>(self)->onContextState(c); }, this);
        // A refused connection fails inside pa_context_connect, through the state callback,
        // which has then dropped the context already.
        pa_context *const connecting = context;
        if (pa_context_connect(connecting, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 && context == connecting)
            lose(pa_strerror(pa_context_errno(connecting)));
    }

    void onContextState(pa_context *c)
    {
        switch (pa_context_get_state(c)) {
        case PA_CONTEXT_READY: makeStream(); break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED: lose(pa_strerror(pa_context_errno(c))); break;
        default: break;
        }
    }

    void makeStream()
    {
        const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, std::uint32_t(options.sampleRate), channels};
        pa_proplist *properties = pa_proplist_new();
        setNames(properties);
        pa_proplist_sets(properties, PA_PROP_MEDIA_NAME, "Game sounds");
        stream = pa_stream_new_with_proplist(context, "Game sounds", &spec, nullptr, properties);
        pa_proplist_free(properties);
        if (!stream) {
            lose(pa_strerror(pa_context_errno(context)));
            return;
        }
        pa_stream_set_state_callback(
            stream, [](pa_stream *s, void *self) { static_cast<Impl *>(self)->onStreamState(s); }, this);
        pa_stream_set_write_callback(
            stream, [](pa_stream *, std::size_t bytes, void *self) { static_cast<Impl *>(self)->onWritable(bytes); },
            this);
        pa_stream_set_underflow_callback(
            stream, [](pa_stream *, void *self) { static_cast<Impl *>(self)->player.underflow(Clock::now()); }, this);
        pa_buffer_attr attr{};
        attr.maxlength = std::uint32_t(-1);
        attr.tlength = std::uint32_t(framesIn(options.queued, options.sampleRate) * frameBytes);
        // Playing starts (and starts again after the queue ran dry) as soon as anything is queued.
        attr.prebuf = std::uint32_t(frameBytes);
        attr.minreq = std::uint32_t(framesIn(options.request, options.sampleRate) * frameBytes);
        attr.fragsize = std::uint32_t(-1);
        // Not monotonic: the time extrapolated from a timing taken just before the server started
        // the stream runs ahead of the sound, and held as a floor it would place every note late
        // by that much until the sound caught up (over a second); the next timing corrects it.
        const auto flags =
            pa_stream_flags_t(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_NOT_MONOTONIC | PA_STREAM_START_CORKED);
        if (pa_stream_connect_playback(stream, nullptr, &attr, flags, nullptr, nullptr) < 0)
            lose(pa_strerror(pa_context_errno(context)));
    }

    void onStreamState(pa_stream *s)
    {
        switch (pa_stream_get_state(s)) {
        case PA_STREAM_READY:
            serverEnd = 0;
            lastPlaying = 0;
            player.streamReady(Clock::now());
            opened = true;
            pa_threaded_mainloop_signal(loop, 0);
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED: lose(pa_strerror(pa_context_errno(pa_stream_get_context(s)))); break;
        default: break;
        }
    }
};

PulseOutput::PulseOutput(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) { }

std::unique_ptr<PulseOutput> PulseOutput::open(NoteMixer &mixer, const Options &options, std::string &whyNot)
{
    auto impl = std::make_unique<Impl>(mixer, options);
    Impl &self = *impl;
    self.eventFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    self.loop = pa_threaded_mainloop_new();
    if (self.eventFd < 0 || !self.loop) {
        if (self.eventFd >= 0) close(self.eventFd);
        if (self.loop) pa_threaded_mainloop_free(self.loop);
        whyNot = "cannot set up the PulseAudio client";
        return nullptr;
    }
    pa_threaded_mainloop_set_name(self.loop, "tavix-sound");
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(self.loop);
    self.wake = api->io_new(
        api, self.eventFd, PA_IO_EVENT_INPUT,
        [](pa_mainloop_api *, pa_io_event *, int, pa_io_event_flags_t, void *user) {
            static_cast<Impl *>(user)->handleMessages();
        },
        &self);
    pa_threaded_mainloop_lock(self.loop);
    const bool started = pa_threaded_mainloop_start(self.loop) >= 0;
    if (started) {
        self.connect();
        while (!self.opened && self.failure.empty()) pa_threaded_mainloop_wait(self.loop);
    }
    const bool ok = started && self.opened;
    pa_threaded_mainloop_unlock(self.loop);
    if (!ok) {
        whyNot = started ? self.failure : std::string("cannot start the client's thread");
        self.shutDown(started);
        return nullptr;
    }
    return std::unique_ptr<PulseOutput>(new PulseOutput(std::move(impl)));
}

PulseOutput::~PulseOutput() { m_impl->shutDown(true); }

void PulseOutput::post(std::uint32_t message)
{
    Impl &self = *m_impl;
    {
        std::lock_guard guard(self.messagesLock);
        self.messages.push_back({message, Clock::now()});
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto put = ::write(self.eventFd, &one, sizeof one);
}

bool PulseOutput::isPlaying() const
{
    pa_threaded_mainloop_lock(m_impl->loop);
    const auto state = m_impl->player.state();
    pa_threaded_mainloop_unlock(m_impl->loop);
    return state == StreamPlayer::State::Playing || state == StreamPlayer::State::Draining;
}

} // namespace midi
