// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the real MIDI output on a real sound server: open time, resident memory, CPU while
// idle and while playing, note-on to first audible sample (recorded from the default source,
// which run-synth-bench.sh points at the null sink's monitor), destructor time and time from the
// destructor to the end of the process. Prints a table.
//
//   synth_bench                  the whole measurement
//   synth_bench --no-audio-probe open once and report how it fails (run without a sound server)
//   synth_bench --exit-probe sounding|idle
//                                open, close with a note sounding or after the stream went
//                                idle, print the destructor's start and end (CLOCK_MONOTONIC ns)
//                                and return from main; the parent times the process's end
//   synth_bench --quiet-spells SERVER_PID[,PID...] SECONDS...
//                                the sound server's CPU with no client and with the output idle,
//                                then the first note after each quiet spell of SECONDS, and a
//                                note a second after it, recorded without setting the sink's pace

#include "bench/onsetrecorder.h"
#include "bench/processcpu.h"
#include "platform/midi/outputchoice.h"
#include "platform/synth/synthengine.h"
#include "platform/synth/synthesizer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int pad[] = {36, 40, 43, 48};

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

std::int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double residentMb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

std::uint32_t noteOn(int note) { return 127u << 16 | unsigned(note) << 8 | 0x90u; }

std::uint32_t noteOff(int note) { return unsigned(note) << 8 | 0x80u; }

double median(std::vector<double> values)
{
    if (values.empty()) return NAN;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : 0.5 * (values[mid - 1] + values[mid]);
}

double worst(const std::vector<double> &values)
{
    return values.empty() ? NAN : *std::max_element(values.begin(), values.end());
}

// What kept the synthesizer from opening, in the bench's own few words.
std::string cause(const midi::DeviceFailure &failure)
{
    const midi::SynthFailure &synth = failure.synth;
    if (synth.soundFont) return "the soundfont " + synth.soundFont->path + " " + synth.soundFont->detail;
    std::string outputs = "no output opened:";
    for (const auto &output : synth.outputs) outputs += " " + output.device + " " + output.detail + ";";
    return outputs;
}

std::unique_ptr<midi::Synthesizer> openOrDie(double *openMs = nullptr)
{
    midi::DeviceFailure failure;
    failure.kind = midi::DeviceFailure::Kind::Synth;
    const auto start = Clock::now();
    auto device = midi::Synthesizer::open({}, failure.synth);
    if (openMs) *openMs = msBetween(start, Clock::now());
    if (!device) {
        std::fprintf(stderr, "synth_bench: cannot open the MIDI output: %s\n", cause(failure).c_str());
        std::exit(2);
    }
    return device;
}

// Waits until the stream closed its device for idleness; returns the seconds it took.
double waitForIdle(const midi::Synthesizer &device)
{
    const auto start = Clock::now();
    while (device.isPlaying() && Clock::now() - start < 20s) std::this_thread::sleep_for(10ms);
    return msBetween(start, Clock::now()) / 1000;
}

void play(midi::Synthesizer &device, int note, std::chrono::milliseconds length)
{
    device.shortMessage(noteOn(note));
    std::this_thread::sleep_for(length);
    device.shortMessage(noteOff(note));
}

// ---- Probes run as child processes ----

int noAudioProbe()
{
    midi::DeviceFailure failure;
    const auto start = Clock::now();
    auto device = midi::openSynthDevice(failure);
    const double ms = msBetween(start, Clock::now());
    if (device)
        std::printf("opened (this machine has another way to play sound) in %.1f ms\n", ms);
    else
        std::printf("fails in %.1f ms: %s\n", ms, cause(failure).c_str());
    std::fflush(stdout);
    return 0;
}

int exitProbe(bool sounding)
{
    auto device = openOrDie();
    if (sounding) {
        device->shortMessage(noteOn(36));
        std::this_thread::sleep_for(300ms);
    } else {
        play(*device, 36, 200ms);
        waitForIdle(*device);
    }
    const std::int64_t start = monotonicNs();
    device.reset();
    const std::int64_t end = monotonicNs();
    std::printf("%lld %lld\n", static_cast<long long>(start), static_cast<long long>(end));
    std::fflush(stdout);
    return 0;
}

struct ExitTiming {
    double destructorMs = NAN;
    double exitMs = NAN;
    bool clean = false;
};

ExitTiming timeExit(const char *self, const char *mode)
{
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char probe[] = "--exit-probe";
    std::string modeText = mode;
    char *argv[] = {const_cast<char *>(self), probe, modeText.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return {};
    }
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(got));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const std::int64_t ended = monotonicNs();
    long long start = 0, end = 0;
    ExitTiming timing;
    if (std::sscanf(text.c_str(), "%lld %lld", &start, &end) == 2) {
        timing.destructorMs = double(end - start) / 1e6;
        timing.exitMs = double(ended - start) / 1e6;
    }
    timing.clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return timing;
}

// ---- The first note after a quiet spell ----

