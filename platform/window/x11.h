// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <functional>

class QWidget;

namespace window {

// Asks the window manager to give the window no taskbar button. Qt has no flag for this: the
// state goes on the X11 window before it is first mapped. Does nothing off X11.
void skipTaskbar(QWidget &window);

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
