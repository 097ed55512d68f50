// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>

#include <algorithm>
#include <deque>

namespace forms {

// Input as the window system hands it to the form engine, in window pixels.
struct FormEvent {
    enum class Kind { Press, Release, Close };
    Kind kind = Kind::Press;
    QPointF pos;
    int button = 0; // one of MouseButton
    int shift = 0; // ShiftMask bits

    static FormEvent press(QPointF p, int button, int shift = 0) { return {Kind::Press, p, button, shift}; }
    static FormEvent release(QPointF p, int button, int shift = 0) { return {Kind::Release, p, button, shift}; }
    static FormEvent close() { return {Kind::Close, {}, 0, 0}; }
};

using EventQueue = std::deque<FormEvent>;

// Whether a close of the form (the window manager's close, a terminating signal, the window's
// destruction) waits in the queue.
inline bool holdsClose(const EventQueue &events)
{
    return std::any_of(
        events.begin(), events.end(), [](const FormEvent &e) { return e.kind == FormEvent::Kind::Close; });
}

} // namespace forms
