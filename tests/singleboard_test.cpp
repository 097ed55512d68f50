// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One board per user and display: where its socket may live, and a later launch handing over.
#include "app/singleboard.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

class SocketPath : public testing::Test {
protected:
    SocketPath() { ::chmod(QFile::encodeName(m_dir.path()).constData(), 0700); }
    QString dir(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

// The same display gives the same socket however it is spelt, and no display name, however
// odd, puts the socket anywhere but in the runtime folder.
TEST_F(SocketPath, IsOnePlainFileInTheRuntimeFolderPerDisplay)
{
    struct Case {
        const char *platform;
        const char *display;
        const char *file;
    };
    const Case cases[] = {
        {"xcb", ":0", "tavix-board-x11-_0"},
        {"xcb", ":0.0", "tavix-board-x11-_0"},
        {"xcb", ":1", "tavix-board-x11-_1"},
        {"xcb", "localhost:10.0", "tavix-board-x11-localhost_10"},
        {"xcb", "../../tmp/x", "tavix-board-x11-______tmp_x"},
        {"wayland", "wayland-0", "tavix-board-wayland-wayland-0"},
        {"wayland", "/run/user/1000/wayland-0", "tavix-board-wayland-_run_user_1000_wayland-0"},
        {"offscreen", "", "tavix-board-offscreen-"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(app::SingleBoard::socketPath(m_dir.path(), c.platform, c.display), dir(c.file))
            << c.platform << " " << c.display;
    }
}

// The socket goes only where nobody but the user can reach it; elsewhere there is none, and
// every launch gets a board of its own.
TEST_F(SocketPath, NeedsAPrivateRuntimeFolder)
{
    for (const auto &[name, mode] : {std::pair{"open", 0755}, {"group", 0750}, {"others", 0701}, {"mine", 0700}}) {
        ASSERT_TRUE(QDir().mkdir(dir(name)));
        ::chmod(QFile::encodeName(dir(name)).constData(), static_cast<mode_t>(mode));
    }
    ASSERT_TRUE(QFile::link(m_dir.path(), dir("link")));
    for (const QString &runtime : {dir("open"), dir("group"), dir("others"), dir("link"), dir("missing"),
             QStringLiteral("relative/run"), QString()}) {
        EXPECT_EQ(app::SingleBoard::socketPath(runtime, "xcb", ":0"), QString()) << runtime.toStdString();
    }
    EXPECT_EQ(app::SingleBoard::socketPath(dir("mine"), "xcb", ":0"), dir("mine/tavix-board-x11-_0"));
}

sockaddr_un addressOf(const QString &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, QFile::encodeName(path).constData());
    return address;
}

// Lets the running board serve its socket until `done` holds (or `limitMs` pass).
template<typename Done>
void serveUntil(Done done, int limitMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A later launch as its own thread: the board it asks serves in the test's thread.
std::future<app::SingleBoard::HandOver> launch(const QString &path, QByteArray token = {}, int timeoutMs = 3000)
{
    return std::async(std::launch::async, [=] { return app::SingleBoard(path, timeoutMs).handOver(token); });
}

template<typename T>
bool ready(const std::future<T> &f)
{
    return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// A later launch finds the running board, passes the launcher's token on, and reports success
// only once the board has answered that it came to the front; once that board is gone, the next
// launch finds nothing and gets a board of its own.
TEST_F(SocketPath, ALaterLaunchHandsOverToTheRunningBoard)
{
    const QString path = app::SingleBoard::socketPath(m_dir.path(), "xcb", ":0");
    std::vector<QByteArray> raised;
    {
        app::SingleBoard running(path);
        EXPECT_EQ(running.handOver(), app::SingleBoard::HandOver::NoBoard) << "nothing runs yet";
        running.listen([&raised](const QByteArray &token) {
            raised.push_back(token);
            return true;
        });
        ASSERT_TRUE(running.listening());
        struct stat st { };
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_TRUE(S_ISSOCK(st.st_mode));
        EXPECT_EQ(st.st_mode & 077, 0u) << "the socket is the user's alone";

        auto second = launch(path, "kwin-1234-host-tavix-0_TIME5678");
        serveUntil([&] { return ready(second); });
        ASSERT_TRUE(ready(second));
        EXPECT_EQ(second.get(), app::SingleBoard::HandOver::Raised);
        EXPECT_EQ(raised, std::vector<QByteArray>{"kwin-1234-host-tavix-0_TIME5678"});

        // A token that is no token is not passed on; the raise still happens.
        auto third = launch(path, "two words");
        serveUntil([&] { return ready(third); });
        EXPECT_EQ(third.get(), app::SingleBoard::HandOver::Raised);
        EXPECT_EQ(raised.size(), 2u);
        EXPECT_EQ(raised.back(), QByteArray());
    }
    EXPECT_FALSE(QFile::exists(path)) << "the board took its socket away";
    EXPECT_EQ(app::SingleBoard(path).handOver(), app::SingleBoard::HandOver::NoBoard);
}

// A board that ended without closing its socket leaves the file: the next launch removes it
// and becomes the board.
TEST_F(SocketPath, AStaleSocketIsRemoved)
{
    const QString path = dir("tavix-board-x11-_0");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = addressOf(path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    ::close(fd); // bound, never listened: as a killed board's file is
    EXPECT_EQ(app::SingleBoard(path).handOver(), app::SingleBoard::HandOver::NoBoard);
    EXPECT_FALSE(QFile::exists(path));
}

// Something on the socket that does not answer as a board does (another program listening
// there, a board that cannot come to the front) never counts as a raise.
TEST_F(SocketPath, OnlyABoardThatRaisedItselfCountsAsAHandOver)
{
    const QString path = dir("tavix-board-x11-_0");
    {
        // Listens and never accepts: the launch waits its time out, no longer.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = addressOf(path);
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        ASSERT_EQ(::listen(fd, 4), 0);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(app::SingleBoard(path, 200).handOver(), app::SingleBoard::HandOver::NoAnswer);
        EXPECT_LT(clock.elapsed(), 2000);
        ::close(fd);
        ::unlink(address.sun_path);
    }
    {
        // A board whose window is gone says so.
        app::SingleBoard closing(path);
        closing.listen([](const QByteArray &) { return false; });
        auto second = launch(path);
        serveUntil([&] { return ready(second); });
        EXPECT_EQ(second.get(), app::SingleBoard::HandOver::NoAnswer);
    }
}

// Nothing read from the socket does more than ask for a raise: a malformed or oversized request
// is dropped unanswered and raises nothing, and the board goes on serving launches.
TEST_F(SocketPath, MalformedRequestsRaiseNothing)
{
    const QString path = dir("tavix-board-x11-_0");
    int raises = 0;
    app::SingleBoard running(path);
    running.listen([&raises](const QByteArray &) { return ++raises > 0; });
    const QByteArray requests[] = {
        "RAISE\n", "raise\nraise\n", "raise \n", "raise tok\x01n\n", "quit\n",
        "raise " + QByteArray(app::MaxTokenBytes + 1, 'a') + "\n", QByteArray(100000, 'x'),
        "raise", // no end of line, then the connection closes
    };
    for (const QByteArray &request : requests) {
        auto reply = std::async(std::launch::async, [&] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const sockaddr_un address = addressOf(path);
            if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
                return QByteArray("-");
            ::send(fd, request.constData(), static_cast<std::size_t>(request.size()), MSG_NOSIGNAL);
            ::shutdown(fd, SHUT_WR);
            char buffer[8];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            ::close(fd);
            return QByteArray(buffer, n > 0 ? static_cast<int>(n) : 0);
        });
        serveUntil([&] { return ready(reply); });
        EXPECT_EQ(reply.get(), QByteArray()) << request.left(40).toStdString();
    }
    serveUntil(
        [] { return false; }, 2 * app::SingleBoard::RaiseIntervalMs); // time for any raise that would wrongly follow
    EXPECT_EQ(raises, 0);
    auto proper = launch(path);
    serveUntil([&] { return ready(proper); });
    EXPECT_EQ(proper.get(), app::SingleBoard::HandOver::Raised);
    EXPECT_EQ(raises, 1);
}

// Many launches at once cost one raise per pacing interval, not one each: the requests that
// arrive while a raise waits are answered by it. None is told it raised the board unless a
// raise followed its request.
TEST_F(SocketPath, AFloodOfLaunchesIsServedByFewRaises)
{
    const QString path = dir("tavix-board-x11-_0");
    int raises = 0;
    app::SingleBoard running(path);
    running.listen([&raises](const QByteArray &) { return ++raises > 0; });
    std::vector<std::future<app::SingleBoard::HandOver>> launches;
    for (int i = 0; i < 64; ++i) launches.push_back(launch(path, "token" + QByteArray::number(i)));
    serveUntil([&] { return std::all_of(launches.begin(), launches.end(), [](auto &f) { return ready(f); }); });
    int answered = 0;
    for (auto &f : launches) {
        ASSERT_TRUE(ready(f));
        if (f.get() == app::SingleBoard::HandOver::Raised) ++answered;
    }
    EXPECT_GE(raises, 1);
    EXPECT_GE(answered, raises);
    EXPECT_LT(raises, 64 / 4) << answered << " launches answered";
}

TEST(RaiseRequest, IsOneLineWithAtMostAPrintableToken)
{
    struct Case {
        QByteArray line;
        std::optional<QByteArray> token;
    };
    const Case cases[] = {
        {"raise\n", QByteArray()},
        {"raise abc\n", QByteArray("abc")},
        {"raise gnome-shell/Tavix/1234-0-host_TIME42\n", QByteArray("gnome-shell/Tavix/1234-0-host_TIME42")},
        {"raise " + QByteArray(app::MaxTokenBytes, '~') + "\n", QByteArray(app::MaxTokenBytes, '~')},
        {"raise " + QByteArray(app::MaxTokenBytes + 1, 'a') + "\n", std::nullopt},
        {"raise", std::nullopt},
        {"raise abc", std::nullopt},
        {"raise \n", std::nullopt},
        {"raise a b\n", std::nullopt},
        {"raise a\tb\n", std::nullopt},
        {"raise a\x7f\n", std::nullopt},
        {"raise caf\xc3\xa9\n", std::nullopt},
        {"raise a\nraise\n", std::nullopt},
        {"raiseabc\n", std::nullopt},
        {"Raise\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases) EXPECT_EQ(app::parseRaiseRequest(c.line), c.token) << c.line.toStdString();
}

// The first raise happens at once; later ones wait until an interval has passed since the last.
TEST(RaisePacer, RaisesAtMostOncePerInterval)
{
    app::RaisePacer pacer(250);
    EXPECT_EQ(pacer.dueAt(1000), 1000);
    pacer.raised(1000);
    EXPECT_EQ(pacer.dueAt(1000), 1250);
    EXPECT_EQ(pacer.dueAt(1249), 1250);
    EXPECT_EQ(pacer.dueAt(1250), 1250);
    EXPECT_EQ(pacer.dueAt(5000), 5000);
    pacer.raised(5000);
    EXPECT_EQ(pacer.dueAt(5100), 5250);
}

} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
