// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/singleboard.h"

#include <QDir>
#include <QGuiApplication>
#include <QLocalSocket>

#include <sys/stat.h>
#include <unistd.h>

namespace app {
namespace {

constexpr int ConnectTimeoutMs = 1000;

// The runtime folder of the basedir rules: an absolute path to a real folder (not a link) of
// this user, closed to everyone else.
bool isPrivateFolder(const QString &dir)
{
    if (dir.isEmpty() || !QDir::isAbsolutePath(dir)) return false;
    struct stat st { };
    if (::lstat(QFile::encodeName(dir).constData(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

// A display name as one harmless word: ":0" and ":0.0" are the same X display; anything but
// letters, digits, '.', '-' and '_' becomes '_', so no name can leave the folder.
QString displayWord(const QString &platform, QString display)
{
    if (platform == QLatin1String("xcb")) {
        const qsizetype colon = display.lastIndexOf(u':');
        const qsizetype dot = display.indexOf(u'.', colon + 1);
        if (colon >= 0 && dot > colon) display.truncate(dot);
    }
    QString word;
    for (QChar c : display.left(64)) {
        const bool plain =
            (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_';
        word += plain ? c : u'_';
    }
    return word;
}

} // namespace

QString SingleBoard::socketPath(const QString &runtimeDir, const QString &platform, const QString &display)
{
    if (!isPrivateFolder(runtimeDir)) return {};
    const QString kind = platform == QLatin1String("xcb") ? QStringLiteral("x11") : displayWord({}, platform);
    return QDir(runtimeDir).filePath(QStringLiteral("tavix-board-%1-%2").arg(kind, displayWord(platform, display)));
}

QString SingleBoard::socketPathHere()
{
    const QString platform = QGuiApplication::platformName();
    QString display;
    if (platform == QLatin1String("xcb")) display = qEnvironmentVariable("DISPLAY");
    if (platform.startsWith(QLatin1String("wayland"))) display = qEnvironmentVariable("WAYLAND_DISPLAY", "wayland-0");
    return socketPath(qEnvironmentVariable("XDG_RUNTIME_DIR"), platform, display);
}

SingleBoard::SingleBoard(QString path) : m_path(std::move(path))
{
    QObject::connect(&m_server, &QLocalServer::newConnection, [this] {
        while (QLocalSocket *s = m_server.nextPendingConnection()) {
            s->disconnectFromServer();
            s->deleteLater();
            if (m_raise) m_raise();
        }
    });
}

bool SingleBoard::askRunningBoard()
{
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(ConnectTimeoutMs)) {
        // A board that ended without closing its socket leaves the file behind.
        if (socket.error() == QLocalSocket::ConnectionRefusedError) QLocalServer::removeServer(m_path);
        return false;
    }
    socket.disconnectFromServer();
    return true;
}

bool SingleBoard::handOver() { return !m_path.isEmpty() && askRunningBoard(); }

void SingleBoard::listen(std::function<void()> raise)
{
    if (m_path.isEmpty()) return;
    m_raise = std::move(raise);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.listen(m_path);
}

} // namespace app
