// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three panel buttons: pressed while held, then Power, Start or Level on a click.
#include "board/frmtavix.h"
#include "board/modweb.h"
#include "platform/forms/engine.h"

#include <string>

void frmTavix::pressedLook(forms::ControlArray<forms::Image> &button) { button[0].Picture = button[1].Picture; }

void frmTavix::releasedLook(forms::ControlArray<forms::Image> &button) { button[0].Picture = button[2].Picture; }

// Every mouse button presses a panel button; none of the event's details matter.
void frmTavix::imgPower_MouseDown(int, int, int, float, float) { pressedLook(imgPower); }
void frmTavix::imgPower_MouseUp(int, int, int, float, float) { releasedLook(imgPower); }
void frmTavix::imgStart_MouseDown(int, int, int, float, float) { pressedLook(imgStart); }
void frmTavix::imgStart_MouseUp(int, int, int, float, float) { releasedLook(imgStart); }
void frmTavix::imgLevel_MouseDown(int, int, int, float, float) { pressedLook(imgLevel); }
void frmTavix::imgLevel_MouseUp(int, int, int, float, float) { releasedLook(imgLevel); }

void frmTavix::imgPower_Click(int) { forms::Engine::current().Unload(*this); }

void frmTavix::imgStart_Click(int) { NewGame(); }

void frmTavix::imgLevel_Click(int)
{
    Level = static_cast<std::int16_t>(Level + 1);
    if (Level > 9) Level = 1;
    for (int i = 0; i < 2; ++i) lblLevel[i].Caption = "Level " + std::to_string(Level);
}

void frmTavix::lblEmail_Click(int) { modWeb::OpenMailLink(); }
