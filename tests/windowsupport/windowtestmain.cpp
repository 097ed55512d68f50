// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windowsupport/windowtestmain.h"

#include "platform/window/painting.h"

#include <QApplication>

#include <gtest/gtest.h>

// Runs the tests inside one QApplication and returns GoogleTest's result; the environment is
// settled first because Qt picks its platform plugin during construction.
int runWindowTests(int argc, char **argv, const std::function<void(int argc, char **argv)> &beforeApplication)
{
    testing::InitGoogleTest(&argc, argv);
    if (beforeApplication) beforeApplication(argc, argv);
    // Runs after the callback, so a value set there wins; a variable set but empty also counts as
    // set.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", TAVIX_TEST_RUNTIME_DIR);
    QApplication app(argc, argv);
    window::installFontSubstitutes();
    return RUN_ALL_TESTS();
}
