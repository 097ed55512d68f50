// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One board per user and display: where its socket may live, and a later launch handing over.
#include "app/singleboard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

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
    ASSERT_TRUE(QDir().mkdir(dir("open")));
    ::chmod(QFile::encodeName(dir("open")).constData(), 0755);
    ASSERT_TRUE(QFile::link(m_dir.path(), dir("link")));
    for (const QString &runtime :
        {dir("open"), dir("link"), dir("missing"), QStringLiteral("relative/run"), QString()}) {
        EXPECT_EQ(app::SingleBoard::socketPath(runtime, "xcb", ":0"), QString()) << runtime.toStdString();
    }
}

// A later launch finds the running board, which is asked to come to the front; once that board
// is gone, the next launch finds nothing and gets a board of its own.
TEST_F(SocketPath, ALaterLaunchHandsOverToTheRunningBoard)
{
    const QString path = app::SingleBoard::socketPath(m_dir.path(), "xcb", ":0");
    int raised = 0;
    {
        app::SingleBoard running(path);
        EXPECT_FALSE(running.handOver()) << "nothing runs yet";
        running.listen([&raised] { ++raised; });
        struct stat st { };
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_TRUE(S_ISSOCK(st.st_mode));
        EXPECT_EQ(st.st_mode & 077, 0u) << "the socket is the user's alone";

        EXPECT_TRUE(app::SingleBoard(path).handOver());
        for (int i = 0; i < 100 && raised == 0; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(raised, 1);
    }
    EXPECT_FALSE(QFile::exists(path)) << "the board took its socket away";
    EXPECT_FALSE(app::SingleBoard(path).handOver());
}

} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
