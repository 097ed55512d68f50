// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a new sequence for the game record.
#include "board/frmtavix.h"

#include "platform/host.h"
#include "platform/random.h"

#include <cmath>

void frmTavix::RandomizeNotes()
{
    for (auto &slot : AiNotes) {
        platform::Randomize(static_cast<std::int32_t>(GetTickCount()));
        const float r = platform::Rnd();
        // The exact product, rounded to nearest with halves to even (1.5 gives 2): green and
        // blue come twice as often as red and yellow.
        slot = static_cast<std::int16_t>(std::nearbyint(static_cast<double>(r) * 3.0));
    }
}
