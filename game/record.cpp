// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a new sequence for the game record.
#include "board/frmtavix.h"
#include "game/notedraw.h"
#include "platform/host.h"
#include "platform/random.h"

void frmTavix::RandomizeNotes()
{
    for (auto &slot : AiNotes) {
        platform::Randomize(static_cast<std::int32_t>(GetTickCount()));
        slot = NoteOfDraw(platform::Rnd());
    }
}
