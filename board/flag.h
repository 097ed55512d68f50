// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// X11 defines True and False as the numbers 1 and 0; the game's True is -1. Where that header
// comes first, stop here rather than let it stand in for the game's flags.
#if defined(True) || defined(False)
#error                                                                                                                 \
    "True or False is a macro here (from <X11/Xlib.h>?): include X11 headers only in files that need them, after this one"
#endif

// A flag of the game record: 16 bits, True has every bit set, and every test compares with True.
// A scoped type, so that a macro defined after this header (True as 1) cannot stand in silently
// either: a plain number neither compares with a Flag nor is assigned to one.
enum class Flag : std::int16_t { False = 0, True = -1 };

inline constexpr Flag True = Flag::True;
inline constexpr Flag False = Flag::False;
