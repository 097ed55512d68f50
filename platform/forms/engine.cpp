// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/engine.h"

#include "platform/forms/control.h"
#include "platform/forms/display.h"
#include "platform/forms/form.h"
#include "platform/host.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace forms {
namespace {

Engine *runningEngine = nullptr;

class DepthGuard {
public:
    DepthGuard(int &depth, int &deepest) : m_depth(depth) { deepest = std::max(deepest, ++depth); }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard &) = delete;
    DepthGuard &operator=(const DepthGuard &) = delete;

private:
    int &m_depth;
};

QPoint pixelOf(QPointF p) { return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))}; }

// The pointer's position relative to the control's top-left corner, in twips, as handlers get it.
QPointF twipsOf(QPointF p, const Control &c)
{
    return {(p.x() - c.Left) * TwipsPerPixelX, (p.y() - c.Top) * TwipsPerPixelY};
}

QPointF middleOf(const Control &c) { return QPointF(c.Left + c.Width / 2, c.Top + c.Height / 2); }

} // namespace

Engine::Engine(EventQueue &events, platform::Host &host, Display &display)
    : m_host(host), m_display(display), m_events(events)
{
    assert(!runningEngine && "one form engine per program");
    runningEngine = this;
}

Engine::~Engine() { runningEngine = nullptr; }

bool Engine::running() { return runningEngine != nullptr; }

Engine &Engine::current()
{
    assert(runningEngine && "no form engine running");
    return *runningEngine;
}

int Engine::run(std::unique_ptr<Form> startup)
{
    m_startupForm = std::move(startup);
    int status = 0;
    try {
        load(*m_startupForm);
        serve();
    } catch (const ProgramEnd &end) {
        status = end.status;
    }
    m_startupForm->attach(nullptr);
    m_form = nullptr;
    m_capture = nullptr;
    m_startupForm.reset();
    return status;
}

void Engine::load(Form &startup)
{
    m_form = &startup;
    m_form->attach(&m_display);
    m_form->Form_Load();
    m_display.show(*m_form);
}

void Engine::serve()
{
    while (m_host.waitForInput()) DoEvents();
}

void Engine::DoEvents()
{
    m_host.deliverInput();
    serveCloseRequest();
    if (!canDispatch()) return;
    while (!m_events.empty()) {
        const FormEvent e = m_events.front();
        m_events.pop_front();
        {
            DepthGuard guard(m_nesting, m_deepest);
            dispatch(e);
        }
        m_host.deliverInput();
        serveCloseRequest();
    }
}

bool Engine::closeRequested() const
{
    return m_form && !m_unloading && (holdsClose(m_events) || closingClick() || closingKey());
}

void Engine::serveCloseRequest()
{
    if (!m_form || m_unloading) return;
    const auto close = std::find_if(
        m_events.begin(), m_events.end(), [](const FormEvent &e) { return e.kind == FormEvent::Kind::Close; });
    if (close != m_events.end()) {
        m_events.erase(close);
        Unload(*m_form);
        return;
    }
    if (const std::optional<std::size_t> key = closingKey()) {
        const Control &c = *standsFor(m_events[*key]);
        m_events.erase(m_events.begin() + static_cast<std::ptrdiff_t>(*key));
        clickNow(FormEvent::press(middleOf(c), vbLeftButton), FormEvent::release(middleOf(c), vbLeftButton));
        return;
    }
    const std::optional<QueuedClick> click = closingClick();
    if (!click) return;
    const FormEvent release = m_events[click->release];
    m_events.erase(m_events.begin() + static_cast<std::ptrdiff_t>(click->release));
    if (!click->press) {
        DepthGuard guard(m_nesting, m_deepest);
        dispatch(release);
        return;
    }
    const FormEvent press = m_events[*click->press];
    m_events.erase(m_events.begin() + static_cast<std::ptrdiff_t>(*click->press));
    clickNow(press, release);
}

// Served as in its turn, when no button is held any more.
void Engine::clickNow(const FormEvent &press, const FormEvent &release)
{
    Control *const heldBy = m_capture;
    const int held = m_buttonsHeld;
    m_capture = nullptr;
    m_buttonsHeld = 0;
    {
        DepthGuard guard(m_nesting, m_deepest);
        dispatch(press);
        dispatch(release);
    }
    m_capture = heldBy;
    m_buttonsHeld = held;
}

const Control *Engine::standsFor(const FormEvent &e) const
{
    if (e.kind == FormEvent::Kind::Key) return m_form->keyTarget(e);
    if (e.kind == FormEvent::Kind::Activate) return e.target;
    return nullptr;
}

