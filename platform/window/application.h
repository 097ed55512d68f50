// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

#include <memory>

namespace window {

// The Qt application, on the window system Qt picks (QT_QPA_PLATFORM, WAYLAND_DISPLAY, DISPLAY).
// Where no display can be opened Qt would abort; instead this prints one line,
// "tavix: no display: WHY", and ends the program with status 1. `argc` must outlive the
// application, as for QApplication itself.
std::unique_ptr<QApplication> openApplication(int &argc, char **argv);

} // namespace window