// The servers' share of one core (%) over `length`.
double serverShare(const std::vector<int> &pids, std::chrono::seconds length)
{
    const double before = bench::processesCpuSeconds(pids);
    const auto start = Clock::now();
    std::this_thread::sleep_for(length);
    return (bench::processesCpuSeconds(pids) - before) / (msBetween(start, Clock::now()) / 1000) * 100;
}

// What a player hears after the board has been quiet: the sink's cycle while idle decides how
// far ahead it has rendered when the note comes. So the recorder here asks for 2 s blocks, the
// null sink's longest, and sets no pace of its own; each frame is placed by the server's latency
// for the block that holds it. The server's idle CPU is taken with no recorder at all.
int quietSpells(const std::vector<int> &servers, const std::vector<int> &spells)
{
    constexpr auto IdleLength = 30s;
    std::printf("%-46s %8.4f %% of one core (%lld s)\n", "sound server, no client", serverShare(servers, IdleLength),
        static_cast<long long>(IdleLength.count()));
    auto device = openOrDie();
    play(*device, 36, 200ms);
    waitForIdle(*device);
    // Long enough for an output that takes a further step once idle (closing its stream) to have
    // taken it.
    std::this_thread::sleep_for(5s);
    std::printf("%-46s %8.4f %% of one core (%lld s)\n", "sound server, output idle", serverShare(servers, IdleLength),
        static_cast<long long>(IdleLength.count()));

    bench::OnsetRecorder recorder(bench::RecordRate * 2);
    recorder.placeByNextBlock();
    if (!recorder.start("tavix-synth-bench")) {
        std::fprintf(stderr, "synth_bench: cannot record the default source\n");
        return 2;
    }
    std::this_thread::sleep_for(3s); // the fit leaves out the first two
    struct Note {
        int spell;
        Clock::time_point first, second;
    };
    std::vector<Note> notes;
    for (std::size_t i = 0; i < spells.size(); ++i) {
        std::this_thread::sleep_for(std::chrono::seconds(spells[i]));
        Note note{spells[i], Clock::now(), {}};
        play(*device, pad[i % 4], 200ms);
        std::this_thread::sleep_for(1000ms);
        note.second = Clock::now();
        play(*device, pad[(i + 1) % 4], 200ms);
        notes.push_back(note);
    }
    std::this_thread::sleep_for(3s);
    recorder.stop();
    const auto latencyMs = [&](Clock::time_point at) {
        const std::int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
        float before = 0;
        const double onset = recorder.onsetNsAfter(ns, 2500, before, 0.02f);
        return onset < 0 ? NAN : (onset - double(ns)) / 1e6;
    };
    const auto [deviation, worstDeviation] = recorder.deviationMs();
    std::printf("%-46s %8.2f ms median off the fitted clock, %.2f ms worst; %.0f frames a read\n",
        "recorder (2 s blocks)", deviation, worstDeviation, recorder.framesPerRead());
    int missed = 0;
    for (const Note &note : notes) {
        const double first = latencyMs(note.first), second = latencyMs(note.second);
        missed += std::isnan(first) + std::isnan(second);
        std::printf("note-on -> sound after %2d s quiet %19.1f ms, the note a second later %.1f ms\n", note.spell,
            first, second);
    }
    return missed ? 1 : 0;
}

// ---- The whole measurement ----

