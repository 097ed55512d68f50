// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/events.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Host;
}

namespace forms {

class Control;
class Display;
class Form;

// Thrown to end the program: unwinds every handler, however deeply nested, up to run().
struct ProgramEnd {
    int status = 0;
};

// The form engine's dispatcher. Handlers run only from here: from the main loop, or from
// DoEvents inside a running handler. No window-system frame ever lies between two handler
// frames, so ending the program may unwind them all by exception.
class Engine {
public:
    // Deeper than this, DoEvents dispatches nothing and the events wait for an outer level.
    static constexpr int MaxDepth = 64;

    // The host and the window fill `events`; the engine dispatches them.
    Engine(EventQueue &events, platform::Host &host, Display &display);
    ~Engine();
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;

    static Engine &current();
    static bool running();

    // Runs the program with its start-up form: load(), then serve() until the program ends.
    // Returns the exit status.
    int run(std::unique_ptr<Form> startup);

    // Runs the form's Load handler, then shows the form.
    void load(Form &startup);
    // Dispatches events as they arrive until the host has no more input to give.
    void serve();

    EventQueue &queue() { return m_events; }
    bool hasPending() const { return !m_events.empty(); }
    int depth() const { return m_nesting; }
    int deepest() const { return m_deepest; } // the deepest nesting reached so far
    // False at the nesting bound, where DoEvents leaves every event queued.
    bool canDispatch() const { return m_nesting < MaxDepth; }

    // Dispatches every pending event to its handler, each to its end, then returns. Events
    // that arrive while a handler runs are served in the same call, before it returns.
    void DoEvents();

    // A close request waits in the queue: a close, or a whole left click (press and release
    // inside) on a control that closes the form, pressed while no button is held, or the
    // release that completes such a click already pressed. Either is
    // served ahead of everything queued, at every wait and at any depth, so that the program
    // ends at once however much input waits; the rest of the queue keeps its order.
    bool closeRequested() const;
    // Serves a waiting close request, which unloads the form and so does not return.
    void serveCloseRequest();

    // Runs the form's Unload handler and, unless it cancels, hides the form and ends the
    // program by unwinding to run().
    void Unload(Form &form);

    // The press in progress no longer belongs to its control: no MouseUp or Click follows.
    void ReleaseCapture();

private:
    void dispatch(const FormEvent &e);
    void press(const FormEvent &e);
    void releaseButton(const FormEvent &e);
    // A click that closes the form, in the queue; without a press when it was served already
    // and its control holds the capture.
    struct QueuedClick {
        std::optional<std::size_t> press;
        std::size_t release = 0;
    };
    std::optional<QueuedClick> closingClick() const;
    // A key (or assistive technology's press) for a control that closes the form, in the queue
    // where no button will be held when its turn comes: it closes the form as its click would.
    std::optional<std::size_t> closingKey() const;
    const Control *standsFor(const FormEvent &e) const; // the control a key or a press request means
    // The first queued event for which `closes` holds among those served with no button down.
    std::optional<std::size_t> firstServedFree(const std::function<bool(std::size_t)> &closes) const;
    void clickNow(const FormEvent &press, const FormEvent &release);
    void clickMiddle(const Control &c);

    platform::Host &m_host;
    Display &m_display;
    EventQueue &m_events;
    std::unique_ptr<Form> m_startupForm;
    Form *m_form = nullptr;
    Control *m_capture = nullptr;
    int m_buttonsHeld = 0;
    int m_nesting = 0;
    int m_deepest = 0;
    bool m_unloading = false;
};

// The running engine's DoEvents.
inline void DoEvents() { Engine::current().DoEvents(); }

// Ends the program at once with the given status; no Unload handler runs.
[[noreturn]] void End(int status);

} // namespace forms
