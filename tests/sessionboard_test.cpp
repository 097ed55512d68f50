// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One board per desktop session, on a session bus of the test's own: the name taken by one
// launch only, a later launch handing over with its token, the calls the board answers, and a
// board that cannot be reached.
#include "app/sessionboard.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <latch>
#include <thread>
#include <vector>

namespace {

QString g_address; // the test's own bus

// A connection of its own to the test's bus, as another process has: `name` tells them apart.
QDBusConnection connect(const QString &name)
{
    return QDBusConnection::connectToBus(g_address, name);
}

template<typename Done>
void serveUntil(Done done, int limitMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

template<typename T>
bool ready(const std::future<T> &f)
{
    return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// A later launch in a thread of its own, on its own connection: the running board serves in
// the test's thread.
std::future<app::SessionBoard::Claim> launch(const QString &name, QVariantMap data, int timeoutMs = 3000)
{
    return std::async(std::launch::async, [=] {
        const auto claim = app::SessionBoard(connect(name), timeoutMs).claim(data);
        QDBusConnection::disconnectFromBus(name);
        return claim;
    });
}

QDBusMessage call(const QString &member, const QVariantList &arguments)
{
    QDBusMessage m = QDBusMessage::createMethodCall(app::AppId, app::AppPath, app::ApplicationInterface, member);
    m.setArguments(arguments);
    return m;
}

class SessionBoardTest : public testing::Test {
protected:
    void TearDown() override
    {
        for (const QString &name : m_names) QDBusConnection::disconnectFromBus(name);
    }
    QDBusConnection bus(const QString &name)
    {
        m_names.push_back(name);
        return connect(name);
    }
    std::vector<QString> m_names;
};

// The first launch takes the name; a later one hands over, passing the launcher's token on, and
// is told so only after the board's raise; once that board is gone the next launch is the board.
TEST_F(SessionBoardTest, ALaterLaunchHandsOverToTheRunningBoardAfterItsRaise)
{
    std::vector<QByteArray> raised;
    {
        app::SessionBoard running(bus("first"));
        ASSERT_EQ(running.claim({}), app::SessionBoard::Claim::Board) << running.problem().toStdString();
        running.serve(
            [&raised](const QByteArray &token) {
                EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread()) << "raised in the board's thread";
                raised.push_back(token);
                return true;
            },
            {});
        auto second = launch("second", app::launchPlatformData("wayland-token-1", "kwin-1234_TIME5678"));
        serveUntil([&] { return ready(second); });
        ASSERT_TRUE(ready(second));
        EXPECT_EQ(second.get(), app::SessionBoard::Claim::Raised);
        // Qt here runs on no display: neither X11 nor Wayland, so the xdg-activation token first.
        EXPECT_EQ(raised, std::vector<QByteArray>{"wayland-token-1"});

        // Something that is no token is not passed on; the raise still happens.
        auto third = launch("third", {{"activation-token", QStringLiteral("two words")}});
        serveUntil([&] { return ready(third); });
        EXPECT_EQ(third.get(), app::SessionBoard::Claim::Raised);
        EXPECT_EQ(raised.size(), 2u);
        EXPECT_EQ(raised.back(), QByteArray());
    }
    auto next = launch("next", {});
    serveUntil([&] { return ready(next); });
    EXPECT_EQ(next.get(), app::SessionBoard::Claim::Board);
}

// Launches at the same moment: the bus gives the name to one of them; every other one hands
// over to it. (Each claims from a thread of its own; the boards serve in the test's thread.)
TEST_F(SessionBoardTest, LaunchesAtTheSameMomentLeaveOneBoard)
{
    constexpr int Launches = 8;
    std::vector<std::unique_ptr<app::SessionBoard>> boards;
    for (int i = 0; i < Launches; ++i) boards.push_back(std::make_unique<app::SessionBoard>(bus(QStringLiteral("launch%1").arg(i)), 3000));
    std::vector<std::future<app::SessionBoard::Claim>> claims;
    std::latch start(Launches);
    for (int i = 0; i < Launches; ++i) {
        claims.push_back(std::async(std::launch::async, [&, i] {
            start.arrive_and_wait();
            return boards[static_cast<std::size_t>(i)]->claim({});
        }));
    }
    int finished = 0, named = 0, handedOver = 0;
    serveUntil([&] {
        for (int i = 0; i < Launches; ++i) {
            auto &claim = claims[static_cast<std::size_t>(i)];
            if (!claim.valid() || !ready(claim)) continue;
            const auto got = claim.get();
            ++finished;
            if (got == app::SessionBoard::Claim::Board) {
                ++named;
                boards[static_cast<std::size_t>(i)]->serve([](const QByteArray &) { return true; }, {});
            } else if (got == app::SessionBoard::Claim::Raised) {
                ++handedOver;
            } else {
                ADD_FAILURE() << "launch " << i << ": " << boards[static_cast<std::size_t>(i)]->problem().toStdString();
            }
        }
        return finished == Launches;
    });
    EXPECT_EQ(finished, Launches);
    EXPECT_EQ(named, 1);
    EXPECT_EQ(handedOver, Launches - 1);
}

// Raises are paced: calls that come while a raise waits are all answered by that one raise,
// with the newest token.
TEST_F(SessionBoardTest, ACallStormIsServedByOneRaisePerInterval)
{
    app::SessionBoard running(bus("board"));
    ASSERT_EQ(running.claim({}), app::SessionBoard::Claim::Board);
    std::vector<std::int64_t> raisedAt;
    std::vector<QByteArray> tokens;
    running.serve(
        [&](const QByteArray &token) {
            raisedAt.push_back(app::SessionBoard::nowMs());
            tokens.push_back(token);
            return true;
        },
        {});
    QDBusConnection caller = bus("storm");
    std::vector<QDBusPendingCall> calls;
    for (int i = 0; i < 200; ++i) {
        const QVariantMap data{{"activation-token", QStringLiteral("t%1").arg(i)}};
        calls.push_back(caller.asyncCall(call("Activate", {data})));
    }
    serveUntil([&] {
        for (const auto &c : calls) {
            if (!c.isFinished()) return false;
        }
        return true;
    });
    for (const auto &c : calls) {
        EXPECT_FALSE(c.isError()) << c.error().message().toStdString();
    }
    ASSERT_GE(raisedAt.size(), 1u);
    ASSERT_LE(raisedAt.size(), 2u) << "200 calls at once: the first raise, then one for all the rest";
    if (raisedAt.size() == 2) {
        EXPECT_GE(raisedAt[1] - raisedAt[0], app::SessionBoard::RaiseIntervalMs - 1);
    }
    EXPECT_EQ(tokens.back(), "t199");
}

// What the board answers besides Activate: its actions by name, an error for any other action
// or a parameter, an error for Open (it opens no files) and for calls it does not have.
TEST_F(SessionBoardTest, AnswersActionsAndRefusesWhatItDoesNotDo)
{
    app::SessionBoard running(bus("board"));
    ASSERT_EQ(running.claim({}), app::SessionBoard::Claim::Board);
    std::vector<QString> ran;
    running.serve([](const QByteArray &) { return true; },
        [&ran](const QString &name) {
            if (name != "quit") return false;
            ran.push_back(name);
            return true;
        });
    QDBusConnection caller = bus("caller");
    struct Case {
        const char *what;
        QString member;
        QVariantList arguments;
        const char *error; // nullptr: a plain reply
    };
    const QVariantMap none;
    const std::vector<Case> cases{
        {"quit", "ActivateAction", {"quit", QVariantList{}, none}, nullptr},
        {"an unknown action", "ActivateAction", {"jump", QVariantList{}, none}, "org.freedesktop.DBus.Error.InvalidArgs"},
        {"quit with a parameter", "ActivateAction", {"quit", QVariantList{QVariant::fromValue(QDBusVariant(1))}, none},
            "org.freedesktop.DBus.Error.InvalidArgs"},
        {"Open", "Open", {QStringList{"file:///tmp/x"}, none}, "org.freedesktop.DBus.Error.NotSupported"},
        {"Activate with the wrong signature", "Activate", {QStringLiteral("raise")}, "org.freedesktop.DBus.Error.UnknownMethod"},
        {"a method it does not have", "Quit", {}, "org.freedesktop.DBus.Error.UnknownMethod"},
    };
    for (const Case &c : cases) {
        QDBusPendingCall pending = caller.asyncCall(call(c.member, c.arguments));
        serveUntil([&] { return pending.isFinished(); });
        ASSERT_TRUE(pending.isFinished()) << c.what;
        if (c.error) {
            EXPECT_EQ(pending.error().name().toStdString(), c.error) << c.what;
        } else {
            EXPECT_FALSE(pending.isError()) << c.what << ": " << pending.error().message().toStdString();
        }
    }
    EXPECT_EQ(ran, std::vector<QString>{"quit"});
}

// What holds the name and does not answer as a board does, or no bus at all: the launch stands
// alone and says why.
TEST_F(SessionBoardTest, ALaunchThatCannotHandOverStandsAlone)
{
    QDBusConnection squatter = bus("squatter");
    ASSERT_EQ(squatter.interface()->registerService(app::AppId).value(), QDBusConnectionInterface::ServiceRegistered);
    auto launched = launch("launch", {});
    serveUntil([&] { return ready(launched); });
    EXPECT_EQ(launched.get(), app::SessionBoard::Claim::NoAnswer);

    app::SessionBoard lonely(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), "nobus"));
    EXPECT_EQ(lonely.claim({}), app::SessionBoard::Claim::NoBus);
    EXPECT_TRUE(lonely.problem().startsWith("no session bus")) << lonely.problem().toStdString();
    QDBusConnection::disconnectFromBus("nobus");
}

