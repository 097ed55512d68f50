// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/events.h"
#include "platform/host.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

// A host on a virtual clock: time moves only while the program sleeps, and jumps straight to
// the end of the sleep or to the next scripted input, whichever comes first. A whole game runs
// in a few milliseconds, and every tick is exact.
class VirtualHost final : public platform::Host {
public:
    explicit VirtualHost(forms::EventQueue &events, std::uint32_t start = 1000)
        : m_events(events), m_origin(start), m_now(start)
    { }

    // The input arrives at `tick`: it reaches the queue at the first delivery from then on.
    void at(std::uint32_t tick, const forms::FormEvent &e)
    {
        at(tick, [e] { return e; });
    }
    // The event is made when it arrives, so it may depend on what the program has done by then.
    void at(std::uint32_t tick, std::function<forms::FormEvent()> make)
    {
        m_script.emplace(tick - m_origin, [make = std::move(make)] { return std::optional(make()); });
    }
    // What the window system does at `tick` (such as sending the window a key), which queues
    // what it queues itself.
    void atDo(std::uint32_t tick, std::function<void()> action)
    {
        m_script.emplace(tick - m_origin, [action = std::move(action)] {
            action();
            return std::optional<forms::FormEvent>();
        });
    }
    bool scriptDone() const { return m_script.empty(); }

    // How long a handler keeps the processor: the next readings come that much later.
    void spend(std::uint32_t ms) { m_now += ms; }

    std::uint32_t tickCount() override { return m_now; }
    std::uint32_t time() const { return m_now; }
    void deliverInput() override;
    void sleepUntil(std::uint32_t start, std::uint32_t offset, const std::function<bool()> &wakeWhen) override;
    bool waitForInput() override;

    int sleeps = 0; // how often the program gave the processor back

private:
    bool due(std::uint32_t tick) const;
    std::uint32_t nextTick() const { return m_origin + m_script.begin()->first; }

    forms::EventQueue &m_events;
    const std::uint32_t m_origin;
    std::uint32_t m_now;
    // Ordered by ticks after the origin, so that a script may cross the counter's wrap.
    std::multimap<std::uint32_t, std::function<std::optional<forms::FormEvent>()>> m_script;
};
