// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays one whole game against the running program, as a player would: Start, the intro, eight
// turns at level 1 repeated with XTest presses on the pads, and the win tune. Meanwhile it
// records the default source (the null sink's monitor) and reads the program's message trace
// (TAVIX_MIDI_TRACE). Prints the process's CPU split by thread and its wake-ups (context
// switches) per second during the game and while idle, press to note-on, note-on to sound, and
// dropouts (runs of exact zeros inside sound). run-game-bench.sh sets everything up.
//
//   game_bench PID BOARD_X BOARD_Y TRACE_FILE LABEL [SERVER_PIDS [X_SERVER_PID [BASELINE]]]
//   game_bench --baseline SECONDS SERVER_PIDS
//
// SERVER_PIDS are the sound server's processes, comma-separated (PipeWire has three); their CPU
// during the game is printed, less BASELINE: what they spend on this bench's own recording
// alone, in % of a core, as the second form measures it with no program running. With the X
// server too, the machine's total for the game is printed as one row. The recording is in
// blocks of 40 ms, longer than the program's stream asks for, so that the program's stream, not
// the recorder, sets the pace of the sink; its own CPU is printed.

#include "bench/onsetrecorder.h"
#include "bench/processcpu.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

std::int64_t nowNs() { return bench::monotonicNs(); }

