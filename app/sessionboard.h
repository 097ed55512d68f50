// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace app {

// The board's name on the session bus (its app id, as the desktop entry's file name) and the
// object that answers there.
inline constexpr char AppId[] = "org.tavix.Tavix";
inline constexpr char AppPath[] = "/org/tavix/Tavix";
inline constexpr char ApplicationInterface[] = "org.freedesktop.Application";

// The longest activation token passed on: xdg-activation tokens and X11 startup ids are a few
// dozen characters.
constexpr int MaxTokenBytes = 200;

// An activation token as the board takes it: 1 to MaxTokenBytes printable ASCII characters, no
// space. Anything else is dropped whole.
bool isActivationToken(QByteArrayView token);

// The launcher's token out of an Activate call's platform data, for the window system the board
// is on: on X11 the startup id ("desktop-startup-id"), on Wayland the xdg-activation token
// ("activation-token"); each falls back to the other key, since GIO before 2.76 and GTK 3 put
// the Wayland token under "desktop-startup-id" alone. Empty when neither is a token.
QByteArray launchToken(const QVariantMap &platformData, bool x11);
// The platform data a launch sends: its XDG_ACTIVATION_TOKEN and DESKTOP_STARTUP_ID, each under
// its key when it is a token.
QVariantMap launchPlatformData(const QByteArray &activationToken, const QByteArray &startupId);

// Raises at most once per interval: a raise asked for sooner waits for the interval's end, and
// every request that arrives meanwhile is served by that one raise.
class RaisePacer {
public:
    explicit RaisePacer(std::int64_t intervalMs) : m_intervalMs(intervalMs) { }
    // When a raise asked for at `nowMs` may happen (never before `nowMs`).
    std::int64_t dueAt(std::int64_t nowMs) const;
    void raised(std::int64_t nowMs) { m_last = nowMs; }

private:
    std::int64_t m_intervalMs;
    std::optional<std::int64_t> m_last;
};

// One board per desktop session, as GApplication and KDBusService keep it: the first launch
// takes the name AppId on the session bus (atomically: the bus gives it to one caller only)
// and answers org.freedesktop.Application at AppPath; a later launch finds the name taken and
// calls Activate on its owner with the launcher's token, and ends once that board is at the
// front (the call returns after the raise). With `DBusActivatable=true` in the desktop entry
// the desktop calls Activate itself, starting the board through the service file when none
// runs.
//
// Calls never run a board handler: Activate calls the window's raise, an action posts what the
// board's own control would. Raises are paced (RaisePacer), and every Activate that arrives
// meanwhile is answered by the one raise, so a storm of calls costs the board and the window
// manager next to nothing. The session bus is the user's alone (the bus daemon lets no one
// else connect), so callers are not checked further.
class SessionBoard {
public:
    enum class Claim {
        Board, // the name is this launch's: it is the board
        Raised, // a running board came to the front: this launch is done
        NoBus, // no session bus: the board stands alone (see problem())
        NoAnswer, // the name's owner did not answer as a board does: the board stands alone
    };
    static constexpr int RaiseIntervalMs = 250;
    // Activate calls held for the next raise; past that, a call is answered at once, since the
    // planned raise serves it too.
    static constexpr std::size_t MaxHeldCalls = 1024;

    // `connection`: the session bus (sessionBus()) or, in tests, a bus of their own.
    // `answerTimeoutMs`: how long a later launch waits for the running board.
    explicit SessionBoard(QDBusConnection connection = QDBusConnection::sessionBus(), int answerTimeoutMs = 10000);
    ~SessionBoard();
    SessionBoard(const SessionBoard &) = delete;
    SessionBoard &operator=(const SessionBoard &) = delete;

    // Takes the name, or hands over to its owner with `platformData` (launchPlatformData()).
    Claim claim(const QVariantMap &platformData);
    // Why the last claim() was not Board, in a few words.
    const QString &problem() const { return m_problem; }

    // From now on Activate reaches `raise`, with the newest token (launchToken()) asked with, or
    // an empty one; it says whether the board is, or will be, at the front. A call that came
    // earlier is served now. `action` runs a named action without a parameter and says whether
    // there is one by that name. Only after claim() gave Board.
    void serve(std::function<bool(const QByteArray &token)> raise, std::function<bool(const QString &name)> action);

    static std::int64_t nowMs();

private:
    class Object;
    void activate(const QDBusMessage &call);
    void raiseNow();

    QDBusConnection m_bus;
    int m_answerTimeoutMs;
    QString m_problem;
    std::unique_ptr<Object> m_object; // in the thread that made the board, which serves its calls
    bool m_exported = false;
    bool m_named = false;
    bool m_x11 = false;
    std::function<bool(const QByteArray &)> m_raise;
    std::function<bool(const QString &)> m_action;
    std::vector<QDBusMessage> m_held; // Activate calls that wait for the raise
    bool m_asked = false; // an Activate came since the last raise
    QByteArray m_token; // the newest token asked with since the last raise
    RaisePacer m_pacer{RaiseIntervalMs};
    QTimer m_raiseTimer;
};

} // namespace app
