// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/engine.h"

#include <cstdint>

namespace forms {

// What the dispatcher's tests read and switch inside the form engine, none of it an option or a
// need of the program.
struct EngineSeams {
    // Close requests wait their turn as every other event does, as under a plain event pump, to
    // compare a run with one under the close rule.
    static void serveEverythingInTurn(Engine &engine) { engine.m_inTurn = true; }

    // The events served, and the queued events the close rule looked at: the dispatcher's cost.
    struct Work {
        std::uint64_t served = 0;
        std::uint64_t examined = 0;
    };
    static Work work(const Engine &engine)
    {
        return {engine.m_served, engine.m_rule.examined() + engine.m_closesSought};
    }

    // The deepest nesting of handlers reached so far.
    static int deepest(const Engine &engine) { return engine.m_deepest; }
};

} // namespace forms
