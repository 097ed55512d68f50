// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QByteArray>

#include <memory>
#include <string>
#include <string_view>

namespace window {

// What the session offers the board, from its environment.
struct Session {
    QByteArray chosenPlatform; // QT_QPA_PLATFORM: the user's choice, kept as it is
    bool wayland = false; // WAYLAND_DISPLAY is set
    bool x11 = false; // DISPLAY is set (on a Wayland session: Xwayland)
    QByteArray desktop; // XDG_CURRENT_DESKTOP, e.g. "GNOME", "KDE", "ubuntu:GNOME"
};

// The platform the board asks Qt for (empty: Qt's own choice), so that it is both centred and
// crisp where the session allows. Under KDE Plasma, native Wayland: KWin centres new windows,
// lets the board off the taskbar, and draws it at the screen's own scale, where it enlarges X11
// programs (blurred) in its default settings. On other Wayland sessions with Xwayland (GNOME
// among them), X11: mutter places a Wayland window where it likes, and at whole scales the board
// is as crisp there through Xft.dpi. X11 stays the fallback where Qt's Wayland platform
// (qt6-wayland) is not installed. The user's QT_QPA_PLATFORM always wins.
QByteArray preferredPlatform(const Session &session);

// How a message repeats a value from outside (app/echo.h's rule).
using EchoRule = std::string (*)(std::string_view);

// The Qt application, on the window system Qt picks (QT_QPA_PLATFORM, WAYLAND_DISPLAY, DISPLAY).
// Where no display can be opened Qt would abort; instead this prints one line,
// "tavix: no display: WHY", WHY (which names the display) repeated by `echo`, and ends the
// program with status 1. `argc` must outlive the application, as for QApplication itself.
// Before that, the platform is chosen by preferredPlatform() unless the user chose one.
std::unique_ptr<QApplication> openApplication(int &argc, char **argv, EchoRule echo);

// The tokens the launcher gave this launch, as they were before Qt took them: the xdg-activation
// token (XDG_ACTIVATION_TOKEN) and the startup id (DESKTOP_STARTUP_ID). Empty where none was
// given. On Wayland a startup id alone is taken as the activation token, as GIO before 2.76
// passes the Wayland token.
struct LaunchTokens {
    QByteArray activationToken;
    QByteArray startupId;
};
LaunchTokens launchTokens();

} // namespace window
