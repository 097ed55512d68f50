// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// The window tests' main: GoogleTest's flags taken, then `beforeApplication` (which may read the
// remaining arguments and set the environment Qt reads at start), then a QApplication on Qt's
// offscreen platform unless another is asked for, with a runtime folder of the build's where
// none is set (Qt would make one in the temporary folder and leave it there), and every test run.
int runWindowTests(int argc, char **argv, const std::function<void(int argc, char **argv)> &beforeApplication = {});
