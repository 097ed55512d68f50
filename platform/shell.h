// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Hands a URL to the desktop's default handler for its scheme (a "mailto:" link opens the
// user's mail program). No shell is involved: the URL travels as one argument.
namespace platform {

class Shell {
public:
    virtual ~Shell() = default;
    virtual bool openUrl(const std::string &url) = 0; // false when no handler took it
};

Shell &shell();
void setShell(Shell *shell);

} // namespace platform
