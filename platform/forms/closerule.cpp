// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/closerule.h"

#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace forms {
namespace {

// A key that presses the focused control stands for whatever has the focus once the keys
// before it are served: it waits its turn.
const Control *standsFor(const FormEvent &e, Form &form)
{
    if (e.kind == FormEvent::Kind::Key) return form.keyActsOnFocus(e) ? nullptr : form.keyTarget(e);
    if (e.kind == FormEvent::Kind::Activate) return e.target;
    return nullptr;
}

// Serials are stored in rising order, so it is enough to pop from the front until one is still
// queued.
template<typename T, typename SerialOf>
void dropServed(std::deque<T> &found, EventQueue::Serial front, SerialOf of)
{
    while (!found.empty() && of(found.front()) < front) found.pop_front();
}

} // namespace

void CloseRule::follow(const EventQueue &queue, Form &form, int held, Serial keysDeadBefore)
{
    // Events served before they were looked at leave nothing to go on.
    if (!m_started || queue.renumberings() != m_renumberings || m_next < queue.frontSerial()) {
        m_started = true;
        m_renumberings = queue.renumberings();
        m_start = m_next = queue.frontSerial();
        m_down = held;
        m_leftPress.reset();
        m_keys.clear();
        m_clicks.clear();
        m_stops.clear();
    }
    const Serial front = queue.frontSerial();
    dropServed(m_keys, front, [](Serial s) { return s; });
    // A click goes by its press: with press 5, release 7 and front 6 it is dropped, though its
    // release still waits.
    dropServed(m_clicks, front, [](const Click &c) { return c.press; });
    dropServed(m_stops, front, [](Serial s) { return s; });
    // A press served before its release came: the held control's own rule takes it from here.
    if (m_leftPress && *m_leftPress < front) m_leftPress.reset();
    // m_next survives between calls: with 12 next and the end at 15, only 12, 13 and 14 are looked
    // at.
    for (; m_next < queue.endSerial(); ++m_next) look(queue[queue.indexOf(m_next)], m_next, form, keysDeadBefore);
}

void CloseRule::look(const FormEvent &e, Serial serial, Form &form, Serial keysDeadBefore)
{
    ++m_examined;
    switch (e.kind) {
    case FormEvent::Kind::Release:
        m_down &= ~e.button;
        if (e.button != vbLeftButton) break;
        m_stops.push_back(serial);
        // The release is tested against the rectangle of the control that was pressed, not against
        // whatever control lies under the pointer now.
        if (m_leftPress && m_pressedOn->rect().contains(e.pixel())) m_clicks.push_back({*m_leftPress, serial});
        m_leftPress.reset();
        break;
    case FormEvent::Kind::Press:
        m_stops.push_back(serial);
        m_leftPress.reset(); // another press: that click is broken
        // m_down still excludes this press, so it must be updated only afterwards. With the right
        // button held it is 2: a left press opens no click and makes it 3.
        if (m_down == 0 && e.button == vbLeftButton) {
            const Control *target = form.controlAt(e.pixel());
            if (target && target->closesForm) {
                m_leftPress = serial;
                m_pressedOn = target;
            }
        }
        m_down |= e.button;
        break;
    case FormEvent::Kind::Key:
    case FormEvent::Kind::Activate:
        // Keys count only with no button held, and only from keysDeadBefore on.
        if (m_down == 0 && serial >= keysDeadBefore) {
            const Control *c = standsFor(e, form);
            if (c && c->closesForm) m_keys.push_back(serial);
        }
        break;
    case FormEvent::Kind::Close: break;
    }
}

std::optional<CloseRule::Serial> CloseRule::closingKey() const
{
    if (m_keys.empty()) return std::nullopt;
    return m_keys.front();
}

std::optional<CloseRule::Click> CloseRule::closingClick() const
{
    if (m_clicks.empty()) return std::nullopt;
    return m_clicks.front();
}

std::optional<CloseRule::Serial> CloseRule::firstPressOrLeftRelease(const EventQueue &queue) const
{
    // Only the release of a key's click is ever pushed at the front, after the rule started.
    for (Serial s = queue.frontSerial(); s < m_start && s < queue.endSerial(); ++s) {
        // Events pushed at the front after the start have serials below m_start and never reach
        // look(), so they are checked here. They precede everything in m_stops, so a match here
        // wins.
        const FormEvent &e = queue[queue.indexOf(s)];
        if (e.kind == FormEvent::Kind::Press || (e.kind == FormEvent::Kind::Release && e.button == vbLeftButton))
            return s;
    }
    if (m_stops.empty()) return std::nullopt;
    return m_stops.front();
}

} // namespace forms
