// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell.h"

namespace platform {
namespace {

// Until the desktop's shell is installed, links open nowhere.
class NoShell final : public Shell {
public:
    bool openUrl(const std::string &) override { return false; }
};

NoShell noShell;
Shell *currentShell = &noShell;

} // namespace

Shell &shell() { return *currentShell; }
void setShell(Shell *s) { currentShell = s ? s : &noShell; }

} // namespace platform
