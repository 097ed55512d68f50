// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace window {

// A small modal dialog with an error icon, a title, one line that says what went wrong, the
// details below it, and a Close button; returns once it is closed.
void showErrorDialog(const QString &title, const QString &text, const QString &details);

} // namespace window
