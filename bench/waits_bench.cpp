// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How exactly the game's waits end on the real clock, and what they cost, with the real
// synthesizer playing: every PlayNote and Delay of a game-like timeline is timed against its
// ideal end (the first tick more than its duration after its start).
#include "platform/forms/display.h"
#include "platform/forms/engine.h"
#include "platform/forms/form.h"
#include "platform/midi/midiout.h"
#include "platform/midi/outputchoice.h"
#include "platform/window/qthost.h"
#include "sound/modmidi.h"

#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

struct NoDisplay final : forms::Display {
    void show(forms::Form &) override { }
    void hide() override { }
    void applyRegion(const QRegion &) override { }
    void invalidate(const QRect &) override { }
    void repaintNow(const QRect &) override { }
    void moveWithPointer() override { }
};

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double nowSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
}

// Microseconds into the current millisecond of the monotonic clock.
double intoTickUs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (ts.tv_nsec % 1'000'000) / 1e3;
}

struct Stats {
    std::vector<long> lateTicks;
    std::vector<double> intoTick;
    void add(std::uint32_t start, std::int32_t duration, std::uint32_t end, double us)
    {
        lateTicks.push_back(static_cast<long>(end - start) - (duration + 1));
        intoTick.push_back(us);
    }
    void print(const char *name)
    {
        std::sort(lateTicks.begin(), lateTicks.end());
        std::sort(intoTick.begin(), intoTick.end());
        std::printf("%-9s %4zu waits  ticks past the ideal end: median %ld, worst %ld (%ld early)  "
                    "us into the end tick: median %.0f, worst %.0f\n",
            name, lateTicks.size(), lateTicks[lateTicks.size() / 2], lateTicks.back(),
            static_cast<long>(std::count_if(lateTicks.begin(), lateTicks.end(), [](long t) { return t < 0; })),
            intoTick[intoTick.size() / 2], intoTick.back());
    }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    forms::EventQueue events;
    window::QtHost host(events);
    platform::setHost(&host);
    NoDisplay display;
    forms::Form form(10, 10);
    forms::Engine engine(events, host, display);
    engine.Load(form);
    midi::setDefaultOutput(midi::openSynthDevice);
    try {
        modMidi::OpenMidi();
    } catch (const forms::ProgramEnd &) {
        return 1;
    }

    // Idle: nothing sounds, the program sleeps.
    std::this_thread::sleep_for(std::chrono::seconds(5)); // the sound stream closes after 2 s of silence
    double cpu = cpuSeconds(), wall = nowSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(5));
    const double idle = (cpuSeconds() - cpu) / (nowSeconds() - wall);

    // Playing: 200 ms notes with 200 ms pauses, as in the computer's turn, then shows' 150s.
    Stats notes, delays;
    cpu = cpuSeconds();
    wall = nowSeconds();
    const int keys[] = {36, 40, 43, 48, 26};
    for (int i = 0; i < 150; ++i) {
        const std::int32_t d = i % 3 == 0 ? 150 : 200;
        std::uint32_t start = GetTickCount();
        modMidi::PlayNote(keys[i % 5], 1, 127, d);
        std::uint32_t end = GetTickCount();
        notes.add(start, d, end, intoTickUs());
        start = GetTickCount();
        modMidi::Delay(200);
        end = GetTickCount();
        delays.add(start, 200, end, intoTickUs());
    }
    const double playing = (cpuSeconds() - cpu) / (nowSeconds() - wall);
    modMidi::CloseMidi();

    notes.print("PlayNote");
    delays.print("Delay");
    std::printf("CPU: idle %.2f %% of a core, playing %.2f %% of a core\n", idle * 100, playing * 100);
    return 0;
}
