// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Must not build: X11's True (1) is defined before the game's flags.
#include "board/flag.h"

#include <X11/Xlib.h>

Flag over = True;
