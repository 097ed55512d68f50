// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/synth/notemixer.h"
#include "platform/synth/shortmessage.h"
#include "platform/synth/soundoutput.h"

#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>
#include <spa/utils/result.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <sys/eventfd.h>
#include <unistd.h>
#include <vector>

// PipeWire's own stream, where a PipeWire daemon runs: no PulseAudio service in between, and
// nothing queued ahead. The graph calls the stream once a cycle, on its real-time thread, and the
// mixer is rendered there, straight into the buffer the graph reads: a note posted is placed at
// the start of the next cycle. The stream asks for a short cycle (node.latency) and is active
// only while something sounds: in silence it leaves the graph, which then idles or suspends.
namespace midi {
namespace {

// 256 frames at 48 kHz: 5.3 ms a cycle. A note waits for the next cycle and plays a cycle later.
constexpr int CycleFrames = 256;

class PipeWireOutput final : public SoundOutput {
public:
    explicit PipeWireOutput(const Options &options) : SoundOutput(options) { m_rate = DefaultRate; }

    ~PipeWireOutput() override
    {
        if (!m_loop) return;
        pw_thread_loop_lock(m_loop);
        if (m_stream) pw_stream_destroy(m_stream);
        if (m_wake) pw_loop_destroy_source(pw_thread_loop_get_loop(m_loop), m_wake);
        pw_thread_loop_unlock(m_loop);
        pw_thread_loop_stop(m_loop);
        if (m_core) pw_core_disconnect(m_core);
        if (m_context) pw_context_destroy(m_context);
        pw_thread_loop_destroy(m_loop);
    }

    bool open(OutputFault &fault)
    {
        fault = {OutputFault::Output::PipeWire, OutputFault::Kind::NoClient, {}, {}};
        pw_init(nullptr, nullptr);
        m_loop = pw_thread_loop_new("tavix-sound", nullptr);
        if (m_wakeFd < 0 || !m_loop) return false;
        m_context = pw_context_new(pw_thread_loop_get_loop(m_loop), nullptr, 0);
        if (!m_context || pw_thread_loop_start(m_loop) < 0) return false;
        pw_thread_loop_lock(m_loop);
        // Only the daemon asked for: no PIPEWIRE_REMOTE of a session's own is made up.
        m_core = pw_context_connect(m_context, nullptr, 0);
        fault.kind = OutputFault::Kind::Refused;
        if (!m_core) {
            fault.detail = std::strerror(errno);
            pw_thread_loop_unlock(m_loop);
            return false;
        }
        const bool sink = hasSink();
        pw_thread_loop_unlock(m_loop);
        if (!sink) fault.detail = "no audio sink";
        return sink;
    }

    void start(NoteMixer &mixer) override
    {
        m_mixer = &mixer;
        pw_thread_loop_lock(m_loop);
        m_wake = pw_loop_add_io(
            pw_thread_loop_get_loop(m_loop), m_wakeFd, SPA_IO_IN, false,
            [](void *self, int, std::uint32_t) { static_cast<PipeWireOutput *>(self)->onPosted(); }, this);
        makeStream();
        pw_thread_loop_unlock(m_loop);
    }

    const char *name() const override { return "PipeWire"; }
    bool isPlaying() const override { return m_playing; }

private:
    // OutputStream: unused, this output has no player.
    std::int64_t playingFrame() override { return m_frame; }
    void write(std::int64_t, const float *, int) override { }
    void setCorked(bool) override { }
    void reconnect() override { }

    // Whether the daemon has an audio sink to play on: one round trip over its registry.
    bool hasSink()
    {
        pw_registry *registry = pw_core_get_registry(m_core, PW_VERSION_REGISTRY, 0);
        if (!registry) return false;
        spa_hook registryListener{}, coreListener{};
        static const pw_registry_events registryEvents = [] {
            pw_registry_events events{};
            events.version = PW_VERSION_REGISTRY_EVENTS;
            events.global = [](void *self, std::uint32_t, std::uint32_t, const char *type, std::uint32_t,
                                const spa_dict *props) {
                const char *kind = props ? spa_dict_lookup(props, PW_KEY_MEDIA_CLASS) : nullptr;
                if (std::strcmp(type, PW_TYPE_INTERFACE_Node) == 0 && kind && std::strcmp(kind, "Audio/Sink") == 0)
                    static_cast<PipeWireOutput *>(self)->m_sinkSeen = true;
            };
            return events;
        }();
        static const pw_core_events coreEvents = [] {
            pw_core_events events{};
            events.version = PW_VERSION_CORE_EVENTS;
            events.done = [](void *self, std::uint32_t id, int seq) {
                auto &output = *static_cast<PipeWireOutput *>(self);
                if (id == PW_ID_CORE && seq == output.m_syncSeq) output.m_synced = true;
                pw_thread_loop_signal(output.m_loop, false);
            };
            events.error = [](void *self, std::uint32_t, int, int, const char *) {
                auto &output = *static_cast<PipeWireOutput *>(self);
                output.m_synced = true;
                pw_thread_loop_signal(output.m_loop, false);
            };
            return events;
        }();
        pw_registry_add_listener(registry, &registryListener, &registryEvents, this);
        pw_core_add_listener(m_core, &coreListener, &coreEvents, this);
        m_syncSeq = pw_core_sync(m_core, PW_ID_CORE, 0);
        while (!m_synced) {
            if (pw_thread_loop_timed_wait(m_loop, 2) != 0) break; // a daemon that does not answer
        }
        spa_hook_remove(&coreListener);
        spa_hook_remove(&registryListener);
        pw_proxy_destroy(reinterpret_cast<pw_proxy *>(registry));
        return m_sinkSeen;
    }

