// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the board makes of the session it starts in: the platform it asks Qt for, and the time
// a launcher's startup id carries.
#include "platform/window/application.h"
#include "platform/window/x11.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

// Native Wayland under Plasma, X11 on other Wayland sessions that have Xwayland, and never
// against the user's own choice.
TEST(Session, ThePlatformFollowsTheDesktop)
{
    struct Case {
        window::Session session;
        QByteArray platform;
    };
    const Case cases[] = {
        {{"", true, true, "KDE"}, "wayland;xcb"},
        {{"", true, true, "ubuntu:KDE"}, "wayland;xcb"},
        {{"", true, true, "GNOME"}, "xcb"},
        {{"", true, true, "ubuntu:GNOME"}, "xcb"},
        {{"", true, true, ""}, "xcb"},
        {{"", true, true, "KDEX"}, "xcb"},
        {{"", true, false, "KDE"}, ""}, // no Xwayland: Qt's own choice
        {{"", false, true, "GNOME"}, ""}, // plain X11
        {{"xcb", true, true, "KDE"}, ""}, // the user chose
        {{"wayland", true, true, "GNOME"}, ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(window::preferredPlatform(c.session), c.platform)
            << c.session.desktop.toStdString() << " wayland=" << c.session.wayland << " x11=" << c.session.x11
            << " chosen=" << c.session.chosenPlatform.toStdString();
    }
}

TEST(Session, AStartupIdCarriesItsLaunchTime)
{
    struct Case {
        QByteArray id;
        std::uint32_t time;
    };
    const Case cases[] = {
        {"kwin-1234-host-tavix-0_TIME5678", 5678},
        {"gnome-shell/Tavix/1234-0-host_TIME4294967295", 4294967295u},
        {"a_TIME1_TIME42", 42},
        {"no-time-here", 0},
        {"x_TIME", 0},
        {"x_TIME12ab", 0},
        {"x_TIME4294967296", 0}, // more than X11's 32 bits
        {"", 0},
    };
    for (const Case &c : cases) EXPECT_EQ(window::startupIdTime(c.id), c.time) << c.id.toStdString();
}

} // namespace
