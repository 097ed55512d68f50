// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's real window, on Qt's offscreen platform.
#include "platform/midi/midiout.h"
#include "platform/window/desktopshell.h"
#include "platform/window/formwindow.h"
#include "platform/window/painting.h"
#include "platform/window/qthost.h"
#include "sound/modmidi.h"
#include "tests/support/testgame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

namespace {

class BoardWindow : public testing::Test {
protected:
    BoardWindow() { m_engine.load(m_board); }

    QImage shot() { return m_window.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

    forms::EventQueue m_events;
    VirtualHost m_host{m_events};
    std::shared_ptr<midi::Recording> m_midi = std::make_shared<midi::Recording>();
    ProgramHarness m_harness{m_host, midi::recordingOutput(m_midi)};
    frmTavix m_board;
    window::FormWindow m_window{m_board, m_events};
    forms::Engine m_engine{m_events, m_host, m_window};
};

TEST_F(BoardWindow, IsAFramelessOctagonOfTheBoardsSize)
{
    EXPECT_TRUE(m_window.isVisible());
    EXPECT_EQ(m_window.size(), QSize(369, 368));
    EXPECT_TRUE(m_window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(m_window.mask(), *m_board.outline());
    const QImage image = shot();
    for (QPoint corner : {QPoint(2, 2), QPoint(366, 2), QPoint(2, 365), QPoint(366, 365)}) {
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "nothing painted outside the octagon";
    }
    for (QPoint inside : {QPoint(100, 100), QPoint(184, 2), QPoint(2, 184), QPoint(300, 300)}) {
        EXPECT_EQ(qAlpha(image.pixel(inside)), 255);
    }
}

TEST_F(BoardWindow, PaintsWhatTheControlsShow)
{
    const QImage dark = shot();
    m_board.LightAllButtons();
    const QImage lit = shot();
    EXPECT_EQ(lit.copy(20, 20, 10, 10), dark.copy(20, 20, 10, 10)) << "the frame does not light up";
    auto brightness = [](const QImage &img, QRect r) {
        long sum = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                sum += qRed(img.pixel(x, y)) + qGreen(img.pixel(x, y)) + qBlue(img.pixel(x, y));
        return sum;
    };
    const QRect redFace(80, 80, 40, 40);
    EXPECT_GT(brightness(lit, redFace), brightness(dark, redFace) * 3 / 2);
    // The white captions are drawn over the pads.
    int white = 0;
    for (int y = 152; y < 169; ++y)
        for (int x = 152; x < 189; ++x) white += lit.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_GT(white, 20) << "\"Power\" in white";
}

TEST_F(BoardWindow, ShowsTheLinkCursorOverTheLinkOnly)
{
    QTest::mouseMove(&m_window, {150, 352});
    EXPECT_EQ(m_window.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(m_window.cursor().hotSpot(), QPoint(16, 16));
    QTest::mouseMove(&m_window, {100, 100});
    EXPECT_EQ(m_window.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(BoardWindow, TurnsInputIntoQueuedEventsAndCallsNoHandler)
{
    QTest::mousePress(&m_window, Qt::LeftButton, {}, {100, 100});
    QTest::mouseRelease(&m_window, Qt::LeftButton, {}, {100, 100});
    QTest::mousePress(&m_window, Qt::RightButton, {}, {207, 183});
    QCloseEvent close;
    QCoreApplication::sendEvent(&m_window, &close);
    ASSERT_EQ(m_events.size(), 4u);
    EXPECT_EQ(m_events[0].kind, forms::FormEvent::Kind::Press);
    EXPECT_EQ(m_events[0].pos, QPointF(100, 100));
    EXPECT_EQ(m_events[0].button, forms::vbLeftButton);
    EXPECT_EQ(m_events[1].kind, forms::FormEvent::Kind::Release);
    EXPECT_EQ(m_events[2].button, forms::vbRightButton);
    EXPECT_EQ(m_events[3].kind, forms::FormEvent::Kind::Close);
    EXPECT_FALSE(close.isAccepted()) << "the engine unloads the board, not Qt";
    EXPECT_TRUE(m_window.isVisible());
    EXPECT_TRUE(m_midi->messages.empty()) << "no handler ran";
}

// The real host's sleeps never end before their tick, and input cuts a note's sleep short.
TEST(QtHost, SleepsToTheirTickOrUntilInputArrives)
{
    forms::EventQueue events;
    window::QtHost host(events);
    std::uint32_t start = host.tickCount();
    host.sleepUntil(start, 30, [] { return false; });
    EXPECT_GE(platform::ticksBetween(start, host.tickCount()), 30u);

    QTimer::singleShot(5, [&events] { events.push_back(forms::FormEvent::close()); });
    start = host.tickCount();
    host.sleepUntil(start, 10'000, [&events] { return !events.empty(); });
    EXPECT_EQ(events.size(), 1u);
    EXPECT_LT(platform::ticksBetween(start, host.tickCount()), 10'000u) << "woken by the input, not the end";

    // A queued event does not end a sleep whose wake condition does not hold.
    start = host.tickCount();
    host.sleepUntil(start, 20, [] { return false; });
    EXPECT_GE(platform::ticksBetween(start, host.tickCount()), 20u);
}

// SIGINT, SIGTERM and SIGHUP arrive as a close of the window, and wake a sleep that waits for one.
TEST(QtHost, TerminatingSignalsArriveAsAClose)
{
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sig);
        forms::EventQueue events;
        window::QtHost host(events);
        std::raise(sig);
        const std::uint32_t start = host.tickCount();
        host.sleepUntil(start, 10'000, [&events] { return forms::holdsClose(events); });
        EXPECT_TRUE(forms::holdsClose(events));
        EXPECT_LT(platform::ticksBetween(start, host.tickCount()), 10'000u);
    }
}

// A close ends the move by hand at once, though the button is still held.
TEST_F(BoardWindow, ACloseEndsTheMoveWhileTheButtonIsHeld)
{
    QTest::mousePress(&m_window, Qt::LeftButton, {}, {184, 100});
    ASSERT_TRUE(QGuiApplication::mouseButtons() & Qt::LeftButton);
    QTimer::singleShot(20, [this] { m_events.push_back(forms::FormEvent::close()); });
    bool released = false;
    QTimer::singleShot(
        5000, [this, &released] { // ends a move that did not end, so that the test fails rather than hangs
            released = true;
            QTest::mouseRelease(&m_window, Qt::LeftButton, {}, {184, 100});
        });
    m_window.moveWithPointer();
    EXPECT_FALSE(released) << "the move went on until the release";
    EXPECT_TRUE(QGuiApplication::mouseButtons() & Qt::LeftButton);
    QTest::mouseRelease(&m_window, Qt::LeftButton, {}, {184, 100});
}

// Links reach the desktop's opener as its one argument, untouched by any shell ('&' and ';'
// would end the command there), and what the opener prints stays off the game's stderr.
TEST(DesktopShell, HandsTheLinkToTheOpenerAsItsOneArgumentAndKeepsItsOutput)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString opener = dir.filePath(QStringLiteral("xdg-open"));
    {
        QFile script(opener);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n"
                     "for b in x-www-browser firefox mozilla; do echo \"xdg-open: $b: not found\" >&2; done\n"
                     "printf '%s\\n' \"$#\" \"$@\" > \"$0.args.part\" && mv \"$0.args.part\" \"$0.args\"\n");
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", dir.path().toLocal8Bit() + ':' + path);
    const std::string link = "mailto:tavix@example.org?subject=Tavix&body=hello;world";
    testing::internal::CaptureStderr();
    window::DesktopShell shell;
    const bool started = shell.openUrl(link);
    QFile args(opener + QStringLiteral(".args"));
    for (int i = 0; i < 500 && !args.exists(); ++i) QThread::msleep(10);
    const std::string noise = testing::internal::GetCapturedStderr();
    qputenv("PATH", path);
    EXPECT_TRUE(started);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly)) << "the opener did not run";
    EXPECT_EQ(args.readAll().toStdString(), "1\n" + link + "\n");
    EXPECT_EQ(noise, "");
}

} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    window::installFontSubstitutes();
    return RUN_ALL_TESTS();
}
