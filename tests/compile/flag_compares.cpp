// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Must build: the same test without X11, so that the two files beside it fail for X11 alone.
#include "board/flag.h"

static_assert(static_cast<std::int16_t>(True) == -1 && static_cast<std::int16_t>(False) == 0);
bool finished(Flag over) { return over == True; }
