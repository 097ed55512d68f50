// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/onsetrecorder.h"

#include <pipewire/pipewire.h>
#include <pulse/pulseaudio.h>
#include <spa/param/audio/format-utils.h>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace bench {

// Records a sink's monitor as mono floats through a PulseAudio or a PipeWire stream, then finds
// where sounds begin, where they break off and how steady the timing was. Each start method opens
// a stream whose callback, readable or captured, appends samples and, when it has a time for them,
// a mark: the running frame count paired with the moment the next frame sounds. stop ends the
// loop's thread before it fits m_clock to those marks, so onset and deviation queries have no
// result until then. The queries take no lock on the vectors that the callbacks fill, so they
// belong after stop.
std::int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

OnsetRecorder::~OnsetRecorder() { stop(); }

// Runs on the mainloop's thread with its lock held, while start sleeps in its wait. The stream can
// only be made once the context is ready, so it is created here, and start sees m_stream as null
// until then.
void OnsetRecorder::contextChanged(pa_context *context, void *self)
{
    auto &recorder = *static_cast<OnsetRecorder *>(self);
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY) {
        const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, RecordRate, 1};
        pa_buffer_attr attr{};
        attr.maxlength = std::uint32_t(-1);
        // In bytes, not frames: the default 1764 frames ask for 7056 bytes. The maxlength of all
        // ones leaves that limit to the server.
        attr.fragsize = std::uint32_t(recorder.m_blockFrames) * sizeof(float);
        recorder.m_stream = pa_stream_new(context, "monitor", &spec, nullptr);
        pa_stream_set_read_callback(recorder.m_stream, &OnsetRecorder::readable, self);
        // The stream becomes ready after the context's last signal, so it needs a signal of its
        // own or start would sleep on.
        pa_stream_set_state_callback(
            recorder.m_stream,
            [](pa_stream *, void *loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0); },
            recorder.m_loop);
        const auto flags =
            pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
        if (pa_stream_connect_record(recorder.m_stream, nullptr, &attr, flags) < 0) recorder.m_failed = true;
    } else if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) {
        recorder.m_failed = true;
    }
    pa_threaded_mainloop_signal(recorder.m_loop, 0);
}

void OnsetRecorder::readable(pa_stream *stream, std::size_t, void *self)
{
    auto &recorder = *static_cast<OnsetRecorder *>(self);
    const std::int64_t arrival = monotonicNs();
    const void *data = nullptr;
    std::size_t bytes = 0;
    // A null pointer with a nonzero size is a hole, filled with zeros so that frame numbers keep
    // step with time. Each peek that yields bytes, holes included, needs its drop, or the next
    // peek would return the same fragment.
    while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &data, &bytes) == 0 && bytes > 0) {
        if (data) {
            const auto *frames = static_cast<const float *>(data);
            recorder.m_samples.insert(recorder.m_samples.end(), frames, frames + bytes / sizeof(float));
        } else {
            recorder.m_samples.insert(recorder.m_samples.end(), bytes / sizeof(float), 0.0f); // a hole
        }
        pa_stream_drop(stream);
    }
    // With everything read, the latency is how long ago, by the sink's clock, the frame after
    // the last one read was played.
    pa_usec_t latency = 0;
    int negative = 0;
    // Without a latency the samples stay but get no mark; the next mark still counts them, since
    // its end is the running total.
    if (pa_stream_get_latency(stream, &latency, &negative) == 0) {
        // The server gives microseconds and a separate sign: 5000 becomes 5,000,000 ns and puts
        // the mark 5 ms before arrival, while a negative one puts it after.
        const double ns = double(latency) * 1000 * (negative ? -1 : 1);
        recorder.m_latencies.push_back(ns);
        recorder.m_blocks.push_back({std::int64_t(recorder.m_samples.size()), arrival - std::int64_t(ns)});
    }
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    // The thread's clock already holds its total, so the value is replaced, not added to.
    recorder.m_cpuSeconds = double(cpu.tv_sec) + double(cpu.tv_nsec) / 1e9;
}

