// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Must not build: after X11's header, True is the number 1, which a flag neither takes nor equals.
#include "board/flag.h"

#include <X11/Xlib.h>

bool finished(Flag over) { return over == True; }