int measure(const char *self)
{
    {
        auto probe = openOrDie();
        std::printf("Tavix synth bench: FluidSynth %s, played through %s\n", fluid_version_str(), probe->outputName());
    }
    std::printf("(stream stops after %d ms of silence)\n\n", int(midi::Synthesizer::Options{}.idleTime.count()));

    // Open time, first and then again; and how long closing the output takes.
    const double rssBefore = residentMb();
    std::vector<double> opens, releases;
    for (int i = 0; i < 5; ++i) {
        double ms = 0;
        auto device = openOrDie(&ms);
        opens.push_back(ms);
        play(*device, pad[i % 4], 200ms);
        const auto start = Clock::now();
        device.reset();
        releases.push_back(msBetween(start, Clock::now()));
    }

    auto device = openOrDie();
    play(*device, 36, 200ms);
    const double rssOpen = residentMb();

    // Idle: after the stream has closed for silence.
    const double idleAfter = waitForIdle(*device);
    std::this_thread::sleep_for(500ms);
    double cpu = cpuSeconds();
    auto start = Clock::now();
    std::this_thread::sleep_for(10s);
    const double idleCpu = (cpuSeconds() - cpu) / (msBetween(start, Clock::now()) / 1000);

    // Playing like the game: 200 ms notes with 200 ms gaps, 10 s.
    cpu = cpuSeconds();
    start = Clock::now();
    for (int i = 0; i < 25; ++i) {
        play(*device, pad[i % 4], 200ms);
        std::this_thread::sleep_for(200ms);
    }
    const double playCpu = (cpuSeconds() - cpu) / (msBetween(start, Clock::now()) / 1000);
    device.reset();

    // Latency, recorded from the monitor. Notes 1.2 s apart keep the stream open (the previous
    // tail has died away by then); the others each follow a closed, idle stream.
    bench::OnsetRecorder recorder;
    if (!recorder.start("tavix-synth-bench")) {
        std::fprintf(stderr, "synth_bench: cannot record the default source\n");
        return 2;
    }
    device = openOrDie();
    std::this_thread::sleep_for(2s);
    // Three kinds of note: with the stream open, after the stream closed for idleness, and the
    // moment the stream starts to close (its device still closing in the background).
    enum Kind { Open, AfterIdle, AtClose };
    const Kind order[] = {AfterIdle, Open, Open, AtClose, Open, AfterIdle, Open, Open, AtClose, Open, AfterIdle, Open,
        Open, AtClose, Open, AfterIdle, Open, Open, AfterIdle, Open};
    std::vector<Clock::time_point> notes[3];
    for (std::size_t i = 0; i < std::size(order); ++i) {
        if (order[i] == AfterIdle) {
            waitForIdle(*device);
            std::this_thread::sleep_for(500ms);
        } else if (order[i] == AtClose) {
            while (device->isPlaying()) std::this_thread::sleep_for(500us);
        } else {
            std::this_thread::sleep_for(1000ms);
        }
        notes[order[i]].push_back(Clock::now());
        play(*device, pad[i % 4], 200ms);
    }
    std::this_thread::sleep_for(500ms);
    recorder.stop(); // fits the recording's clock
    std::vector<double> latency[3];
    int missed = 0;
    for (int kind : {Open, AfterIdle, AtClose}) {
        for (const auto &at : notes[kind]) {
            // steady_clock is CLOCK_MONOTONIC, the recorder's clock.
            const std::int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
            float before = 0;
            const double onset = recorder.onsetNsAfter(ns, 500, before, 0.02f);
            if (onset < 0)
                ++missed;
            else
                latency[kind].push_back((onset - double(ns)) / 1e6);
        }
    }

    // Destructor in this process, then the whole end of a process, in children.
    play(*device, 36, 0ms);
    device->shortMessage(noteOn(40));
    std::this_thread::sleep_for(100ms);
    start = Clock::now();
    device.reset();
    const double destructorMs = msBetween(start, Clock::now());

    std::vector<double> exitDestructor, exitTotal;
    int unclean = 0;
    for (int i = 0; i < 6; ++i) {
        const ExitTiming timing = timeExit(self, i % 2 ? "idle" : "sounding");
        exitDestructor.push_back(timing.destructorMs);
        exitTotal.push_back(timing.exitMs);
        unclean += timing.clean ? 0 : 1;
    }

    std::printf("%-46s %8.1f ms first, %.1f ms median of %zu\n", "open", opens.front(), median(opens), opens.size());
    std::printf("%-46s %8.1f MB (%.1f MB before opening)\n", "resident memory (VmRSS), synth open", rssOpen, rssBefore);
    std::printf("%-46s %8.1f s\n", "stream closed for idleness after note-off", idleAfter);
    std::printf("%-46s %8.3f %% of one core\n", "CPU while idle (10 s, stream closed)", idleCpu * 100);
    std::printf("%-46s %8.2f %% of one core\n", "CPU while playing (200 ms notes, 200 ms gaps)", playCpu * 100);
    const char *kindName[] = {"note-on -> monitor, stream open", "note-on -> monitor, after idle close",
        "note-on -> monitor, as the stream closes"};
    for (int kind : {Open, AfterIdle, AtClose})
        std::printf("%-46s %8.1f ms median, %.1f ms worst (%zu notes)\n", kindName[kind], median(latency[kind]),
            worst(latency[kind]), latency[kind].size());
    if (missed) std::printf("%-46s %8d\n", "notes not found in the recording", missed);
    std::printf("%-46s %8.3f ms (a note sounding)\n", "destructor", destructorMs);
    std::printf("%-46s %8.3f ms median, %.3f ms worst\n", "destructor in a child (sounding, idle)",
        median(exitDestructor), worst(exitDestructor));
    std::printf("%-46s %8.1f ms median, %.1f ms worst%s\n", "destructor start -> process ended", median(exitTotal),
        worst(exitTotal), unclean ? " (SOME EXITS NOT CLEAN)" : ", all exit 0");
    std::printf("%-46s %8.1f ms median, %.1f ms worst\n", "device close after a note", median(releases),
        worst(releases));
    std::fflush(stdout);
    return missed || unclean ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--no-audio-probe") == 0) return noAudioProbe();
    if (argc >= 3 && std::strcmp(argv[1], "--exit-probe") == 0) return exitProbe(std::strcmp(argv[2], "sounding") == 0);
    if (argc >= 4 && std::strcmp(argv[1], "--quiet-spells") == 0) {
        std::vector<int> servers, spells;
        for (const char *p = argv[2]; *p;) {
            char *end = nullptr;
            servers.push_back(int(std::strtol(p, &end, 10)));
            p = *end ? end + 1 : end;
        }
        for (int i = 3; i < argc; ++i) spells.push_back(std::atoi(argv[i]));
        return quietSpells(servers, spells);
    }
    return measure(argv[0]);
}
