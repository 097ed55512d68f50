// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace app {

// The longest activation token a launch may pass on: xdg-activation tokens and X11 startup ids
// are a few dozen characters.
constexpr int MaxTokenBytes = 200;
// A launch's request is one line: "raise\n", or "raise TOKEN\n" with the launcher's token.
constexpr int MaxRequestBytes = 6 + MaxTokenBytes + 1;

// An activation token as a launch may pass it on: 1 to MaxTokenBytes printable ASCII
// characters, no space. Anything else is refused whole.
bool isActivationToken(QByteArrayView token);
// The token of a well-formed request (empty for a plain "raise"), or nothing.
std::optional<QByteArray> parseRaiseRequest(QByteArrayView line);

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

// One board per user and display. The first launch listens on a local socket in the user's
// runtime folder; a later launch finds it there, asks that board to come to the front (passing
// on the launcher's activation token) and ends once the board has answered that it did.
//
// What a connection can do is bounded: one short line, read at once or within a second, that
// asks for a raise and nothing else. The board accepts a few dozen connections per pacing
// interval, holds a few at a time, and raises at most once per interval, so that a flood of
// connections costs it and the window manager next to nothing.
class SingleBoard {
public:
    enum class HandOver {
        NoBoard, // nothing listens: this launch is the board
        Raised, // the running board answered that it came to the front
        NoAnswer, // something holds the socket but did not answer as a board does
    };
    static constexpr int RaiseIntervalMs = 250;

    // The socket for this user and display: in `runtimeDir` when that is a folder of the user's
    // own that nobody else may enter, else empty (then every launch gets a board). `platform` is
    // Qt's platform name, `display` the display the program is on (DISPLAY, WAYLAND_DISPLAY).
    static QString socketPath(const QString &runtimeDir, const QString &platform, const QString &display);
    // The same for the running program, from its environment.
    static QString socketPathHere();

    // `answerTimeoutMs`: how long a later launch waits to be let in and answered.
    explicit SingleBoard(QString path, int answerTimeoutMs = 3000);
    ~SingleBoard();
    SingleBoard(const SingleBoard &) = delete;
    SingleBoard &operator=(const SingleBoard &) = delete;

    const QString &path() const { return m_path; }
    // Asks a running board to come to the front, passing `token` on (dropped unless it is an
    // activation token). NoBoard without a socket path; a stale socket file is removed.
    HandOver handOver(const QByteArray &token = {});
    // From now on a later launch reaches `raise`, which gets the newest token asked with (or an
    // empty one) and says whether the board is, or will be, at the front. Does nothing without
    // a socket path, or when the path is taken.
    void listen(std::function<bool(const QByteArray &token)> raise);
    bool listening() const { return m_listenFd >= 0; }

private:
    struct Peer {
        int fd;
        std::int64_t acceptedAt;
        QByteArray line;
        bool asked = false; // its request is read: it waits for the raise
        std::unique_ptr<QSocketNotifier> readable;
    };

    void acceptSome();
    void readFrom(Peer &peer);
    void ask(Peer &peer, const QByteArray &token);
    void raiseNow();
    void dropStale();
    void close(std::size_t index);
    void closeAll();

    QString m_path;
    int m_answerTimeoutMs;
    int m_listenFd = -1;
    std::unique_ptr<QSocketNotifier> m_acceptable;
    std::function<bool(const QByteArray &)> m_raise;
    std::vector<std::unique_ptr<Peer>> m_peers;
    QByteArray m_token; // the newest token asked with since the last raise
    RaisePacer m_pacer{RaiseIntervalMs};
    QTimer m_raiseTimer; // a raise that waits for the pacing interval's end
    QTimer m_resumeAccepting; // the accepting paused until the next interval
    QTimer m_sweep; // drops connections that did not ask in time
    std::int64_t m_windowStart = 0;
    int m_acceptedInWindow = 0;
};

} // namespace app
