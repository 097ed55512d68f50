// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a game, and the computer's turn.
#include "board/frmtavix.h"
#include "sound/modmidi.h"

#include <algorithm>

void frmTavix::NewGame()
{
    Intro();
    RandomizeNotes();
    modMidi::Delay(200);
    RoundNoteCount = 0;
    PlayerNoteCount = 0;
    LastNoteIndex = 0;
    AiNoteCount = 0;
    GameOver = False;
    m_gameRuns = true;
    m_longestRound = 0;
    AiTurn();
}

void frmTavix::AiTurn()
{
    if (GameOver == True) return;
    AiNoteCount = 0;
    PlayerNoteCount = 0;
    modMidi::Delay(600);
    // The end is this turn's own; the record is read afresh at every use, since presses
    // served inside the notes may change it (a nested turn, even a whole new game).
    // A sequence grown past its last slot (only level changes or nested turns get there)
    // is played up to that slot.
    const int e = std::min<int>(LastNoteIndex, NoteSlots - 1);
    for (int i = 0; i <= e; ++i) {
        PlayTavix(AiNotes[static_cast<std::size_t>(i)], 200);
        modMidi::Delay(200);
        AiNoteCount = static_cast<std::int16_t>(AiNoteCount + 1);
    }
    LastNoteIndex = static_cast<std::int16_t>(LastNoteIndex + Level);
}
