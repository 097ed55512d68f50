// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace window {

// Asks the window manager to give the window no taskbar button. Qt has no flag for this: the
// state goes on the X11 window before it is first mapped. Does nothing off X11.
void skipTaskbar(QWidget &window);

// Sends what has been drawn to the display server now rather than when the program next
// waits for input.
void flushDisplay();

} // namespace window
