// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/events.h"

#include <cstdint>
#include <deque>
#include <optional>

namespace forms {

class Control;
class Form;

// Finds the close requests that wait in the form engine's queue, other than a close itself: a
// whole left click (press and release inside, no other press between) on a control that closes
// the form, pressed where no button is held, or a key (or assistive technology's press) for
// such a control where no button is held; "where" counts the buttons held before the queue's
// front and what the queue presses and releases before the event.
//
// It looks at each queued event once, as it is added, and keeps what it found by serial number:
// as the engine serves the front, each press holding its button and each release freeing it,
// the buttons held before every later event stay as they were counted, so nothing need be
// looked at again. Whatever serves events otherwise (a close taken from the middle, buttons
// freed by a move) makes it start over with the engine's buttons of the moment. A press is hit
// tested when it is looked at: the controls that close a form do not move.
class CloseRule {
public:
    using Serial = EventQueue::Serial;
    struct Click {
        Serial press;
        Serial release;
    };

    // Looks at what was queued since the last call. `held`: the buttons down before the front,
    // taken when it starts over; keys queued before `keysDeadBefore` do nothing.
    void follow(const EventQueue &queue, Form &form, int held, Serial keysDeadBefore);
    // The next follow() looks at the whole queue again.
    void startOver() { m_started = false; }

    // What the last follow() found, first in the queue first.
    std::optional<Serial> closingKey() const;
    std::optional<Click> closingClick() const;
    // The first queued press or left release: a held control's left click ends there.
    std::optional<Serial> firstPressOrLeftRelease(const EventQueue &queue) const;

    std::uint64_t examined() const { return m_examined; } // events looked at, ever

private:
    void look(const FormEvent &e, Serial serial, Form &form, Serial keysDeadBefore);

    bool m_started = false;
    std::uint64_t m_renumberings = 0;
    Serial m_start = 0; // where it started: events pushed at the front since lie before
    Serial m_next = 0; // the first event not looked at yet
    int m_down = 0; // the buttons held after the events looked at
    std::optional<Serial> m_leftPress; // a left press on a closing control, its click still open
    const Control *m_pressedOn = nullptr;
    std::deque<Serial> m_keys;
    std::deque<Click> m_clicks;
    std::deque<Serial> m_stops; // presses and left releases
    std::uint64_t m_examined = 0;
};

} // namespace forms
