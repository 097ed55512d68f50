// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the board: the pads, the panel buttons, the level caption
// and the link, in reading order, with the keys that press them. A lit pad reads as checked.
#include "board/frmtavix.h"

namespace {

forms::AccessibleInfo accessibleInfo(forms::AccessibleRole role, const char *name, const char *description)
{
    forms::AccessibleInfo info;
    info.Role = role;
    info.Name = name;
    info.Description = description;
    return info;
}

forms::AccessibleInfo button(const char *name, const char *description)
{
    return accessibleInfo(forms::AccessibleRole::Button, name, description);
}

forms::AccessibleInfo pad(const char *name, const char *description, const forms::Image &lit)
{
    forms::AccessibleInfo info = button(name, description);
    info.CheckedWith = &lit;
    return info;
}

} // namespace

void frmTavix::describeControls()
{
    Description = "A memory game. Repeat the notes the board plays. Keys: Q, W, A and S press the red, "
                  "blue, green and yellow pads (also keypad 7, 9, 1 and 3); Space starts a game; L steps "
                  "the level; Escape closes the board.";
    describe(imgRed[2], pad("Red pad", "top left; key Q or keypad 7", imgRed[0]));
    describe(imgBlue[2], pad("Blue pad", "top right; key W or keypad 9", imgBlue[0]));
    describe(imgGreen[2], pad("Green pad", "bottom left; key A or keypad 1", imgGreen[0]));
    describe(imgYellow[2], pad("Yellow pad", "bottom right; key S or keypad 3", imgYellow[0]));
    describe(imgStart[0], button("Start", "begins a new game; key Space or Return"));
    // The Level button steps the level: a screen reader says the new number at each press.
    forms::AccessibleInfo level =
        accessibleInfo(forms::AccessibleRole::Stepper, "Level", "steps the level from 1 to 9; key L");
    level.Value = [this] { return static_cast<double>(Level); };
    level.ValueShownBy = &lblLevel[0];
    describe(imgLevel[0], level);
    describe(lblLevel[0], accessibleInfo(forms::AccessibleRole::Label, "", "the level"));
    describe(imgPower[0], button("Power", "closes the board; key Escape or Ctrl+Q"));
    describe(lblEmail, accessibleInfo(forms::AccessibleRole::Link, "", "writes a mail to this address"));
}
