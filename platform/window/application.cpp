// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/application.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <unistd.h>
#include <vector>

namespace window {
namespace {

// What Qt says while it opens the display, held back: on success it is passed on as it came, on
// failure its first message is the reason, and the rest (Qt's advice to reinstall) is dropped.
struct HeldMessage {
    QtMsgType type;
    const char *category; // Qt's category names are static strings
    QString text;
};

QtMessageHandler g_previous = nullptr;
std::vector<HeldMessage> g_held;
QByteArray g_waylandToken;
QByteArray g_startupId;
EchoRule g_echo = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        g_held.push_back({type, context.category, text});
        return;
    }
    QByteArray reason;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        reason = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    } else {
        reason = (g_held.empty() ? text : g_held.front().text).simplified().toLocal8Bit();
        reason = QByteArray::fromStdString(g_echo(reason.toStdString()));
    }
    std::fprintf(stderr, "tavix: no display: %s\n", reason.constData());
    std::fflush(stderr);
    // Qt is half set up and aborts once this handler returns; nothing of the program exists yet.
    _exit(1);
}

} // namespace

QByteArray preferredPlatform(const Session &session)
{
    if (!session.chosenPlatform.isEmpty() || !session.wayland || !session.x11) return {};
    for (const QByteArray &desktop : session.desktop.split(':')) {
        if (desktop == "KDE") return "wayland;xcb";
    }
    return "xcb";
}

std::unique_ptr<QApplication> openApplication(int &argc, char **argv, EchoRule echo)
{
    g_echo = echo;
    const QByteArray platform =
        preferredPlatform({qgetenv("QT_QPA_PLATFORM"), qEnvironmentVariableIsSet("WAYLAND_DISPLAY"),
            qEnvironmentVariableIsSet("DISPLAY"), qgetenv("XDG_CURRENT_DESKTOP")});
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
    // Qt's X11 platform takes the startup id from the environment as it opens the display.
    g_waylandToken = qgetenv("XDG_ACTIVATION_TOKEN");
    g_startupId = qgetenv("DESKTOP_STARTUP_ID");
    g_previous = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(g_previous);
    for (const HeldMessage &message : g_held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category);
        g_previous(message.type, context, message.text);
    }
    g_held.clear();
    // Qt's Wayland platform activates the window it shows first with XDG_ACTIVATION_TOKEN only.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && g_waylandToken.isEmpty() &&
        !g_startupId.isEmpty()) {
        qputenv("XDG_ACTIVATION_TOKEN", g_startupId);
    }
    return application;
}

LaunchTokens launchTokens() { return {g_waylandToken, g_startupId}; }

} // namespace window