double median(std::vector<double> values)
{
    if (values.empty()) return NAN;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double worst(const std::vector<double> &values)
{
    return values.empty() ? NAN : *std::max_element(values.begin(), values.end());
}

// ---- The program's threads ----

struct ThreadTimes {
    std::string name;
    double cpu = 0; // seconds
    long switches = 0;
};

std::map<int, ThreadTimes> threadTimes(int pid)
{
    std::map<int, ThreadTimes> result;
    const std::string base = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = opendir(base.c_str());
    if (!dir) return result;
    const double tick = double(sysconf(_SC_CLK_TCK));
    while (dirent *entry = readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        const int tid = std::atoi(entry->d_name);
        std::ifstream statFile(base + "/" + entry->d_name + "/stat");
        std::string stat((std::istreambuf_iterator<char>(statFile)), {});
        const auto open = stat.find('('), close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        ThreadTimes times;
        times.name = stat.substr(open + 1, close - open - 1);
        std::istringstream fields(stat.substr(close + 2));
        std::string field;
        std::vector<std::string> values;
        while (fields >> field) values.push_back(field);
        if (values.size() < 13) continue;
        times.cpu = (std::stod(values[11]) + std::stod(values[12])) / tick;
        std::ifstream status(base + "/" + entry->d_name + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                times.switches += std::atol(line.substr(line.find(':') + 1).c_str());
        }
        result[tid] = times;
    }
    closedir(dir);
    return result;
}

std::vector<int> pidList(const char *text)
{
    std::vector<int> pids;
    std::istringstream list(text);
    for (std::string pid; std::getline(list, pid, ',');)
        if (!pid.empty()) pids.push_back(std::atoi(pid.c_str()));
    return pids;
}

// The program's resident memory now, from /proc/PID/status: "VmRSS 96.6 MB (anon …, file …)".
// A /proc file of "Key: value kB" lines, as kilobytes by key.
std::map<std::string, double> kilobytes(const std::string &path)
{
    std::ifstream file(path);
    std::map<std::string, double> kb;
    for (std::string line; std::getline(file, line);) {
        const auto colon = line.find(':');
        if (colon != std::string::npos) kb[line.substr(0, colon)] = std::atof(line.c_str() + colon + 1);
    }
    return kb;
}

std::string residentMemory(int pid)
{
    auto kb = kilobytes("/proc/" + std::to_string(pid) + "/status");
    // What is the program's own and written: the memory no other process shares or a file backs.
    auto rollup = kilobytes("/proc/" + std::to_string(pid) + "/smaps_rollup");
    char text[200];
    std::snprintf(text, sizeof text,
        "VmRSS %.1f MB (anonymous %.1f, files %.1f, shared memory %.1f), private dirty %.1f MB",
        kb["VmRSS"] / 1024, kb["RssAnon"] / 1024, kb["RssFile"] / 1024, kb["RssShmem"] / 1024,
        rollup["Private_Dirty"] / 1024);
    return text;
}

// The sinks' latency as the server reports it now ("Latency: N usec, configured M usec").
std::string sinkLatency()
{
    std::string result;
    if (FILE *pactl = popen("pactl list sinks 2>/dev/null", "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, pactl)) {
            std::string text(line);
            const auto at = text.find("Latency:");
            if (at == std::string::npos) continue;
            text = text.substr(at);
            while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
            result += (result.empty() ? "" : "; ") + text;
        }
        pclose(pactl);
    }
    return result.empty() ? "not reported" : result;
}

// The default source, on the graph's clock when the bench runs on PipeWire
// (TAVIX_BENCH_GRAPH_CLOCK set), else by the server's latency reports.
bool startRecorder(bench::OnsetRecorder &recorder)
{
    const char *graph = std::getenv("TAVIX_BENCH_GRAPH_CLOCK");
    return graph && *graph ? recorder.startOnGraphClock("tavix-game-bench") : recorder.start("tavix-game-bench");
}

// The recorder's own figures: its block, its CPU, the fitted clock and how late blocks came.
void reportRecorder(const char *label, const bench::OnsetRecorder &recorder)
{
    std::printf("%s: recorder: blocks of %d frames (%.1f ms) asked for, %.0f frames a read on average; its own "
                "thread %.3f %% of a core over %.1f s\n",
        label, recorder.blockFrames(), recorder.blockMs(), recorder.framesPerRead(),
        recorder.cpuSeconds() / recorder.recordedSeconds() * 100, recorder.recordedSeconds());
    if (const auto &clock = recorder.clock()) {
        const auto [deviation, worstDeviation] = recorder.deviationMs();
        std::printf("%s: recorder: the sink's clock %.1f frames a second (%+.0f ppm), fitted over %zu blocks; "
                    "blocks %.2f ms median, %.2f ms worst off the line; the server's latency of the recording "
                    "%.1f ms median\n",
            label, clock->framesPerSecond, clock->ppm(bench::RecordRate), clock->blocks, deviation, worstDeviation,
            recorder.latencyMs());
    } else {
        std::printf("%s: recorder: too short a recording to fit its clock\n", label);
    }
}

// The sound server's processes alone with this bench's recording, for SECONDS: the CPU to
// subtract from theirs during a game.
int baseline(int seconds, const std::vector<int> &servers)
{
    bench::OnsetRecorder recorder;
    if (!startRecorder(recorder)) {
        std::fprintf(stderr, "game_bench: cannot record the default source\n");
        return 2;
    }
    std::this_thread::sleep_for(3s); // the sink settles
    const double before = bench::processesCpuSeconds(servers);
    const std::int64_t start = nowNs();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double used = bench::processesCpuSeconds(servers) - before;
    const double elapsed = double(nowNs() - start) / 1e9;
    const std::string latency = sinkLatency();
    recorder.stop();
    reportRecorder("baseline", recorder);
    std::printf("baseline: sink with the recorder alone: %s\n", latency.c_str());
    std::printf(
        "baseline: the sound server with the bench's recording alone: %.3f %% of a core\n", used / elapsed * 100);
    return 0;
}

void report(const char *label, const char *what, const std::map<int, ThreadTimes> &before,
    const std::map<int, ThreadTimes> &after, double seconds, double processSeconds)
{
    // Threads by name (Qt's pool threads and others share names): CPU % of a core, wake-ups/s.
    std::map<std::string, std::pair<double, double>> byName;
    double switches = 0;
    for (const auto &[tid, times] : after) {
        const auto it = before.find(tid);
        const double cpu = times.cpu - (it == before.end() ? 0 : it->second.cpu);
        const double sw = double(times.switches - (it == before.end() ? 0 : it->second.switches));
        byName[times.name].first += cpu;
        byName[times.name].second += sw;
        switches += sw;
    }
    std::printf("%s: %s: %.2f %% of a core, %.1f wake-ups/s (%.1f s)\n", label, what, processSeconds / seconds * 100,
        switches / seconds, seconds);
    for (const auto &[name, values] : byName) {
        if (values.first <= 0 && values.second <= 0) continue;
        std::printf("%s:     %-16s %6.2f %%  %7.1f wake-ups/s\n", label, name.c_str(), values.first / seconds * 100,
            values.second / seconds);
    }
}

// ---- The trace ----

struct Message {
    std::int64_t ns;
    std::uint32_t value;
    bool noteOn() const { return (value & 0xF0) == 0x90 && (value & 0x7F0000) != 0; }
    bool noteOff() const { return (value & 0xF0) == 0x80 || ((value & 0xF0) == 0x90 && (value & 0x7F0000) == 0); }
    int key() const { return int((value >> 8) & 0x7F); }
};

class Trace {
public:
    explicit Trace(std::string path) : m_path(std::move(path)) { }
    // Everything in the file so far.
    const std::vector<Message> &read()
    {
        std::ifstream file(m_path);
        file.seekg(m_offset);
        for (std::string line; std::getline(file, line);) {
            if (file.eof()) break; // a line still being written
            long long ns = 0;
            unsigned value = 0;
            if (std::sscanf(line.c_str(), "%lld %x", &ns, &value) == 2) m_messages.push_back({ns, value});
            m_offset += std::streamoff(line.size() + 1);
        }
        return m_messages;
    }
    // Waits until the trace holds `count` messages that match; returns false after `timeout`.
    template<typename Match>
    bool waitFor(std::size_t from, int count, Match match, std::chrono::milliseconds timeout = 20s)
    {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            const auto &all = read();
            int seen = 0;
            for (std::size_t i = from; i < all.size(); ++i) seen += match(all[i]) ? 1 : 0;
            if (seen >= count) return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

private:
    std::string m_path;
    std::streamoff m_offset = 0;
    std::vector<Message> m_messages;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--baseline") == 0) return baseline(std::atoi(argv[2]), pidList(argv[3]));
    if (argc < 6 || argc > 9) {
        std::fprintf(stderr,
            "usage: game_bench PID BOARD_X BOARD_Y TRACE_FILE LABEL [SERVER_PIDS [X_SERVER_PID "
            "[BASELINE]]]\n       game_bench --baseline SECONDS SERVER_PIDS\n");
        return 2;
    }
    const int pid = std::atoi(argv[1]);
    const int boardX = std::atoi(argv[2]), boardY = std::atoi(argv[3]);
    Trace trace(argv[4]);
    const char *label = argv[5];
    const std::vector<int> servers = argc > 6 ? pidList(argv[6]) : std::vector<int>{};
    const int xServer = argc > 7 ? std::atoi(argv[7]) : 0;
    const double serverBaseline = argc > 8 ? std::atof(argv[8]) : 0;

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "game_bench: no display\n");
        return 2;
    }
    bench::OnsetRecorder recorder;
    if (!startRecorder(recorder)) {
        std::fprintf(stderr, "game_bench: cannot record the default source\n");
        return 2;
    }
    std::vector<double> pressToNoteOn;
    auto press = [&](int x, int y, int key) {
        XTestFakeMotionEvent(display, -1, boardX + x, boardY + y, 0);
        XFlush(display);
        std::this_thread::sleep_for(20ms);
        const std::size_t before = trace.read().size();
        const std::int64_t pressed = nowNs();
        XTestFakeButtonEvent(display, 1, True, 0);
        XFlush(display);
        std::this_thread::sleep_for(60ms);
        XTestFakeButtonEvent(display, 1, False, 0);
        XFlush(display);
        if (key < 0) return true;
        if (!trace.waitFor(before, 1, [&](const Message &m) { return m.noteOn() && m.key() == key; })) return false;
        for (std::size_t i = before; i < trace.read().size(); ++i) {
            if (trace.read()[i].noteOn()) {
                pressToNoteOn.push_back(double(trace.read()[i].ns - pressed) / 1e6);
                break;
            }
        }
        // The pad's note ends before the next press.
        return trace.waitFor(before, 1, [&](const Message &m) { return m.noteOff() && m.key() == key; });
    };
    const std::map<int, std::pair<int, int>> pads{
        {36, {100, 100}}, {43, {270, 100}}, {40, {100, 270}}, {48, {270, 270}}};

    std::this_thread::sleep_for(3s); // the sink settles with the recorder as its listener
    const auto before = threadTimes(pid);
    const double cpuBefore = bench::processCpuSeconds(pid);
    const double serverBefore = bench::processesCpuSeconds(servers);
    const double xBefore = xServer ? bench::processCpuSeconds(xServer) : 0;
    std::string latency;
    const std::int64_t start = nowNs();
    // Earlier games in the same program are in the trace already.
    std::size_t from = trace.read().size();
    bool ok = press(207, 183, -1); // Start
    // The intro ends with the all-pads note.
    ok = ok && trace.waitFor(from, 1, [](const Message &m) { return m.noteOff() && m.key() == 26; });
    from = trace.read().size();
    std::vector<int> sequence;
    for (int turn = 1; ok && turn <= 8; ++turn) {
        // The computer plays the sequence so far and one note more.
        ok = trace.waitFor(from, turn, [](const Message &m) { return m.noteOff(); });
        if (!ok) break;
        sequence.clear();
        for (std::size_t i = from; i < trace.read().size(); ++i)
            if (trace.read()[i].noteOn()) sequence.push_back(trace.read()[i].key());
        // The turn ends with a wait of 200 ms that serves no input.
        std::this_thread::sleep_for(300ms);
        for (int key : sequence) {
            const auto pad = pads.find(key);
            ok = ok && pad != pads.end() && press(pad->second.first, pad->second.second, key);
        }
        from = trace.read().size();
        if (turn == 4) latency = sinkLatency(); // the program's stream is open
    }
    // The win tune: 13 notes.
    ok = ok && trace.waitFor(from, 13, [](const Message &m) { return m.noteOff(); });
    const std::int64_t end = nowNs();
    const auto after = threadTimes(pid);
    const double cpuAfter = bench::processCpuSeconds(pid);
    const double serverAfter = bench::processesCpuSeconds(servers);
    const double xAfter = xServer ? bench::processCpuSeconds(xServer) : 0;
    if (!ok) std::printf("%s: THE GAME DID NOT GO AS PLAYED (turns heard: %zu notes)\n", label, sequence.size());

    // Idle: once the stream has stopped for silence (the last release, 2 s of silence, the
    // queue played out).
    std::this_thread::sleep_for(5s);
    const auto idleBefore = threadTimes(pid);
    const double idleCpuBefore = bench::processCpuSeconds(pid);
    std::this_thread::sleep_for(10s);
    const auto idleAfter = threadTimes(pid);
    const double idleCpuAfter = bench::processCpuSeconds(pid);
    recorder.stop(); // fits the recording's clock
    if (!recorder.clock()) ok = false;

    std::vector<double> noteToSound, overQuiet;
    struct Timed {
        double ms;
        int key;
        std::size_t number;
        double intoGame;
    };
    std::vector<Timed> quietNotes;
    int missed = 0;
    for (const Message &m : trace.read()) {
        if (!m.noteOn() || m.ns < start) continue;
        float tail = 0;
        const double onset = recorder.onsetNsAfter(m.ns, 200, tail);
        if (onset < 0) {
            ++missed;
        } else {
            noteToSound.push_back((onset - double(m.ns)) / 1e6);
            if (tail < 0.05f)
                quietNotes.push_back({noteToSound.back(), m.key(), noteToSound.size(), double(m.ns - start) / 1e6});
        }
    }
    for (const Timed &note : quietNotes) overQuiet.push_back(note.ms);
    // The notes well behind the others (the output's own latency differs by server).
    const double usual = median(overQuiet);
    for (const Timed &note : quietNotes) {
        if (note.ms > usual + 4)
            std::printf("%s: slow note over a quiet tail: %.1f ms, key %d, note-on number %zu, %.0f ms into the game\n",
                label, note.ms, note.key, note.number, note.intoGame);
    }
    const int dropouts = recorder.dropouts();

    const double seconds = double(end - start) / 1e9;
    report(label, "whole game", before, after, seconds, cpuAfter - cpuBefore);
    const double program = (cpuAfter - cpuBefore) / seconds * 100;
    const double server = (serverAfter - serverBefore) / seconds * 100 - serverBaseline;
    const double x = (xAfter - xBefore) / seconds * 100;
    if (!servers.empty())
        std::printf("%s: the sound server during the game (%zu processes, less %.3f %% for the bench's recording): "
                    "%.2f %% of a core\n",
            label, servers.size(), serverBaseline, server);
    std::printf("%s: sink during the game: %s\n", label, latency.c_str());
    if (!servers.empty() && xServer)
        std::printf("%s: machine per game: program %.2f + sound server %.2f + X server %.2f = %.2f %% of a core\n",
            label, program, server, x, program + server + x);
    reportRecorder(label, recorder);
    report(label, "idle", idleBefore, idleAfter, 10.0, idleCpuAfter - idleCpuBefore);
    std::printf("%s: press to note-on: %.2f ms median, %.2f ms worst (%zu presses)\n", label, median(pressToNoteOn),
        worst(pressToNoteOn), pressToNoteOn.size());
    std::printf("%s: note-on to sound: %.1f ms median, %.1f ms worst (%zu notes, %d not found)\n", label,
        median(noteToSound), worst(noteToSound), noteToSound.size(), missed);
    std::printf("%s: note-on to sound over a quiet tail (below -26 dBFS): %.1f ms median, %.1f ms worst (%zu notes)\n",
        label, median(overQuiet), worst(overQuiet), overQuiet.size());
    std::printf("%s: dropouts in the recording: %d\n", label, dropouts);
    std::printf("%s: memory after the game: %s\n", label, residentMemory(pid).c_str());
    XCloseDisplay(display);
    return ok ? 0 : 1;
}
