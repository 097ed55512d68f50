// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and unloading the board.
#include "board/frmtavix.h"

#include "sound/modmidi.h"

void frmTavix::Form_Load()
{
    ShapeWindow();
    modMidi::OpenMidi();
    Level = 1;
}

void frmTavix::Form_Unload(int &Cancel)
{
    (void)Cancel; // unloading always goes ahead
    modMidi::CloseMidi();
    // The engine lets go of the board once every handler interrupted by the unload has
    // unwound; nothing of it is touched after this.
}
