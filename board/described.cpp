// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the board: the pads, the panel buttons, the level caption
// and the link, in reading order, with the keys that press them. A lit pad reads as checked.
#include "board/frmtavix.h"

void frmTavix::describeControls()
{
    using forms::AccessibleRole;
    Description = "A memory game. Repeat the notes the board plays. Keys: Q, W, A and S press the red, "
                  "blue, green and yellow pads (also keypad 7, 9, 1 and 3); Space starts a game; L steps "
                  "the level; Escape closes the board.";
    describe(imgRed[2], {AccessibleRole::Button, "Red pad", "top left; key Q or keypad 7", &imgRed[0]});
    describe(imgBlue[2], {AccessibleRole::Button, "Blue pad", "top right; key W or keypad 9", &imgBlue[0]});
    describe(imgGreen[2], {AccessibleRole::Button, "Green pad", "bottom left; key A or keypad 1", &imgGreen[0]});
    describe(imgYellow[2], {AccessibleRole::Button, "Yellow pad", "bottom right; key S or keypad 3", &imgYellow[0]});
    describe(imgStart[0], {AccessibleRole::Button, "Start", "begins a new game; key Space or Return", nullptr});
    describe(imgLevel[0], {AccessibleRole::Button, "", "steps the level from 1 to 9; key L", nullptr, &lblLevel[0]});
    describe(lblLevel[0], {AccessibleRole::Label, "", "the level", nullptr});
    describe(imgPower[0], {AccessibleRole::Button, "Power", "closes the board; key Escape or Ctrl+Q", nullptr});
    describe(lblEmail, {AccessibleRole::Link, "", "writes a mail to this address", nullptr});
}
