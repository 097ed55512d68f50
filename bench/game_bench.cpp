// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays one whole game against the running program, as a player would: Start, the intro, eight
// turns at level 1 repeated with XTest presses on the pads, and the win tune. Meanwhile it
// records the default source (the null sink's monitor) and reads the program's message trace
// (TAVIX_MIDI_TRACE). Prints the process's CPU split by thread and its wake-ups (context
// switches) per second during the game and while idle, press to note-on, note-on to sound, and
// dropouts (runs of exact zeros inside sound). run-game-bench.sh sets everything up.
//
//   game_bench PID BOARD_X BOARD_Y TRACE_FILE LABEL [SERVER_PID]
//
// With SERVER_PID (the sound server), its CPU during the game is printed too.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
constexpr int rate = 44100;

std::int64_t nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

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

// ---- The monitor, with the moment each chunk arrived ----

class Recorder {
public:
    bool start()
    {
        const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, rate, 1};
        pa_buffer_attr attr{};
        attr.maxlength = std::uint32_t(-1);
        attr.fragsize = 64 * sizeof(float);
        int error = 0;
        m_pulse = pa_simple_new(
            nullptr, "tavix-game-bench", PA_STREAM_RECORD, nullptr, "monitor", &spec, nullptr, &attr, &error);
        if (!m_pulse) return false;
        m_samples.reserve(std::size_t(rate) * 600);
        m_thread = std::thread([this] { run(); });
        return true;
    }
    void stop()
    {
        m_stop = true;
        m_thread.join();
        pa_simple_free(m_pulse);
    }

    // The moment (ns) of the first sample at or after `from` that rises 0.02 (-34 dBFS) above
    // the peak of the 5 ms before `from` (what earlier notes still sound), searched for
    // `withinMs`; -1 when none. `before` gets that peak: over a loud tail the rise is found
    // late, so only notes over a quiet one time the output well.
    double onsetNsAfter(std::int64_t from, int withinMs, float &before)
    {
        before = 0;
        std::lock_guard guard(m_lock);
        // Sample n was taken at origin + n / rate; the chunk that came soonest after its last
        // sample gives the origin nearest the truth. Only chunks near `from`, against drift.
        double origin = INFINITY;
        for (const auto &chunk : m_chunks) {
            if (std::llabs(chunk.arrival - from) > 2000000000LL) continue;
            origin = std::min(origin, double(chunk.arrival) - double(chunk.end) * 1e9 / rate);
        }
        if (!std::isfinite(origin)) return -1;
        const auto first = std::int64_t(std::ceil((double(from) - origin) * rate / 1e9));
        if (first < 0 || first >= std::int64_t(m_samples.size())) return -1;
        for (std::int64_t n = std::max<std::int64_t>(0, first - rate / 200); n < first; ++n)
            before = std::max(before, std::fabs(m_samples[std::size_t(n)]));
        const float threshold = before + 0.02f;
        const std::int64_t last =
            std::min<std::int64_t>(first + std::int64_t(withinMs) * rate / 1000, m_samples.size());
        for (std::int64_t n = first; n < last; ++n) {
            if (std::fabs(m_samples[std::size_t(n)]) >= threshold) return origin + double(n) * 1e9 / rate;
        }
        return -1;
    }

    // Runs of at least 32 exact zeros with sound (above -60 dBFS) within 5 ms on both sides.
    int dropouts()
    {
        std::lock_guard guard(m_lock);
        int count = 0;
        const std::size_t n = m_samples.size();
        const std::size_t near = rate / 200;
        for (std::size_t i = 0; i < n;) {
            if (m_samples[i] != 0.0f) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < n && m_samples[j] == 0.0f) ++j;
            if (j - i >= 32 && i > near && j + near < n) {
                auto loud = [&](std::size_t a, std::size_t b) {
                    for (std::size_t k = a; k < b; ++k)
                        if (std::fabs(m_samples[k]) > 0.001f) return true;
                    return false;
                };
                if (loud(i - near, i) && loud(j, j + near)) ++count;
            }
            i = j;
        }
        return count;
    }

