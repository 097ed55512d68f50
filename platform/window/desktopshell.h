// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shell.h"

namespace window {

// Opens links with the desktop's handler for their scheme (xdg-open), without a shell: the
// link is the opener's one argument.
class DesktopShell final : public platform::Shell {
public:
    bool openUrl(const std::string &url) override;
};

} // namespace window
