// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/closerule.h"
#include "platform/forms/events.h"

#include <cstddef>
#include <cstdint>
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

    // Runs the program with its start-up form: Load(), then serve() until the program ends.
    // Returns the exit status.
    int run(std::unique_ptr<Form> startup);

    // Runs the form's Load handler, then shows the form.
    void Load(Form &startup);
    // Dispatches events as they arrive until the host has no more input to give.
    void serve();

    EventQueue &queue() { return m_events; }
    bool hasPending() const { return !m_events.empty(); }
    int depth() const { return m_nesting; }
    // False at the nesting bound, where DoEvents leaves every event queued.
    bool canDispatch() const { return m_nesting < MaxDepth; }

    // Dispatches every pending event to its handler, each to its end, then returns. Events
    // that arrive while a handler runs are served in the same call, before it returns.
    void DoEvents();

    // A close request waits in the queue: a close, or a whole left click (press and release
    // inside) on a control that closes the form, pressed while no button is held, or the
    // release that completes such a click already pressed, or a key for such a control queued
    // where no button is held. Any of them is served ahead of everything queued, at every wait
    // and at any depth, so that the program ends at once however much input waits; the rest of
    // the queue keeps its order. Finding one costs the same however long the queue.
    bool closeRequested();
    // Serves a waiting close request, which unloads the form and so does not return.
    void serveCloseRequest();

    // The window's move of the form has ended. Its button is up: the move's release went to the
    // window system unless it was queued before the move began, and then frees the button in
    // its turn. Keys that arrived while the button was held do nothing.
    void moveEnded();

    // Runs the form's Unload handler and, unless it cancels, hides the form and ends the
    // program by unwinding to run().
    void Unload(Form &form);

    // The press in progress no longer belongs to its control: no MouseUp or Click follows. The
    // button is still held.
    void ReleaseCapture();

private:
    // The dispatcher's tests read its counts and switch the close rule off (tests/support).
    friend struct EngineSeams;

    using Serial = EventQueue::Serial;
    void dispatch(const FormEvent &e, Serial serial);
    void press(const FormEvent &e);
    void releaseButton(const FormEvent &e);
    bool closeRuleApplies() const { return m_form && !m_unloading && !m_inTurn; }
    // The release that completes the click of the control holding the capture, when that
    // control closes the form and its left button is down.
    std::optional<Serial> heldCloserRelease() const;
    const Control *standsFor(const FormEvent &e) const; // the control a key or a press request means
    void clickNow(const FormEvent &press, const FormEvent &release);
    void clickMiddle(const Control &c, Serial serial);

    platform::Host &m_host;
    Display &m_display;
    EventQueue &m_events;
    std::unique_ptr<Form> m_startupForm;
    Form *m_form = nullptr;
    Control *m_capture = nullptr;
    int m_captureButtons = 0; // the buttons whose release goes to the capture
    int m_buttonsHeld = 0; // every button down, whether or not a control holds it
    Serial m_keysDeadBefore = 0; // keys queued before this were typed while a move held the button
    CloseRule m_rule;
    int m_nesting = 0;
    int m_deepest = 0; // the deepest nesting reached so far
    bool m_unloading = false;
    bool m_inTurn = false; // close requests wait their turn (tests only)
    std::uint64_t m_served = 0; // events dispatched
    std::uint64_t m_closesSought = 0; // queued events looked at to find a close
};

// The running engine's DoEvents.
inline void DoEvents() { Engine::current().DoEvents(); }

// Ends the program at once with the given status; no Unload handler runs.
[[noreturn]] void End(int status);

} // namespace forms
