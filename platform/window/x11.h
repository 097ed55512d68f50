// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <functional>

class QByteArray;
class QWidget;

namespace window {

// Asks the window manager to give the window no taskbar button (nor a place in the pager). Qt
// has no flag for this. Before the window is first mapped the state goes on the X11 window, for
// the window manager to take as it manages it; once `mapped`, the window manager is asked, as
// with any state of a managed window. Does nothing off X11.
void skipTaskbar(QWidget &window, bool mapped);

// Asks the window manager to activate the window at another launch's request: as the
// application itself (source 1), with the time of the launcher's startup id
// (DESKTOP_STARTUP_ID, "..._TIME<n>") or else the X server's current time, which the window
// managers' focus-stealing rules accept where Qt's own request, carrying the time of the last
// input the board saw, is refused. The launcher's startup feedback for that id is ended too.
// Does nothing off X11.
void activateForLaunch(QWidget &window, const QByteArray &startupId);

// The time stamp a startup id carries ("..._TIME<n>"), if any.
std::uint32_t startupIdTime(const QByteArray &startupId);

// Sends what has been drawn to the display server now rather than when the program next
// waits for input.
void flushDisplay();

// Tells when another client destroys the window's X11 window (as `xdotool windowclose` does).
// Qt takes no note of that and would go on with no window at all. Does nothing off X11.
class DestroyWatch final : public QAbstractNativeEventFilter {
public:
    DestroyWatch(QWidget &window, std::function<void()> destroyed);
    ~DestroyWatch() override;
    DestroyWatch(const DestroyWatch &) = delete;
    DestroyWatch &operator=(const DestroyWatch &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    std::uint32_t m_window = 0;
    std::function<void()> m_destroyed;
};

} // namespace window
