// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/events.h"

#include "platform/forms/control.h"

#include <cassert>

namespace forms {

void EventQueue::count(const FormEvent &e, bool added)
{
    std::size_t *n = nullptr;
    if (e.kind == FormEvent::Kind::Close) n = &m_closes;
    if (e.kind == FormEvent::Kind::Release && e.button == vbLeftButton) n = &m_leftReleases;
    if (!n) return;
    if (added)
        ++*n;
    else
        --*n;
}

FormEvent EventQueue::takeFront()
{
    assert(!m_events.empty());
    const FormEvent e = m_events.front();
    m_events.pop_front();
    ++m_front;
    count(e, false);
    return e;
}

FormEvent EventQueue::takeAt(std::size_t i)
{
    if (i == 0) return takeFront();
    const FormEvent e = m_events[i];
    // The events after it move up, and the next event queued takes the last serial: either way
    // a serial number no longer stands for the event it stood for.
    ++m_renumberings;
    m_events.erase(m_events.begin() + static_cast<std::ptrdiff_t>(i));
    count(e, false);
    return e;
}

void EventQueue::pushFront(const FormEvent &e)
{
    count(e, true);
    m_events.push_front(e);
    --m_front;
}

} // namespace forms
