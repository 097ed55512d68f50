// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/virtualhost.h"

bool VirtualHost::due(std::uint32_t tick) const { return static_cast<std::int32_t>(m_now - tick) >= 0; }

void VirtualHost::deliverInput()
{
    while (!m_script.empty() && due(nextTick())) {
        auto make = std::move(m_script.begin()->second);
        m_script.erase(m_script.begin());
        if (const std::optional<forms::FormEvent> e = make()) m_events.push_back(*e);
    }
}

void VirtualHost::sleepUntil(std::uint32_t start, std::uint32_t offset, const std::function<bool()> &wakeWhen)
{
    ++sleeps;
    if (platform::ticksBetween(start, m_now) >= offset || wakeWhen()) return;
    const std::uint32_t end = start + offset;
    // Input scripted before the end reaches the queue at its own tick, as through the window
    // system, whether or not this sleep wakes for it.
    while (!m_script.empty() && static_cast<std::int32_t>(end - nextTick()) > 0) {
        if (!due(nextTick())) m_now = nextTick();
        deliverInput();
        if (wakeWhen()) return;
    }
    m_now = end;
}

bool VirtualHost::waitForInput()
{
    ++sleeps;
    if (m_events.empty() && !m_script.empty()) {
        const std::uint32_t next = nextTick();
        if (!due(next)) m_now = next;
        deliverInput();
    }
    return !m_events.empty();
}
