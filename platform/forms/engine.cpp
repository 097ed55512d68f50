// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/engine.h"

#include "platform/forms/control.h"
#include "platform/forms/display.h"
#include "platform/forms/form.h"
#include "platform/host.h"

#include <algorithm>
#include <cassert>

namespace forms {
namespace {

// Takes input events off the queue and turns them into the handler calls of one form and its
// controls. run() loads the form, then serve() calls DoEvents() for as long as input comes. A
// handler may call DoEvents() again, so the capture and the held buttons are settled before each
// mouse handler runs. A waiting close request is looked for before the queue is served and again
// after each event, and may overtake the rest. Ending the program throws ProgramEnd, which unwinds
// the nested handlers to run().
Engine *runningEngine = nullptr;

// Counts one level of dispatching for as long as it lives. The destructor lowers the count even
// when ProgramEnd unwinds through the handler.
class DepthGuard {
public:
    DepthGuard(int &depth, int &deepest) : m_depth(depth) { deepest = std::max(deepest, ++depth); }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard &) = delete;
    DepthGuard &operator=(const DepthGuard &) = delete;

private:
    int &m_depth;
};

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
        Load(*m_startupForm);
        serve();
    } catch (const ProgramEnd &end) {
        status = end.status;
    }
    // The display is detached and the raw pointers are dropped before the form is destroyed, so
    // repaint requests made during its destruction do nothing.
    m_startupForm->attach(nullptr);
    m_form = nullptr;
    m_capture = nullptr;
    m_startupForm.reset();
    return status;
}

void Engine::Load(Form &startup)
{
    m_form = &startup;
    // Attached before Form_Load runs, so that an outline or a repaint the handler asks for reaches
    // the display.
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
    // Close requests are served above this check, so they get through even at the nesting bound.
    if (!canDispatch()) return;
    while (!m_events.empty()) {
        // The serial is read before the event is taken, because taking it moves the front on to
        // the next one.
        const Serial serial = m_events.frontSerial();
        const FormEvent e = m_events.takeFront();
        ++m_served;
        {
            DepthGuard guard(m_nesting, m_deepest);
            dispatch(e, serial);
        }
        m_host.deliverInput();
        serveCloseRequest();
    }
}

bool Engine::closeRequested()
{
    if (!closeRuleApplies()) return false;
    if (m_events.holdsClose()) return true;
    m_rule.follow(m_events, *m_form, m_buttonsHeld, m_keysDeadBefore);
    return m_rule.closingKey() || heldCloserRelease() || m_rule.closingClick();
}

void Engine::serveCloseRequest()
{
    if (!closeRuleApplies()) return;
    if (m_events.holdsClose()) {
        // The search needs no bound: holdsClose() has just said that a close is in the queue.
        std::size_t i = 0;
        while (m_events[i].kind != FormEvent::Kind::Close) ++i;
        m_closesSought += i + 1;
        // Taken off before Form_Unload runs, so a close that the form cancels is not served again.
        m_events.takeAt(i);
        Unload(*m_form);
        return;
    }
    m_rule.follow(m_events, *m_form, m_buttonsHeld, m_keysDeadBefore);
    if (const std::optional<Serial> key = m_rule.closingKey()) {
        // The control is looked up while the key is still queued; once it is taken, its serial may
        // stand for another event.
        const Control &c = *standsFor(m_events[m_events.indexOf(*key)]);
        m_events.takeAt(m_events.indexOf(*key));
        clickNow(FormEvent::press(middleOf(c), vbLeftButton), FormEvent::release(middleOf(c), vbLeftButton));
        return;
    }
    if (const std::optional<Serial> release = heldCloserRelease()) {
        const FormEvent e = m_events.takeAt(m_events.indexOf(*release));
        DepthGuard guard(m_nesting, m_deepest);
        dispatch(e, *release);
        return;
    }
    const std::optional<CloseRule::Click> click = m_rule.closingClick();
    if (!click) return;
    // The later event goes first so that the press keeps its serial. With the front at 10, a press
    // at 12 and a release at 15, taking index 5 leaves the press at index 2. Taking the press
    // first would move the release to index 4, while serial 15 still gives 5.
    const FormEvent release = m_events.takeAt(m_events.indexOf(click->release));
    const FormEvent press = m_events.takeAt(m_events.indexOf(click->press));
    clickNow(press, release);
}

std::optional<Engine::Serial> Engine::heldCloserRelease() const
{
    if (!m_capture || !m_capture->closesForm || !(m_captureButtons & vbLeftButton)) return std::nullopt;
    const std::optional<Serial> s = m_rule.firstPressOrLeftRelease(m_events);
    if (!s) return std::nullopt;
    const FormEvent &e = m_events[m_events.indexOf(*s)];
    // A further press waiting ahead of the release, or a release outside the control, means there
    // is no click to complete early.
    if (e.kind != FormEvent::Kind::Release || !m_capture->rect().contains(e.pixel())) return std::nullopt;
    return s;
}