bool OnsetRecorder::start(const char *clientName)
{
    // Room for ten minutes, 26,460,000 floats, so that the callback need not reallocate and copy a
    // long recording before then.
    m_samples.reserve(std::size_t(RecordRate) * 600);
    m_loop = pa_threaded_mainloop_new();
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), clientName);
    pa_context_set_state_callback(m_context, &OnsetRecorder::contextChanged, this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) return false;
    // Locked before the thread starts, so no state change can slip between the loop's check and
    // its wait, which releases the lock while it sleeps.
    pa_threaded_mainloop_lock(m_loop);
    pa_threaded_mainloop_start(m_loop);
    while (!m_failed && !(m_stream && pa_stream_get_state(m_stream) == PA_STREAM_READY)) {
        if (m_stream && pa_stream_get_state(m_stream) == PA_STREAM_FAILED) m_failed = true;
        if (!m_failed) pa_threaded_mainloop_wait(m_loop);
    }
    pa_threaded_mainloop_unlock(m_loop);
    return !m_failed;
}

bool OnsetRecorder::startOnGraphClock(const char *clientName)
{
    m_samples.reserve(std::size_t(RecordRate) * 600);
    pw_init(nullptr, nullptr);
    m_pwLoop = pw_thread_loop_new("tavix-bench-recorder", nullptr);
    m_pwContext = pw_context_new(pw_thread_loop_get_loop(m_pwLoop), nullptr, 0);
    if (!m_pwContext || pw_thread_loop_start(m_pwLoop) < 0) return false;
    pw_thread_loop_lock(m_pwLoop);
    m_pwCore = pw_context_connect(m_pwContext, nullptr, 0);
    if (!m_pwCore) {
        pw_thread_loop_unlock(m_pwLoop);
        return false;
    }
    // Long blocks, so that the program's stream, not the recorder, sets the graph's cycle.
    const std::string latency = std::to_string(m_blockFrames) + "/" + std::to_string(RecordRate);
    // With default blocks the latency reads 1764/44100, or 40 ms. Capturing the sink makes the
    // stream record what is played instead of a microphone or other source. The stream takes
    // ownership of the properties.
    pw_properties *props = pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Capture",
        PW_KEY_STREAM_CAPTURE_SINK, "true", PW_KEY_NODE_LATENCY, latency.c_str(), PW_KEY_APP_NAME, clientName, nullptr);
    // Static because the listener keeps a pointer to the table, which must outlive this call.
    static const pw_stream_events events = [] {
        pw_stream_events e{};
        e.version = PW_VERSION_STREAM_EVENTS;
        e.process = [](void *self) { static_cast<OnsetRecorder *>(self)->captured(); };
        return e;
    }();
    static spa_hook listener;
    m_pwStream = pw_stream_new(m_pwCore, "monitor", props);
    pw_stream_add_listener(m_pwStream, &listener, &events, this);
    std::uint8_t buffer[512];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
    spa_audio_info_raw info{};
    info.format = SPA_AUDIO_FORMAT_F32;
    info.rate = RecordRate;
    info.channels = 1;
    info.position[0] = SPA_AUDIO_CHANNEL_MONO;
    // One format is offered, mono floats at RecordRate, so captured can count each float as one
    // frame.
    const spa_pod *params[] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info)};
    const int connected = pw_stream_connect(m_pwStream, PW_DIRECTION_INPUT, PW_ID_ANY,
        pw_stream_flags(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS | PW_STREAM_FLAG_RT_PROCESS), params, 1);
    pw_thread_loop_unlock(m_pwLoop);
    // Success means only that the connection was requested; unlike start, this does not wait for
    // the stream to run.
    return connected >= 0;
}

