// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/singleboard.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace app {
namespace {

// Connections accepted per pacing interval; past that the board stops accepting until the next
// interval and a flood waits in the listen queue instead of costing the board.
constexpr int AcceptsPerInterval = 32;
// Connections held at once, read or waiting for the raise; more are closed at once.
constexpr std::size_t MaxPeers = 16;
constexpr int ListenBacklog = 16;
// How long a connection may take to send its request.
constexpr std::int64_t RequestTimeoutMs = 1000;
constexpr char RaisedReply = '1';
constexpr char NotRaisedReply = '0';

std::int64_t nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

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

std::optional<sockaddr_un> socketAddress(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    return address;
}

bool peerIsThisUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

} // namespace

bool isActivationToken(QByteArrayView token)
{
    if (token.isEmpty() || token.size() > MaxTokenBytes) return false;
    for (const char c : token) {
        if (c < 0x21 || c > 0x7e) return false;
    }
    return true;
}

std::optional<QByteArray> parseRaiseRequest(QByteArrayView line)
{
    if (!line.endsWith('\n')) return std::nullopt;
    line.chop(1);
    if (line == "raise") return QByteArray();
    if (!line.startsWith("raise ")) return std::nullopt;
    const QByteArrayView token = line.sliced(6);
    if (!isActivationToken(token)) return std::nullopt;
    return token.toByteArray();
}

std::int64_t RaisePacer::dueAt(std::int64_t nowMs) const
{
    if (!m_last) return nowMs;
    return std::max(nowMs, *m_last + m_intervalMs);
}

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

SingleBoard::SingleBoard(QString path, int answerTimeoutMs)
    : m_path(std::move(path)), m_answerTimeoutMs(answerTimeoutMs)
{
    m_raiseTimer.setSingleShot(true);
    QObject::connect(&m_raiseTimer, &QTimer::timeout, [this] { raiseNow(); });
    m_resumeAccepting.setSingleShot(true);
    QObject::connect(&m_resumeAccepting, &QTimer::timeout, [this] {
        if (m_acceptable) m_acceptable->setEnabled(true);
    });
    m_sweep.setInterval(static_cast<int>(RequestTimeoutMs / 2));
    QObject::connect(&m_sweep, &QTimer::timeout, [this] { dropStale(); });
}

SingleBoard::~SingleBoard()
{
    closeAll();
    if (m_listenFd >= 0) {
        m_acceptable.reset();
        ::close(m_listenFd);
        ::unlink(QFile::encodeName(m_path).constData());
    }
}

SingleBoard::HandOver SingleBoard::handOver(const QByteArray &token)
{
    const auto address = m_path.isEmpty() ? std::nullopt : socketAddress(m_path);
    if (!address) return HandOver::NoBoard;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return HandOver::NoBoard;
    // A board that pauses its accepting leaves a launch in the listen queue: the send timeout
    // bounds the connect, the receive timeout the wait for the answer.
    const timeval limit{m_answerTimeoutMs / 1000, (m_answerTimeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&*address), sizeof *address) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == ECONNREFUSED) {
            // A board that ended without closing its socket leaves the file behind.
            struct stat st { };
            if (::lstat(address->sun_path, &st) == 0 && S_ISSOCK(st.st_mode)) ::unlink(address->sun_path);
            return HandOver::NoBoard;
        }
        return error == ENOENT ? HandOver::NoBoard : HandOver::NoAnswer;
    }
    QByteArray request = "raise";
    if (isActivationToken(token)) request += ' ' + token;
    request += '\n';
    char reply = 0;
    const bool answered =
        ::send(fd, request.constData(), static_cast<std::size_t>(request.size()), MSG_NOSIGNAL) == request.size() &&
        ::recv(fd, &reply, 1, 0) == 1;
    ::close(fd);
    return answered && reply == RaisedReply ? HandOver::Raised : HandOver::NoAnswer;
}

