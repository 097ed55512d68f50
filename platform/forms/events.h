// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>

#include <algorithm>
#include <deque>

namespace forms {

class Control;

// Input as the window system hands it to the form engine, in window pixels.
struct FormEvent {
    // Key: a key went down (not a repeat). Activate: assistive technology pressed `target`.
    // Both act as a left click in the middle of the control they stand for.
    enum class Kind { Press, Release, Close, Key, Activate };
    Kind kind = Kind::Press;
    QPointF pos;
    int button = 0; // one of MouseButton
    int shift = 0; // ShiftMask bits
    int key = 0; // a Qt::Key: what the key means on the keyboard's layout
    // Activate: the control pressed. Key: the control that had the keyboard focus, if any.
    const Control *target = nullptr;
    // Key: where the key lies, whatever the layout: the XKB keycode (the evdev code + 8, as
    // both X11 and Wayland give it). 0: the window system did not say.
    int scanCode = 0;

    static FormEvent press(QPointF p, int button, int shift = 0) { return {Kind::Press, p, button, shift}; }
    static FormEvent release(QPointF p, int button, int shift = 0) { return {Kind::Release, p, button, shift}; }
    static FormEvent close() { return {Kind::Close, {}, 0, 0}; }
    static FormEvent keyDown(int key, int shift, int scanCode = 0, const Control *focused = nullptr)
    {
        return {Kind::Key, {}, 0, shift, key, focused, scanCode};
    }
    static FormEvent activate(const Control &c) { return {Kind::Activate, {}, 0, 0, 0, &c}; }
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