private:
    struct Chunk {
        std::int64_t end;
        std::int64_t arrival;
    };
    void run()
    {
        float buffer[64];
        while (!m_stop) {
            if (pa_simple_read(m_pulse, buffer, sizeof buffer, nullptr) < 0) break;
            const std::int64_t arrival = nowNs();
            std::lock_guard guard(m_lock);
            m_samples.insert(m_samples.end(), buffer, buffer + 64);
            m_chunks.push_back({std::int64_t(m_samples.size()), arrival});
        }
    }

    pa_simple *m_pulse = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_lock;
    std::vector<float> m_samples;
    std::vector<Chunk> m_chunks;
};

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

double processCpu(int pid)
{
    std::ifstream statFile("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), {});
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::vector<std::string> values;
    for (std::string field; fields >> field;) values.push_back(field);
    return values.size() > 12 ? (std::stod(values[11]) + std::stod(values[12])) / double(sysconf(_SC_CLK_TCK)) : 0;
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
    if (argc != 6 && argc != 7) {
        std::fprintf(stderr, "usage: game_bench PID BOARD_X BOARD_Y TRACE_FILE LABEL [SERVER_PID]\n");
        return 2;
    }
    const int pid = std::atoi(argv[1]);
    const int boardX = std::atoi(argv[2]), boardY = std::atoi(argv[3]);
    Trace trace(argv[4]);
    const char *label = argv[5];
    const int server = argc == 7 ? std::atoi(argv[6]) : 0;

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "game_bench: no display\n");
        return 2;
    }
    Recorder recorder;
    if (!recorder.start()) {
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

    std::this_thread::sleep_for(1s);
    const auto before = threadTimes(pid);
    const double cpuBefore = processCpu(pid);
    const double serverBefore = server ? processCpu(server) : 0;
    const std::int64_t start = nowNs();
    bool ok = press(207, 183, -1); // Start
    // The intro ends with the all-pads note.
    std::size_t from = 0;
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
    }
    // The win tune: 13 notes.
    ok = ok && trace.waitFor(from, 13, [](const Message &m) { return m.noteOff(); });
    const std::int64_t end = nowNs();
    const auto after = threadTimes(pid);
    const double cpuAfter = processCpu(pid);
    const double serverAfter = server ? processCpu(server) : 0;
    if (!ok) std::printf("%s: THE GAME DID NOT GO AS PLAYED (turns heard: %zu notes)\n", label, sequence.size());

    // Idle: once the stream has stopped for silence (the last release, 2 s of silence, the
    // queue played out).
    std::this_thread::sleep_for(5s);
    const auto idleBefore = threadTimes(pid);
    const double idleCpuBefore = processCpu(pid);
    std::this_thread::sleep_for(10s);
    const auto idleAfter = threadTimes(pid);
    const double idleCpuAfter = processCpu(pid);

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
    recorder.stop();

    const double seconds = double(end - start) / 1e9;
    report(label, "whole game", before, after, seconds, cpuAfter - cpuBefore);
    if (server)
        std::printf("%s: the sound server during the game: %.2f %% of a core\n", label,
            (serverAfter - serverBefore) / seconds * 100);
    report(label, "idle", idleBefore, idleAfter, 10.0, idleCpuAfter - idleCpuBefore);
    std::printf("%s: press to note-on: %.2f ms median, %.2f ms worst (%zu presses)\n", label, median(pressToNoteOn),
        worst(pressToNoteOn), pressToNoteOn.size());
    std::printf("%s: note-on to sound: %.1f ms median, %.1f ms worst (%zu notes, %d not found)\n", label,
        median(noteToSound), worst(noteToSound), noteToSound.size(), missed);
    std::printf("%s: note-on to sound over a quiet tail (below -26 dBFS): %.1f ms median, %.1f ms worst (%zu notes)\n",
        label, median(overQuiet), worst(overQuiet), overQuiet.size());
    std::printf("%s: dropouts in the recording: %d\n", label, dropouts);
    XCloseDisplay(display);
    return ok ? 0 : 1;
}
