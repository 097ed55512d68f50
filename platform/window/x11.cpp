// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/x11.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace window {
namespace {

// Talks to the X server and window manager directly over xcb for what Qt offers no call for.
// Requests go out on Qt's own connection, fetched anew for each call; where there is none, as off
// X11, the callers return without effect. Activation takes its time stamp from the startup id or,
// failing that, from a short-lived second connection, then sends client messages to the root
// window. The destroy watch works the other way, filtering the events Qt reads until its window's
// DestroyNotify arrives.
xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Waits for the server's reply, so each call costs a round trip. The 0 asks for the atom to be
// created if missing, which leaves XCB_ATOM_NONE for a failed request only.
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// The X server's time now, from a property change on a window of a connection of its own (Qt's
// connection has its events read by Qt's own thread). 0, X11's CurrentTime, when that fails.
std::uint32_t serverTime()
{
    // xcb_connect returns an object even when it fails, so the error check follows and the
    // disconnect below runs in either case.
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    std::uint32_t time = XCB_CURRENT_TIME;
    if (!xcb_connection_has_error(c)) {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const xcb_window_t w = xcb_generate_id(c);
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
            XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        // Appending zero bytes leaves the property's content alone but still raises a
        // PropertyNotify, which carries the server's time.
        xcb_change_property(c, XCB_PROP_MODE_APPEND, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
        xcb_flush(c);
        // Ends with a null event if the connection breaks, leaving the time at 0.
        while (xcb_generic_event_t *event = xcb_wait_for_event(c)) {
            // The top bit only marks events sent by another client; the mask drops it before the
            // type is compared.
            const bool found = (event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY;
            if (found) time = reinterpret_cast<xcb_property_notify_event_t *>(event)->time;
            std::free(event);
            if (found) break;
        }
    }
    xcb_disconnect(c);
    return time;
}

xcb_window_t rootOf(xcb_connection_t *c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// Ends the launcher's busy feedback for `startupId` ("remove" of the startup-notification
// protocol: the message in 20-byte pieces, the first typed _BEGIN).
void endStartupFeedback(xcb_connection_t *c, xcb_window_t window, const QByteArray &startupId)
{
    QByteArray message = "remove: ID=\"";
    for (const char ch : startupId) {
        // A quote or backslash in the id would end or alter the quoted value, so a"b goes out as
        // a\"b.
        if (ch == '"' || ch == '\\') message += '\\';
        message += ch;
    }
    message += "\"";
    // The zero byte is sent as part of the message and tells the receiver where it ends.
    message += '\0';
    const xcb_atom_t begin = atom(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(c, "_NET_STARTUP_INFO");
    // A 30-character id without escapes makes 12 + 30 + 2 = 44 bytes, sent as pieces of 20, 20 and
    // 4; the zeroed event pads the last one.
    for (qsizetype at = 0; at < message.size(); at += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = window;
        event.type = at == 0 ? begin : more;
        std::memcpy(event.data.data8, message.constData() + at,
            static_cast<std::size_t>(std::min<qsizetype>(20, message.size() - at)));
        xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char *>(&event));
    }
}

} // namespace

// Takes the digits after the last "_TIME", so "host_TIME4711" gives 4711. A missing mark, trailing
// non-digits or a number beyond 32 bits give 0, which activateForLaunch takes as no time.
std::uint32_t startupIdTime(const QByteArray &startupId)
{
    const qsizetype at = startupId.lastIndexOf("_TIME");
    if (at < 0) return 0;
    bool ok = false;
    const std::uint32_t time = startupId.mid(at + 5).toUInt(&ok);
    return ok ? time : 0;
}

void activateForLaunch(QWidget &window, const QByteArray &startupId)
{
    xcb_connection_t *c = x11Connection();
    if (!c) return;
    const auto w = static_cast<xcb_window_t>(window.winId());
    std::uint32_t time = startupIdTime(startupId);
    // Opens a connection and blocks for an event, so it is done only when the id gave no time.
    if (time == 0) time = serverTime();
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = w;
    event.type = atom(c, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1; // from an application
    event.data.data32[1] = time;
    // Sent to the root window with the substructure masks, because that is where a window manager
    // listens for such requests.
    xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char *>(&event));
    if (!startupId.isEmpty()) endStartupFeedback(c, w, startupId);
    // xcb only queues requests; without the flush they could wait until something else writes to
    // the connection.
    xcb_flush(c);
}

void skipTaskbar(QWidget &window, bool mapped)
{
    xcb_connection_t *c = x11Connection();
    if (!c) return;
    const auto w = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    const xcb_atom_t skip[] = {atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    if (!mapped) {
        // Appended, so that Qt's own states, which it merges in when it maps the window, survive.
        xcb_change_property(c, XCB_PROP_MODE_APPEND, w, state, XCB_ATOM_ATOM, 32, 2, skip);
    } else {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = w;
        event.type = state;
        event.data.data32[0] = 1; // add
        event.data.data32[1] = skip[0];
        event.data.data32[2] = skip[1];
        event.data.data32[3] = 1; // from an application
        xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
            reinterpret_cast<const char *>(&event));
    }
    xcb_flush(c);
}

DestroyWatch::DestroyWatch(QWidget &window, std::function<void()> destroyed) : m_destroyed(std::move(destroyed))
{
    // Off X11 m_window stays 0, which marks the watch as inactive for the filter and the
    // destructor.
    if (!x11Connection()) return;
    // Qt selects structure events on its top-level windows, DestroyNotify among them.
    m_window = static_cast<std::uint32_t>(window.winId());
    QCoreApplication::instance()->installNativeEventFilter(this);
}

DestroyWatch::~DestroyWatch()
{
    // Once the watch has fired m_window is 0 and the filter is already removed.
    if (m_window) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool DestroyWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (!m_window || eventType != "xcb_generic_event_t") return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
    if (reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window != m_window) return false;
    // Cleared before the callback runs, so events handled inside it cannot fire the watch again.
    m_window = 0; // once
    QCoreApplication::instance()->removeNativeEventFilter(this);
    m_destroyed();
    // False lets Qt go on to process the event as usual.
    return false;
}

void flushDisplay()
{
    if (xcb_connection_t *c = x11Connection()) xcb_flush(c);
}

} // namespace window
