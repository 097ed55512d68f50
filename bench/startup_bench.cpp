// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program again and again and times, from the exec, its first painted frame: the
// moment the red pad's face shows on the screen where the board appears (the middle of the
// screen), read from the X server every millisecond. Prints for each start that time, the CPU
// the program had used by then (all its threads, from its CPU clock), and its resident memory
// a second and a half later; then the medians. run-startup-bench.sh sets up the
// X server and the sound server.
//
//   startup_bench RUNS TAVIX [OTHER_TAVIX]
//
// With two programs they take turns, so that a noisy machine weighs on both alike.

#include "bench/processcpu.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char **environ;

namespace {

using namespace std::chrono_literals;

std::int64_t nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double residentMb(int pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
    return 0;
}

// Whether the 12 x 12 screen pixels from x, y show something neither the desktop's colour nor
// black (a window mapped but not yet painted): the red face's chequer.
bool painted(Display *display, int x, int y, unsigned long desktop)
{
    XImage *image = XGetImage(display, DefaultRootWindow(display), x, y, 12, 12, AllPlanes, ZPixmap);
    if (!image) return false;
    bool seen = false;
    for (int row = 0; row < 12 && !seen; ++row)
        for (int column = 0; column < 12 && !seen; ++column) {
            const unsigned long pixel = XGetPixel(image, column, row) & 0xFFFFFF;
            seen = pixel != desktop && pixel != 0;
        }
    XDestroyImage(image);
    return seen;
}

unsigned long pixelAt(Display *display, int x, int y)
{
    XImage *image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

struct Start {
    double paintedMs = -1;
    double cpu = 0;
    double residentMb = 0;
};

Start startOnce(Display *display, const char *program)
{
    const int x = (DisplayWidth(display, 0) - 369) / 2 + 94, y = (DisplayHeight(display, 0) - 368) / 2 + 94;
    const unsigned long desktop = pixelAt(display, x, y);
    Start result;
    char *argv[] = {const_cast<char *>(program), nullptr};
    pid_t pid = 0;
    const std::int64_t exec = nowNs();
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) return result;
    while (nowNs() - exec < 20'000'000'000LL) {
        if (painted(display, x, y, desktop)) {
            result.paintedMs = double(nowNs() - exec) / 1e6;
            result.cpu = bench::processCpuSeconds(pid);
            break;
        }
        std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(1500ms);
    result.residentMb = residentMb(pid);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    std::this_thread::sleep_for(500ms); // the window gone, the desktop shows again
    return result;
}

double median(std::vector<double> values)
{
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: startup_bench RUNS TAVIX [OTHER_TAVIX]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_bench: no display\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::vector<const char *> programs(argv + 2, argv + argc);
    std::vector<std::vector<Start>> starts(programs.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const Start s = startOnce(display, programs[p]);
            starts[p].push_back(s);
            std::printf("%s run %d: first painted frame %.0f ms after exec, %.3f s of CPU by then, VmRSS %.1f MB\n",
                programs[p], run + 1, s.paintedMs, s.cpu, s.residentMb);
        }
    }
    int status = 0;
    for (std::size_t p = 0; p < programs.size(); ++p) {
        std::vector<double> painted, cpu, resident;
        for (const Start &s : starts[p]) {
            if (s.paintedMs < 0) status = 1;
            painted.push_back(s.paintedMs);
            cpu.push_back(s.cpu);
            resident.push_back(s.residentMb);
        }
        std::printf("%s: median of %d: first painted frame %.0f ms (%.0f-%.0f), CPU by then %.3f s, VmRSS %.1f MB\n",
            programs[p], runs, median(painted), *std::min_element(painted.begin(), painted.end()),
            *std::max_element(painted.begin(), painted.end()), median(cpu), median(resident));
    }
    XCloseDisplay(display);
    return status;
}