void SingleBoard::listen(std::function<bool(const QByteArray &token)> raise)
{
    const auto address = m_path.isEmpty() ? std::nullopt : socketAddress(m_path);
    if (!address || m_listenFd >= 0) return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    // The folder is the user's alone; the socket is made so as well.
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&*address), sizeof *address) != 0 ||
        ::chmod(address->sun_path, 0600) != 0 || ::listen(fd, ListenBacklog) != 0) {
        ::close(fd);
        return;
    }
    m_listenFd = fd;
    m_raise = std::move(raise);
    m_acceptable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(m_acceptable.get(), &QSocketNotifier::activated, [this] { acceptSome(); });
}

void SingleBoard::acceptSome()
{
    const std::int64_t now = nowMs();
    if (now - m_windowStart >= RaiseIntervalMs) {
        m_windowStart = now;
        m_acceptedInWindow = 0;
    }
    while (m_acceptedInWindow < AcceptsPerInterval) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return; // nothing more waits (or a passing error: the notifier tells again)
        ++m_acceptedInWindow;
        if (m_peers.size() >= MaxPeers || !peerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        m_peers.push_back(std::make_unique<Peer>(Peer{fd, now, {}, false, nullptr}));
        readFrom(*m_peers.back());
    }
    // This interval's share is used up: the rest waits in the listen queue.
    m_acceptable->setEnabled(false);
    m_resumeAccepting.start(static_cast<int>(std::max<std::int64_t>(1, m_windowStart + RaiseIntervalMs - now)));
}

void SingleBoard::readFrom(Peer &peer)
{
    char buffer[MaxRequestBytes];
    for (;;) {
        const ssize_t n = ::recv(peer.fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && !peer.asked) {
            if (!peer.readable) {
                // The request is not there yet: wait for it, up to RequestTimeoutMs.
                peer.readable = std::make_unique<QSocketNotifier>(peer.fd, QSocketNotifier::Read);
                QObject::connect(peer.readable.get(), &QSocketNotifier::activated, [this, &peer] { readFrom(peer); });
                if (!m_sweep.isActive()) m_sweep.start();
            }
            return;
        }
        if (n <= 0 || peer.asked) break; // closed, failed, or more than the one line
        peer.line.append(buffer, n);
        if (peer.line.size() > MaxRequestBytes) break;
        if (!peer.line.contains('\n')) continue;
        const auto token = parseRaiseRequest(peer.line);
        if (!token) break;
        ask(peer, *token);
        return;
    }
    for (std::size_t i = 0; i < m_peers.size(); ++i) {
        if (m_peers[i].get() == &peer) return close(i);
    }
}

void SingleBoard::ask(Peer &peer, const QByteArray &token)
{
    peer.asked = true;
    if (peer.readable) peer.readable->setEnabled(false);
    if (!token.isEmpty()) m_token = token;
    if (m_raiseTimer.isActive()) return; // the raise already planned serves this request too
    const std::int64_t now = nowMs();
    const std::int64_t due = m_pacer.dueAt(now);
    m_raiseTimer.start(static_cast<int>(due - now));
}

void SingleBoard::raiseNow()
{
    m_pacer.raised(nowMs());
    const bool raised = m_raise && m_raise(m_token);
    m_token.clear();
    const char reply = raised ? RaisedReply : NotRaisedReply;
    for (std::size_t i = m_peers.size(); i-- > 0;) {
        if (!m_peers[i]->asked) continue;
        [[maybe_unused]] const auto n = ::send(m_peers[i]->fd, &reply, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        close(i);
    }
}

void SingleBoard::dropStale()
{
    const std::int64_t now = nowMs();
    bool waiting = false;
    for (std::size_t i = m_peers.size(); i-- > 0;) {
        if (m_peers[i]->asked) continue;
        if (now - m_peers[i]->acceptedAt >= RequestTimeoutMs) {
            close(i);
        } else {
            waiting = true;
        }
    }
    if (!waiting) m_sweep.stop();
}

void SingleBoard::close(std::size_t index)
{
    std::unique_ptr<Peer> peer = std::move(m_peers[index]);
    m_peers.erase(m_peers.begin() + static_cast<std::ptrdiff_t>(index));
    if (peer->readable) {
        // This may run in the notifier's own signal: it goes once that has returned.
        peer->readable->setEnabled(false);
        peer->readable.release()->deleteLater();
    }
    ::close(peer->fd);
}

void SingleBoard::closeAll()
{
    while (!m_peers.empty()) close(m_peers.size() - 1);
}

} // namespace app
