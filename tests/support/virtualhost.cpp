// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/virtualhost.h"

bool VirtualHost::due(std::uint32_t tick) const { return static_cast<std::int32_t>(now - tick) >= 0; }

void VirtualHost::deliverInput()
{
    while (!script.empty() && due(nextTick())) {
        auto make = std::move(script.begin()->second);
        script.erase(script.begin());
        events.push_back(make());
    }
}

void VirtualHost::sleepUntil(std::uint32_t start, std::uint32_t offset, bool untilInput)
{
    ++sleeps;
    if (platform::ticksBetween(start, now) >= offset) return;
    if (untilInput && !events.empty()) return;
    const std::uint32_t end = start + offset;
    if (untilInput && !script.empty()) {
        const std::uint32_t next = nextTick();
        // Input scripted before the end wakes the sleep at its own tick.
        if (static_cast<std::int32_t>(end - next) > 0) {
            if (!due(next)) now = next;
            deliverInput();
            return;
        }
    }
    now = end;
}

bool VirtualHost::waitForInput()
{
    ++sleeps;
    if (events.empty() && !script.empty()) {
        const std::uint32_t next = nextTick();
        if (!due(next)) now = next;
        deliverInput();
    }
    return !events.empty();
}