// On PipeWire's real-time thread, once a cycle: the block's frames follow the cycle's start on
// the graph's clock (CLOCK_MONOTONIC), less the delay the stream reports.
void OnsetRecorder::captured()
{
    pw_buffer *buffer = pw_stream_dequeue_buffer(m_pwStream);
    if (!buffer) return;
    const spa_data &data = buffer->buffer->datas[0];
    pw_time time{};
    pw_stream_get_time_n(m_pwStream, &time, sizeof time);
    if (data.data && data.chunk->size > 0) {
        const auto *frames = static_cast<const float *>(SPA_PTROFF(data.data, data.chunk->offset, void));
        const std::size_t count = data.chunk->size / sizeof(float);
        // The delay counts ticks of the stream's rate: 441 ticks of 1/44100 s make 10,000,000 ns.
        // A zero denominator means no rate is known yet, and the delay counts as none.
        const double delayNs =
            time.rate.denom ? double(time.delay) * 1e9 * time.rate.num / time.rate.denom : 0;
        m_samples.insert(m_samples.end(), frames, frames + count);
        // The frame after the block sounds when the cycle after this one starts.
        const double endNs = double(time.now) - delayNs + double(count) * 1e9 / RecordRate;
        m_latencies.push_back(delayNs);
        m_blocks.push_back({std::int64_t(m_samples.size()), std::int64_t(endNs)});
    }
    // A dequeued buffer goes back even when it held nothing, or the stream would run out of them.
    pw_stream_queue_buffer(m_pwStream, buffer);
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    m_cpuSeconds = double(cpu.tv_sec) + double(cpu.tv_nsec) / 1e9;
}

void OnsetRecorder::stop()
{
    // The thread stops first so that no callback meets a destroyed object; then stream, core,
    // context and loop go, each before what it depends on. Null checks cover a start that failed
    // halfway, and clearing the loop pointer makes the destructor's later call do nothing.
    if (m_pwLoop) {
        pw_thread_loop_stop(m_pwLoop);
        if (m_pwStream) pw_stream_destroy(m_pwStream);
        if (m_pwCore) pw_core_disconnect(m_pwCore);
        if (m_pwContext) pw_context_destroy(m_pwContext);
        pw_thread_loop_destroy(m_pwLoop);
        m_pwLoop = nullptr;
        m_clock = fitSampleClock(m_blocks, 2000000000LL);
        return;
    }
    if (!m_loop) return;
    pa_threaded_mainloop_stop(m_loop);
    if (m_stream) pa_stream_unref(m_stream);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    pa_threaded_mainloop_free(m_loop);
    m_loop = nullptr;
    // The first two seconds are left out of the fit: a null sink renders ahead at first.
    m_clock = fitSampleClock(m_blocks, 2000000000LL);
}

double OnsetRecorder::recordedSeconds() const
{
    // Measured from the first mark to the last, so the first block's own length is not included.
    return m_blocks.size() < 2 ? 0 : double(m_blocks.back().atNs - m_blocks.front().atNs) / 1e9;
}

std::pair<double, double> OnsetRecorder::deviationMs() const
{
    if (!m_clock) return {NAN, NAN};
    std::vector<double> deviations;
    // Skips the same two seconds as the fit, so the early marks cannot pass for a poor clock.
    for (const Block &b : m_blocks)
        if (b.atNs >= m_blocks.front().atNs + 2000000000LL)
            deviations.push_back(std::fabs(double(b.atNs) - m_clock->timeOfFrameNs(double(b.end))) / 1e6);
    if (deviations.empty()) return {NAN, NAN};
    std::sort(deviations.begin(), deviations.end());
    // With an even count this is the upper of the two middle values: of four, the third smallest.
    return {deviations[deviations.size() / 2], deviations.back()};
}

