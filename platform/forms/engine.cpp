// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/engine.h"

#include "platform/forms/control.h"
#include "platform/forms/display.h"
#include "platform/forms/form.h"
#include "platform/host.h"

#include <cassert>
#include <cmath>

namespace forms {
namespace {

Engine *runningEngine = nullptr;

class DepthGuard {
public:
    explicit DepthGuard(int &depth) : depth(depth) { ++depth; }
    ~DepthGuard() { --depth; }
    DepthGuard(const DepthGuard &) = delete;
    DepthGuard &operator=(const DepthGuard &) = delete;

private:
    int &depth;
};

QPoint pixelOf(QPointF p) { return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))}; }

// The pointer's position relative to the control's top-left corner, in twips, as handlers get it.
QPointF twipsOf(QPointF p, const Control &c)
{
    return {(p.x() - c.Left) * TwipsPerPixelX, (p.y() - c.Top) * TwipsPerPixelY};
}

} // namespace

Engine::Engine(EventQueue &events, platform::Host &host, Display &display)
    : host(host), display(display), events(events)
{
    assert(!runningEngine && "one form engine per program");
    runningEngine = this;
}

Engine::~Engine() { runningEngine = nullptr; }

Engine &Engine::current()
{
    assert(runningEngine && "no form engine running");
    return *runningEngine;
}

int Engine::run(std::unique_ptr<Form> startup)
{
    startupForm = std::move(startup);
    int status = 0;
    try {
        load(*startupForm);
        serve();
    } catch (const ProgramEnd &end) {
        status = end.status;
    }
    startupForm->attach(nullptr);
    form = nullptr;
    capture = nullptr;
    startupForm.reset();
    return status;
}

void Engine::load(Form &startup)
{
    form = &startup;
    form->attach(&display);
    form->Form_Load();
    display.show(*form);
}

void Engine::serve()
{
    while (host.waitForInput()) DoEvents();
}

void Engine::DoEvents()
{
    host.deliverInput();
    if (!canDispatch()) return;
    while (!events.empty()) {
        const FormEvent e = events.front();
        events.pop_front();
        {
            DepthGuard guard(nesting);
            dispatch(e);
        }
        host.deliverInput();
    }
}

void Engine::dispatch(const FormEvent &e)
{
    if (!form) return;
    switch (e.kind) {
    case FormEvent::Kind::Press: press(e); break;
    case FormEvent::Kind::Release: releaseButton(e); break;
    case FormEvent::Kind::Close: Unload(*form); break;
    }
}

void Engine::press(const FormEvent &e)
{
    // While a button is held, further presses go to the control that has the capture.
    Control *target = capture ? capture : form->controlAt(pixelOf(e.pos));
    if (!target) return;
    capture = target;
    buttonsHeld |= e.button;
    if (target->MouseDown) {
        const QPointF at = twipsOf(e.pos, *target);
        target->MouseDown(target->Index, e.button, e.shift, static_cast<float>(at.x()), static_cast<float>(at.y()));
    }
}

void Engine::releaseButton(const FormEvent &e)
{
    if (!capture || !(buttonsHeld & e.button)) return;
    Control *target = capture;
    buttonsHeld &= ~e.button;
    if (!buttonsHeld) capture = nullptr;
    const bool inside = target->rect().contains(pixelOf(e.pos));
    if (target->MouseUp) {
        const QPointF at = twipsOf(e.pos, *target);
        target->MouseUp(target->Index, e.button, e.shift, static_cast<float>(at.x()), static_cast<float>(at.y()));
    }
    // A click is a left press and release on the same control.
    if (e.button == vbLeftButton && inside && target->Click) target->Click(target->Index);
}

void Engine::Unload(Form &f)
{
    if (unloading) return;
    unloading = true;
    int cancel = 0;
    f.Form_Unload(cancel);
    if (cancel) {
        unloading = false;
        return;
    }
    display.hide();
    throw ProgramEnd{0};
}

void Engine::ReleaseCapture()
{
    capture = nullptr;
    buttonsHeld = 0;
}

void End(int status) { throw ProgramEnd{status}; }

} // namespace forms
