// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocalServer>
#include <QString>

#include <functional>

namespace app {

// One board per user and display. The first launch listens on a local socket in the user's
// runtime folder; a later launch finds it there, asks that board to come to the front, and
// ends without opening a window or a sound output.
class SingleBoard {
public:
    // The socket for this user and display: in `runtimeDir` when that is a folder of the user's
    // own that nobody else may enter, else empty (then every launch gets a board). `platform` is
    // Qt's platform name, `display` the display the program is on (DISPLAY, WAYLAND_DISPLAY).
    static QString socketPath(const QString &runtimeDir, const QString &platform, const QString &display);
    // The same for the running program, from its environment.
    static QString socketPathHere();

    explicit SingleBoard(QString path);

    // True when another board answers on the socket: it has been asked to come to the front.
    bool handOver();
    // From now on a later launch reaches `raise`. Does nothing without a socket path.
    void listen(std::function<void()> raise);

private:
    bool askRunningBoard();

    QString m_path;
    QLocalServer m_server;
    std::function<void()> m_raise;
};

} // namespace app
