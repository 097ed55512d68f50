// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// What the game's waits need of the machine: the millisecond tick counter and a way to sleep
// that gives the processor back. The real host is the Qt window system over the monotonic
// clock; the tests use a virtual clock with scripted input.
class Host {
public:
    virtual ~Host() = default;

    // Milliseconds from an arbitrary origin; wraps at 2^32.
    virtual std::uint32_t tickCount() = 0;

    // Hands every input the display has sent so far to the form engine's queue. Never blocks.
    virtual void deliverInput() = 0;

    // Sleeps until tickCount() - start >= offset (modulo 2^32) or until `wakeWhen` holds,
    // handing the display's input to the form engine's queue meanwhile. `wakeWhen` is tested
    // at once and after every delivery; the sleep returns at once if either already holds.
    virtual void sleepUntil(std::uint32_t start, std::uint32_t offset, const std::function<bool()> &wakeWhen) = 0;

    // Sleeps until the form engine's queue holds an event. False when no input will ever
    // come again (a test's script has run out).
    virtual bool waitForInput() = 0;
};

// The host the program runs on; set once at start-up (or by a test) before any wait.
Host &host();
void setHost(Host *host);

// Milliseconds elapsed from reading `from` to reading `to`, right across every wrap.
constexpr std::uint32_t ticksBetween(std::uint32_t from, std::uint32_t to) { return to - from; }

} // namespace platform

// The system's millisecond tick counter.
std::uint32_t GetTickCount();
