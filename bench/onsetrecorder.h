// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/sampleclock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;
struct pw_thread_loop;
struct pw_context;
struct pw_core;
struct pw_stream;

namespace bench {

constexpr int RecordRate = 44100;

std::int64_t monotonicNs();

// Records the default source (the null sink's monitor, as the bench scripts set it) in blocks
// of a chosen size and finds the onsets of notes in it on the monotonic clock. Its blocks are
// larger than the sound stream's requests (40 ms unless told), so that the program's own
// stream, not the recorder, sets the pace of the sink.
//
// When a frame sounds is the sink's business, not the moment its block reaches the recorder: a
// null sink renders ahead by up to its latency and its monitor holds back what may still be
// rewritten, both by amounts that change with the streams it serves. So each block is placed by
// the server's own account of the recording's latency (signed: a monitor runs ahead of the sink
// it monitors), which says when the block's last frame is played by the sink, and the
// frames are put on the clock fitted over the whole recording.
class OnsetRecorder {
public:
    explicit OnsetRecorder(int blockFrames = RecordRate / 25) : m_blockFrames(blockFrames) { }
    ~OnsetRecorder();
    OnsetRecorder(const OnsetRecorder &) = delete;
    OnsetRecorder &operator=(const OnsetRecorder &) = delete;

    bool start(const char *clientName);
    // Records the default sink's monitor through PipeWire's own stream instead, each block
    // stamped with the graph's time of the cycle that captured it: the frames are placed on the
    // graph's clock, not by the PulseAudio service's latency reports (which scatter by
    // milliseconds).
    bool startOnGraphClock(const char *clientName);
    // Ends the recording and fits its clock; the queries below read the whole recording.
    void stop();

    int blockFrames() const { return m_blockFrames; } // as asked for
    // What one read brought on average: the server hands over what the sink rendered.
    double framesPerRead() const { return m_blocks.empty() ? 0 : double(m_samples.size()) / double(m_blocks.size()); }
    double blockMs() const { return m_blockFrames * 1000.0 / RecordRate; }
    // The recording thread's own CPU, in seconds, and the time it recorded.
    double cpuSeconds() const { return m_cpuSeconds; }
    double recordedSeconds() const;
    const std::optional<SampleClock> &clock() const { return m_clock; }
    // How far the blocks' times (arrival less the server's latency) lie from the fitted clock
    // (ms): median and worst of the absolute deviations.
    std::pair<double, double> deviationMs() const;
    // The recording's latency as the server gave it (ms; negative: ahead of the sink): median.
    double latencyMs() const;

    // The moment (ns) of the first frame at or after `from` that rises 0.02 (-34 dBFS) above the
    // peak of the 5 ms before `from` (what earlier notes still sound), searched for `withinMs`;
    // -1 when none. `before` gets that peak: over a loud tail the rise is found late, so only
    // notes over a quiet one time the output well. `threshold` replaces the rise when given.
    double onsetNsAfter(std::int64_t from, int withinMs, float &before, std::optional<float> threshold = {}) const;
    // Places frames by the block that holds them instead of the clock fitted over the whole
    // recording. A sink in long cycles rewinds more than its monitor can take back, so the
    // recording gains frames at each rewind and no one line fits it; within a block the server's
    // latency still places the frames.
    void placeByNextBlock() { m_placeByNextBlock = true; }
    // Runs of at least 32 exact zeros with sound (above -60 dBFS) within 5 ms on both sides.
    int dropouts() const;

private:
    double timeOfFrameNs(double frame) const;
    double frameAtNs(double ns) const;
    static void contextChanged(pa_context *context, void *self);
    static void readable(pa_stream *stream, std::size_t bytes, void *self);
    void captured();

    int m_blockFrames;
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    pw_thread_loop *m_pwLoop = nullptr;
    pw_context *m_pwContext = nullptr;
    pw_core *m_pwCore = nullptr;
    pw_stream *m_pwStream = nullptr;
    bool m_failed = false;
    bool m_placeByNextBlock = false;
    double m_cpuSeconds = 0;
    std::vector<float> m_samples;
    std::vector<Block> m_blocks; // placed on the sink's time, as the server reports it
    std::vector<double> m_latencies; // ns
    std::optional<SampleClock> m_clock;
};

} // namespace bench
