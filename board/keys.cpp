// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the board (board/keytable.cpp). Each stands for a pad or a panel button or the
// link and presses it as a left click in its middle would; Return presses the control that has
// the keyboard focus when the key is served, and Tab and Shift+Tab move that focus in their turn.
#include "board/frmtavix.h"
#include "board/keytable.h"

forms::Control *frmTavix::keyTarget(const forms::FormEvent &key)
{
    const std::optional<keys::Action> action = keys::actionOf(key.scanCode, key.key, key.shift);
    if (!action) return nullptr;
    switch (*action) {
    case keys::Action::RedPad: return &imgRed[2];
    case keys::Action::BluePad: return &imgBlue[2];
    case keys::Action::GreenPad: return &imgGreen[2];
    case keys::Action::YellowPad: return &imgYellow[2];
    case keys::Action::Start: return &imgStart[0];
    case keys::Action::Level: return &imgLevel[0];
    case keys::Action::Power: return &imgPower[0];
    case keys::Action::Link: return &lblEmail;
    case keys::Action::Focused: return focus() ? focus() : &imgStart[0];
    case keys::Action::FocusNext:
    case keys::Action::FocusPrevious:
    case keys::Action::Menu: // the window's own: they press nothing here
    case keys::Action::Help:
    case keys::Action::CloseMenu: break;
    }
    return nullptr;
}

int frmTavix::focusStep(const forms::FormEvent &key) const
{
    const std::optional<keys::Action> action = keys::actionOf(key.scanCode, key.key, key.shift);
    if (action == keys::Action::FocusNext) return 1;
    if (action == keys::Action::FocusPrevious) return -1;
    return 0;
}

bool frmTavix::keyActsOnFocus(const forms::FormEvent &key) const
{
    return keys::actionOf(key.scanCode, key.key, key.shift) == keys::Action::Focused;
}