std::optional<std::size_t> Engine::firstServedFree(const std::function<bool(std::size_t)> &closes) const
{
    // Those held now, then as the queue presses and releases them; a press is served with
    // the buttons down before it.
    int down = m_capture ? m_buttonsHeld : 0;
    for (std::size_t i = 0; i < m_events.size(); ++i) {
        const FormEvent &e = m_events[i];
        if (e.kind == FormEvent::Kind::Release) down &= ~e.button;
        if (down == 0 && closes(i)) return i;
        if (e.kind == FormEvent::Kind::Press) down |= e.button;
    }
    return std::nullopt;
}

std::optional<std::size_t> Engine::closingKey() const
{
    if (!m_form) return std::nullopt;
    return firstServedFree([this](std::size_t i) {
        const Control *c = standsFor(m_events[i]);
        return c && c->closesForm;
    });
}

std::optional<Engine::QueuedClick> Engine::closingClick() const
{
    if (!m_form) return std::nullopt;
    // The capture is on such a control: its left release, when inside, clicks it.
    auto leftRelease = [this](std::size_t from) -> std::optional<std::size_t> {
        for (std::size_t j = from; j < m_events.size(); ++j) {
            if (m_events[j].kind == FormEvent::Kind::Press) return std::nullopt;
            if (m_events[j].kind == FormEvent::Kind::Release && m_events[j].button == vbLeftButton) return j;
        }
        return std::nullopt;
    };
    if (m_capture && m_capture->closesForm && (m_buttonsHeld & vbLeftButton)) {
        const auto j = leftRelease(0);
        if (j && m_capture->rect().contains(pixelOf(m_events[*j].pos))) return QueuedClick{std::nullopt, *j};
    }
    std::optional<std::size_t> release;
    const std::optional<std::size_t> press = firstServedFree([&](std::size_t i) {
        const FormEvent &e = m_events[i];
        if (e.kind != FormEvent::Kind::Press || e.button != vbLeftButton) return false;
        const Control *target = m_form->controlAt(pixelOf(e.pos));
        if (!target || !target->closesForm) return false;
        // Its click: the next left release, inside, with no other press before it.
        release = leftRelease(i + 1);
        return release && target->rect().contains(pixelOf(m_events[*release].pos));
    });
    if (!press) return std::nullopt;
    return QueuedClick{*press, *release};
}

void Engine::dispatch(const FormEvent &e)
{
    if (!m_form) return;
    switch (e.kind) {
    case FormEvent::Kind::Press: press(e); break;
    case FormEvent::Kind::Release: releaseButton(e); break;
    case FormEvent::Kind::Close: Unload(*m_form); break;
    case FormEvent::Kind::Key:
        if (const Control *c = m_form->keyTarget(e)) clickMiddle(*c);
        break;
    case FormEvent::Kind::Activate: clickMiddle(*e.target); break;
    }
}

void Engine::press(const FormEvent &e)
{
    // While a button is held, further presses go to the control that has the capture.
    Control *target = m_capture ? m_capture : m_form->controlAt(pixelOf(e.pos));
    if (!target) return;
    m_capture = target;
    m_buttonsHeld |= e.button;
    if (target->MouseDown) {
        const QPointF at = twipsOf(e.pos, *target);
        target->MouseDown(target->Index, e.button, e.shift, static_cast<float>(at.x()), static_cast<float>(at.y()));
    }
}

void Engine::releaseButton(const FormEvent &e)
{
    if (!m_capture || !(m_buttonsHeld & e.button)) return;
    Control *target = m_capture;
    m_buttonsHeld &= ~e.button;
    if (!m_buttonsHeld) m_capture = nullptr;
    const bool inside = target->rect().contains(pixelOf(e.pos));
    if (target->MouseUp) {
        const QPointF at = twipsOf(e.pos, *target);
        target->MouseUp(target->Index, e.button, e.shift, static_cast<float>(at.x()), static_cast<float>(at.y()));
    }
    // A click is a left press and release on the same control.
    if (e.button == vbLeftButton && inside && target->Click) target->Click(target->Index);
}

// The press now and its release next in the queue, so that whatever the press runs (a pad's
// note serving the queue) meets the release first, as it would a quick click. While a mouse
// button is held its control owns every press, so a key then does nothing.
void Engine::clickMiddle(const Control &c)
{
    if (m_capture) return;
    if (c.Accessible.Role != AccessibleRole::None) m_form->accessibleChanged(c, AccessibleChange::Focus);
    m_events.push_front(FormEvent::release(middleOf(c), vbLeftButton));
    press(FormEvent::press(middleOf(c), vbLeftButton));
}

void Engine::Unload(Form &f)
{
    if (m_unloading) return;
    m_unloading = true;
    int cancel = 0;
    f.Form_Unload(cancel);
    if (cancel) {
        m_unloading = false;
        return;
    }
    m_display.hide();
    throw ProgramEnd{0};
}

void Engine::ReleaseCapture()
{
    m_capture = nullptr;
    m_buttonsHeld = 0;
}

void End(int status) { throw ProgramEnd{status}; }

} // namespace forms
