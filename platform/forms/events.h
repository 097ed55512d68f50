// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QPointF>

#include <cmath>
#include <cstddef>
#include <cstdint>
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
    // Activate: the control pressed. (What a key stands for is the form's to say, when the key
    // is served.)
    const Control *target = nullptr;
    // Key: where the key lies, whatever the layout: the XKB keycode (the evdev code + 8, as
    // both X11 and Wayland give it). 0: the window system did not say.
    int scanCode = 0;

    static FormEvent press(QPointF p, int button, int shift = 0) { return {Kind::Press, p, button, shift}; }
    static FormEvent release(QPointF p, int button, int shift = 0) { return {Kind::Release, p, button, shift}; }
    static FormEvent close() { return {Kind::Close, {}, 0, 0}; }
    static FormEvent keyDown(int key, int shift, int scanCode = 0)
    {
        return {Kind::Key, {}, 0, shift, key, nullptr, scanCode};
    }
    static FormEvent activate(const Control &c) { return {Kind::Activate, {}, 0, 0, 0, &c}; }

    // The window pixel the pointer was on.
    QPoint pixel() const { return {static_cast<int>(std::floor(pos.x())), static_cast<int>(std::floor(pos.y()))}; }
};

// The form engine's queue of input. The host and the window add events at the back; the engine
// takes them from the front, in order, but for a close request, which it takes from wherever it
// waits. Each event has a serial number that stays its own while it waits, so that the engine
// may keep what it learnt about an event without walking the queue again; the queue counts what
// the close rule and a move ask of it for the same reason.
class EventQueue {
public:
    using Serial = std::uint64_t;

    void push_back(const FormEvent &e)
    {
        count(e, true);
        m_events.push_back(e);
    }
    bool empty() const { return m_events.empty(); }
    std::size_t size() const { return m_events.size(); }
    const FormEvent &front() const { return m_events.front(); }
    const FormEvent &operator[](std::size_t i) const { return m_events[i]; }
    void clear()
    {
        m_front += m_events.size();
        m_events.clear();
        m_closes = m_leftReleases = 0;
        ++m_renumberings;
    }

    // Whether a close of the form (the window manager's close, a terminating signal, the
    // window's destruction) waits in the queue.
    bool holdsClose() const { return m_closes != 0; }
    // Whether the release of a left button waits in the queue.
    bool holdsLeftRelease() const { return m_leftReleases != 0; }

    // The engine's side.
    FormEvent takeFront();
    FormEvent takeAt(std::size_t i); // the events after it, and the next one queued, take new serials
    void pushFront(const FormEvent &e); // the next to be served
    Serial serialAt(std::size_t i) const { return m_front + i; }
    std::size_t indexOf(Serial s) const { return static_cast<std::size_t>(s - m_front); }
    Serial frontSerial() const { return m_front; }
    Serial endSerial() const { return m_front + m_events.size(); } // the next event's serial
    // Counts the times serial numbers were given anew (clear, or an event taken but from the front).
    std::uint64_t renumberings() const { return m_renumberings; }

private:
    void count(const FormEvent &e, bool added);

    std::deque<FormEvent> m_events;
    Serial m_front = Serial{1} << 62; // room below for events pushed at the front
    std::size_t m_closes = 0;
    std::size_t m_leftReleases = 0;
    std::uint64_t m_renumberings = 0;
};

inline bool holdsClose(const EventQueue &events) { return events.holdsClose(); }

} // namespace forms