double OnsetRecorder::latencyMs() const
{
    if (m_latencies.empty()) return NAN;
    // Sorts a copy, which leaves the stored latencies in recording order.
    std::vector<double> sorted = m_latencies;
    std::sort(sorted.begin(), sorted.end());
    return sorted[sorted.size() / 2] / 1e6;
}

double OnsetRecorder::onsetNsAfter(std::int64_t from, int withinMs, float &before, std::optional<float> threshold) const
{
    before = 0;
    if (!m_clock) return -1;
    // Rounded up, so the search never begins at a frame before the given moment. A moment outside
    // the recording gives -1, with the peak left at 0.
    const auto first = std::int64_t(std::ceil(frameAtNs(double(from))));
    if (first < 0 || first >= std::int64_t(m_samples.size())) return -1;
    for (std::int64_t n = std::max<std::int64_t>(0, first - RecordRate / 200); n < first; ++n)
        before = std::max(before, std::fabs(m_samples[std::size_t(n)]));
    // A peak of 0.05 over the previous 220 frames asks for 0.07; a given threshold ignores the
    // peak, which is still reported.
    const float level = threshold ? *threshold : before + 0.02f;
    const std::int64_t last =
        std::min<std::int64_t>(first + std::int64_t(withinMs) * RecordRate / 1000, std::int64_t(m_samples.size()));
    for (std::int64_t n = first; n < last; ++n) {
        if (std::fabs(m_samples[std::size_t(n)]) >= level) return timeOfFrameNs(double(n));
    }
    return -1;
}

// Callers must have checked m_clock, which is read on both paths.
double OnsetRecorder::timeOfFrameNs(double frame) const
{
    if (!m_placeByNextBlock) return m_clock->timeOfFrameNs(frame);
    // Finds the first block ending at or after the frame and counts back from its mark. With ends
    // at 1764 and 3528, frame 2000 takes the second and lies 1528 frames, about 34.6 ms at 44100 a
    // second, before its time. The ends only grow, as the search requires. Frames past the last
    // mark fall back to the fitted clock.
    const auto next = std::lower_bound(m_blocks.begin(), m_blocks.end(), frame,
        [](const Block &block, double f) { return double(block.end) < f; });
    if (next == m_blocks.end()) return m_clock->timeOfFrameNs(frame);
    return double(next->atNs) - (double(next->end) - frame) * 1e9 / m_clock->framesPerSecond;
}

// The inverse of timeOfFrameNs, searching by time: 10 ms before a mark that ends at 3528 is frame
// 3087 at 44100 a second.
double OnsetRecorder::frameAtNs(double ns) const
{
    if (!m_placeByNextBlock) return m_clock->frameAtNs(ns);
    const auto next = std::lower_bound(
        m_blocks.begin(), m_blocks.end(), ns, [](const Block &block, double t) { return double(block.atNs) < t; });
    if (next == m_blocks.end()) return m_clock->frameAtNs(ns);
    return double(next->end) - (double(next->atNs) - ns) * m_clock->framesPerSecond / 1e9;
}

int OnsetRecorder::dropouts() const
{
    int count = 0;
    const std::size_t n = m_samples.size();
    const std::size_t near = RecordRate / 200;
    auto loud = [&](std::size_t a, std::size_t b) {
        for (std::size_t k = a; k < b; ++k)
            if (std::fabs(m_samples[k]) > 0.001f) return true;
        return false;
    };
    for (std::size_t i = 0; i < n;) {
        if (m_samples[i] != 0.0f) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < n && m_samples[j] == 0.0f) ++j;
        // The bounds on i and j come before the calls to loud, keeping its 220-frame windows
        // inside the recording; runs too near either end are therefore not counted. A run of 40
        // zeros amid sound counts once, one of 31 not at all.
        if (j - i >= 32 && i > near && j + near < n && loud(i - near, i) && loud(j, j + near)) ++count;
        // Jumps past the whole run, so that its tail is not counted again.
        i = j;
    }
    return count;
}

} // namespace bench