    void makeStream()
    {
        const std::string latency = std::to_string(CycleFrames) + "/" + std::to_string(m_rate);
        pw_properties *props = pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Playback",
            PW_KEY_MEDIA_ROLE, "Game", PW_KEY_MEDIA_NAME, "Game sounds", PW_KEY_APP_NAME, "Tavix", PW_KEY_APP_ID,
            "org.tavix.Tavix", PW_KEY_APP_ICON_NAME, "org.tavix.Tavix", PW_KEY_NODE_NAME, "Tavix",
            PW_KEY_NODE_LATENCY, latency.c_str(), nullptr);
        static const pw_stream_events events = [] {
            pw_stream_events e{};
            e.version = PW_VERSION_STREAM_EVENTS;
            e.process = [](void *self) { static_cast<PipeWireOutput *>(self)->process(); };
            return e;
        }();
        m_stream = pw_stream_new(m_core, "Tavix", props);
        if (!m_stream) return;
        pw_stream_add_listener(m_stream, &m_streamListener, &events, this);
        std::uint8_t buffer[512];
        spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
        spa_audio_info_raw info{};
        info.format = SPA_AUDIO_FORMAT_F32;
        info.rate = std::uint32_t(m_rate);
        info.channels = Channels;
        info.position[0] = SPA_AUDIO_CHANNEL_FL;
        info.position[1] = SPA_AUDIO_CHANNEL_FR;
        const spa_pod *params[] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info)};
        // Inactive until the first note-on.
        pw_stream_connect(m_stream, PW_DIRECTION_OUTPUT, PW_ID_ANY,
            pw_stream_flags(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS | PW_STREAM_FLAG_RT_PROCESS |
                PW_STREAM_FLAG_INACTIVE),
            params, 1);
    }

    // On the loop's thread: what was posted goes to the real-time thread; a note-on wakes the
    // stream.
    void onPosted()
    {
        bool noteOn = false;
        {
            const auto &messages = take();
            std::lock_guard guard(m_queueLock);
            for (const auto &message : messages) {
                m_queue.push_back(message);
                noteOn = noteOn || ShortMessage{message.value}.isNoteOn();
            }
        }
        if (noteOn && !m_active && m_stream) {
            m_active = true;
            m_silentFor = 0;
            pw_stream_set_active(m_stream, true);
            m_playing = true;
        }
    }

    // On the graph's real-time thread, once a cycle while active.
    void process()
    {
        pw_buffer *buffer = pw_stream_dequeue_buffer(m_stream);
        if (!buffer) return;
        spa_data &data = buffer->buffer->datas[0];
        if (!data.data) return;
        const std::uint32_t stride = sizeof(float) * Channels;
        std::uint32_t frames = data.maxsize / stride;
        if (buffer->requested) frames = std::min<std::uint32_t>(frames, std::uint32_t(buffer->requested));
        {
            std::lock_guard guard(m_queueLock);
            m_taken.swap(m_queue);
        }
        for (const auto &message : m_taken) m_mixer->play(message.value, m_frame);
        m_taken.clear();
        m_mixer->mix(static_cast<float *>(data.data), m_frame, int(frames));
        m_frame += frames;
        data.chunk->offset = 0;
        data.chunk->stride = int(stride);
        data.chunk->size = frames * stride;
        pw_stream_queue_buffer(m_stream, buffer);
        // Silence long enough: the stream leaves the graph until the next note-on.
        const bool silent = m_mixer->silentFrom() <= m_frame;
        m_silentNow = silent;
        m_silentFor = silent ? m_silentFor + frames : 0;
        if (m_silentFor >= std::uint64_t(m_options.idleTime.count()) * std::uint64_t(m_rate) / 1000) {
            m_silentFor = 0;
            pw_loop_invoke(
                pw_thread_loop_get_loop(m_loop),
                [](spa_loop *, bool, std::uint32_t, const void *, size_t, void *self) {
                    static_cast<PipeWireOutput *>(self)->idle();
                    return 0;
                },
                0, nullptr, 0, false, this);
        }
    }

    // On the loop's thread.
    void idle()
    {
        bool pending = false;
        {
            std::lock_guard guard(m_queueLock);
            for (const auto &message : m_queue) pending = pending || ShortMessage{message.value}.isNoteOn();
        }
        // The mixer is the real-time thread's: what it last found is read here.
        if (!m_active || pending || !m_silentNow) return;
        m_active = false;
        pw_stream_set_active(m_stream, false);
        m_playing = false;
    }

    pw_thread_loop *m_loop = nullptr;
    pw_context *m_context = nullptr;
    pw_core *m_core = nullptr;
    pw_stream *m_stream = nullptr;
    spa_source *m_wake = nullptr;
    spa_hook m_streamListener{};
    int m_syncSeq = 0;
    bool m_synced = false, m_sinkSeen = false;
    bool m_active = false; // the loop thread's
    std::atomic<bool> m_playing{false}; // m_active, for any thread
    NoteMixer *m_mixer = nullptr; // the real-time thread's, once started
    std::int64_t m_frame = 0; // the timeline frame the next cycle starts with
    std::uint64_t m_silentFor = 0;
    std::atomic<bool> m_silentNow{true}; // the real-time thread's last word on the mixer
    std::mutex m_queueLock;
    std::vector<StreamPlayer::Message> m_queue, m_taken;
};

} // namespace

std::unique_ptr<SoundOutput> openPipeWireOutput(const SoundOutput::Options &options, OutputFault &fault)
{
    auto output = std::make_unique<PipeWireOutput>(options);
    if (!output->open(fault)) return nullptr;
    return output;
}

} // namespace midi
