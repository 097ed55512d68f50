// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/form.h"

#include "platform/forms/colorref.h"
#include "platform/forms/display.h"
#include "platform/forms/engine.h"

#include <algorithm>

namespace forms {

// Keeps a form's controls, outline, back picture and focus, and passes drawing and accessibility
// requests to the attached display. Without a display those requests do nothing, though an outline
// is still stored. The pointer finds controls through the front-to-back list, while the focus
// moves through the separate list that describe() fills.
Form::Form(int width, int height) : ScaleWidth(width), ScaleHeight(height) { }

Form::~Form() = default;

Control *Form::controlAt(QPoint p) const
{
    if (p.x() < 0 || p.y() < 0 || p.x() >= ScaleWidth || p.y() >= ScaleHeight) return nullptr;
    // Until an outline is set, the whole rectangle takes the pointer.
    if (m_shape && !m_shape->contains(p)) return nullptr;
    for (Control *c : m_zOrder) {
        if (c->Visible && c->rect().contains(p)) return c;
    }
    return nullptr;
}

std::uint32_t Form::GetPixel(int x, int y) const
{
    // The drawing surface is the window; the back picture may reach beyond it.
    if (x < 0 || y < 0 || x >= ScaleWidth || y >= ScaleHeight || !Picture.valid(x, y)) return CLR_INVALID;
    return colorRefOf(Picture.pixel(x, y));
}

void Form::setOutline(const QRegion &outline)
{
    m_shape = outline;
    if (m_display) m_display->applyRegion(outline);
}

void Form::invalidate(const QRect &area)
{
    if (m_display) m_display->invalidate(area);
}

void Form::repaintNow(const QRect &area)
{
    if (m_display) m_display->repaintNow(area);
}

void Form::describe(Control &control, AccessibleInfo info)
{
    control.Accessible = std::move(info);
    m_described.push_back(&control);
}

void Form::accessibleChanged(const Control &control, AccessibleChange what)
{
    if (!m_display) return;
    m_display->accessibleChanged(control, what);
    if (what != AccessibleChange::Name) return;
    for (const Control *c : m_described) {
        // A control may show another's value as its own name, so a new name here is also reported
        // as a new value there.
        if (c->Accessible.ValueShownBy == &control) m_display->accessibleChanged(*c, AccessibleChange::Value);
    }
}

void Form::setFocus(const Control &control)
{
    if (!takesFocus(control.Accessible)) return;
    for (Control *c : m_described) {
        // The list supplies the non-const pointer that m_focus needs.
        if (c == &control) m_focus = c;
    }
    accessibleChanged(control, AccessibleChange::Focus);
}

void Form::moveFocus(int step)
{
    std::vector<Control *> order;
    for (Control *c : m_described) {
        if (takesFocus(c->Accessible) && c->Visible) order.push_back(c);
    }
    if (order.empty()) return;
    const auto at = std::find(order.begin(), order.end(), m_focus);
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    // A focused control that is now hidden is not in the list and counts as none. With three
    // controls, step 1 from index 2 gives 3 % 3 = 0; step -1 from index 0 gives -1, which the next
    // line turns into 2.
    std::ptrdiff_t i = at == order.end() ? (step > 0 ? 0 : n - 1) : (at - order.begin() + step) % n;
    if (i < 0) i += n;
    setFocus(*order[static_cast<std::size_t>(i)]);
}

void Form::moveWithPointer()
{
    if (m_display) m_display->moveWithPointer();
    if (!Engine::running()) return;
    // Called first so that the search for a close request runs with the move's button already
    // accounted for.
    Engine::current().moveEnded();
    // A close request ends the move early; it is served before anything else goes on.
    Engine::current().serveCloseRequest();
}

} // namespace forms
