// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/soundchoice.h"

#include <QString>

#include <string>

namespace app {

// What the dialog for a start-up failure says: its title, the one line of what went wrong, and
// below it the reason and what to do about it.
struct FailureText {
    QString title;
    QString text;
    QString details;
};
FailureText failureText(const SoundFailure &failure);
// For a theme the program does not have: `why` is the reason chooseTheme gives.
FailureText themeFailureText(const std::string &why, const std::string &settingsFile);

// When the board cannot start and nobody reads standard error (the program was started from a
// menu, not a terminal), a small dialog says why and what to do, and returns once it is closed;
// it opens the application first when none is open yet. With a terminal on standard error the
// line printed there is enough, and nothing is shown.
void reportStartFailure(const FailureText &text, int &argc, char **argv);
inline void reportStartFailure(const SoundFailure &failure, int &argc, char **argv)
{
    reportStartFailure(failureText(failure), argc, argv);
}

} // namespace app