void Engine::moveEnded()
{
    // A left release still in the queue will clear the button when it is dispatched.
    if (!(m_buttonsHeld & vbLeftButton) || m_events.holdsLeftRelease()) return;
    m_buttonsHeld &= ~vbLeftButton;
    // Marks the keys queued so far as dead. With three events waiting from serial 10 the end is
    // 13, so keys 10 to 12 do nothing and a key queued next, at 13, acts.
    m_keysDeadBefore = m_events.endSerial();
    m_rule.startOver();
}

// Served as in its turn, when no button is held any more.
void Engine::clickNow(const FormEvent &press, const FormEvent &release)
{
    Control *const heldBy = m_capture;
    const int captured = m_captureButtons, held = m_buttonsHeld;
    // With the capture set aside, press() finds its target under the pointer instead of sending
    // the click to the control that holds an earlier press.
    m_capture = nullptr;
    m_captureButtons = m_buttonsHeld = 0;
    {
        DepthGuard guard(m_nesting, m_deepest);
        dispatch(press, m_events.endSerial());
        dispatch(release, m_events.endSerial());
    }
    m_capture = heldBy;
    m_captureButtons = captured;
    m_buttonsHeld = held;
}

const Control *Engine::standsFor(const FormEvent &e) const
{
    if (e.kind == FormEvent::Kind::Key) return m_form->keyTarget(e);
    if (e.kind == FormEvent::Kind::Activate) return e.target;
    return nullptr;
}

void Engine::dispatch(const FormEvent &e, Serial serial)
{
    if (!m_form) return;
    switch (e.kind) {
    case FormEvent::Kind::Press: press(e); break;
    case FormEvent::Kind::Release: releaseButton(e); break;
    case FormEvent::Kind::Close: Unload(*m_form); break;
    case FormEvent::Kind::Key:
        // Tab moves the focus as it is served, so that the keys after it act on the new focus.
        if (const int step = m_form->focusStep(e)) {
            m_form->moveFocus(step);
            break;
        }
        [[fallthrough]];
    case FormEvent::Kind::Activate:
        if (const Control *c = standsFor(e)) clickMiddle(*c, serial);
        break;
    }
}

void Engine::press(const FormEvent &e)
{
    // Noted even when the press hits no control, since clickMiddle() ignores keys while any button
    // is down.
    m_buttonsHeld |= e.button;
    // While a button is held, further presses go to the control that has the capture.
    Control *target = m_capture ? m_capture : m_form->controlAt(e.pixel());
    if (!target) return;
    // The capture is set before MouseDown, because that handler may call DoEvents() and meet the
    // release there.
    m_capture = target;
    m_captureButtons |= e.button;
    if (target->MouseDown) {
        const QPointF at = twipsOf(e.pos, *target);
        target->MouseDown(target->Index, e.button, e.shift, static_cast<float>(at.x()), static_cast<float>(at.y()));
    }
}

void Engine::releaseButton(const FormEvent &e)
{
    m_buttonsHeld &= ~e.button;
    // A release whose press no control holds ends here, after the button has been marked as up.
    if (!m_capture || !(m_captureButtons & e.button)) return;
    Control *target = m_capture;
    m_captureButtons &= ~e.button;
    // The capture ends with the last captured button: with left and right down, releasing the
    // right one keeps it. It is cleared before the handlers run, so events they serve start
    // without it.
    if (!m_captureButtons) m_capture = nullptr;
    // Worked out before MouseUp, which could move the control.
    const bool inside = target->rect().contains(e.pixel());
    if (target->MouseUp) {
        const QPointF at = twipsOf(e.pos, *target);
        target->MouseUp(target->Index, e.button, e.shift, static_cast<float>(at.x()), static_cast<float>(at.y()));
    }
    // A click is a left press and release on the same control.
    if (e.button == vbLeftButton && inside && target->Click) target->Click(target->Index);
}

// The press now and its release next in the queue, so that whatever the press runs (a pad's
// note serving the queue) meets the release first, as it would a quick click. While a mouse
// button is held, on a control or by a move, the press belongs to it, so a key then does nothing.
void Engine::clickMiddle(const Control &c, Serial serial)
{
    if (m_buttonsHeld || serial < m_keysDeadBefore) return;
    if (takesFocus(c.Accessible)) m_form->setFocus(c);
    m_events.pushFront(FormEvent::release(middleOf(c), vbLeftButton));
    press(FormEvent::press(middleOf(c), vbLeftButton));
}

void Engine::Unload(Form &f)
{
    // Keeps a Form_Unload that serves events from starting a second unload. The flag also turns
    // the close rule off meanwhile, and it is reset only when the form cancels.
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
    // m_buttonsHeld is left alone: the coming release clears its button there, then finds no
    // capture and calls no handler.
    m_capture = nullptr;
    m_captureButtons = 0;
}

void End(int status) { throw ProgramEnd{status}; }

} // namespace forms
