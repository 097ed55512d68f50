// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>

// The colour code a draw r in [0, 1) stands for: r x 3, exactly, rounded to nearest with
// halves to even (1.5 gives 2). Green and blue come twice as often as red and yellow.
inline std::int16_t NoteOfDraw(float r)
{
    return static_cast<std::int16_t>(std::nearbyint(static_cast<double>(r) * 3.0));
}
