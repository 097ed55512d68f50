// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace app {

// When no sound output opened and nobody reads standard error (the program was started from a
// menu, not a terminal), a small dialog says what is missing and what to check, and returns
// once it is closed. With a terminal on standard error the line printed there is enough, and
// nothing is shown.
void reportNoSound(const std::string &why);

} // namespace app