// The launcher's token for the window system the board is on, under either key.
TEST(LaunchToken, TakesTheKeyOfTheWindowSystemFirstAndTheOtherElse)
{
    struct Case {
        const char *what;
        QVariantMap data;
        bool x11;
        QByteArray token;
    };
    const std::vector<Case> cases{
        {"both, X11", {{"activation-token", "xdg"}, {"desktop-startup-id", "sn_TIME1"}}, true, "sn_TIME1"},
        {"both, Wayland", {{"activation-token", "xdg"}, {"desktop-startup-id", "sn_TIME1"}}, false, "xdg"},
        {"GIO 2.74 on Wayland: the startup id alone", {{"desktop-startup-id", "xdg"}}, false, "xdg"},
        {"X11 with the activation token alone", {{"activation-token", "sn_TIME1"}}, true, "sn_TIME1"},
        {"no string", {{"activation-token", 42}}, false, ""},
        {"a space", {{"activation-token", "a b"}}, false, ""},
        {"too long", {{"activation-token", QString(app::MaxTokenBytes + 1, u'x')}}, false, ""},
        {"none", {}, true, ""},
    };
    for (const Case &c : cases) EXPECT_EQ(app::launchToken(c.data, c.x11), c.token) << c.what;
}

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

// A session bus of the test's own for the whole run, stopped at its end.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    QProcess daemon;
    daemon.start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address=1"});
    if (!daemon.waitForStarted() || !daemon.waitForReadyRead(5000)) {
        fprintf(stderr, "cannot start dbus-daemon (Debian package dbus-daemon)\n");
        return 1;
    }
    g_address = QString::fromUtf8(daemon.readLine()).trimmed();
    const int status = RUN_ALL_TESTS();
    daemon.terminate();
    daemon.waitForFinished(3000);
    return status;
}
