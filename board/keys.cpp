// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the board. Each stands for a pad or a panel button and presses it as a left
// click in its middle would. The pad keys lie as the pads do: Q W over A S, keypad 7 9 over
// 1 3, and with Num Lock off the same keypad keys, Home Page-Up over End Page-Down, which is
// also the square of the navigation keys.
#include "board/frmtavix.h"

#include <Qt>

namespace {

enum class Target { Red, Blue, Green, Yellow, Power, Start, Level };

struct Binding {
    int key;
    int modifiers; // vbCtrlMask and vbAltMask as they must be; Shift never matters
    bool keypadOnly;
    Target target;
};

constexpr int Ctrl = forms::vbCtrlMask;

constexpr Binding Bindings[] = {
    {Qt::Key_Q, 0, false, Target::Red},
    {Qt::Key_W, 0, false, Target::Blue},
    {Qt::Key_A, 0, false, Target::Green},
    {Qt::Key_S, 0, false, Target::Yellow},
    {Qt::Key_7, 0, true, Target::Red},
    {Qt::Key_9, 0, true, Target::Blue},
    {Qt::Key_1, 0, true, Target::Green},
    {Qt::Key_3, 0, true, Target::Yellow},
    {Qt::Key_Home, 0, false, Target::Red},
    {Qt::Key_PageUp, 0, false, Target::Blue},
    {Qt::Key_End, 0, false, Target::Green},
    {Qt::Key_PageDown, 0, false, Target::Yellow},
    {Qt::Key_Space, 0, false, Target::Start},
    {Qt::Key_Return, 0, false, Target::Start},
    {Qt::Key_Enter, 0, false, Target::Start},
    {Qt::Key_L, 0, false, Target::Level},
    {Qt::Key_Tab, 0, false, Target::Level},
    {Qt::Key_Escape, 0, false, Target::Power},
    {Qt::Key_Q, Ctrl, false, Target::Power},
};

} // namespace

forms::Control *frmTavix::keyTarget(int key, int shift)
{
    const int modifiers = shift & (forms::vbCtrlMask | forms::vbAltMask);
    const bool keypad = shift & forms::KeypadMask;
    for (const Binding &b : Bindings) {
        if (b.key != key || b.modifiers != modifiers || (b.keypadOnly && !keypad)) continue;
        switch (b.target) {
        case Target::Red: return &imgRed[2];
        case Target::Blue: return &imgBlue[2];
        case Target::Green: return &imgGreen[2];
        case Target::Yellow: return &imgYellow[2];
        case Target::Power: return &imgPower[0];
        case Target::Start: return &imgStart[0];
        case Target::Level: return &imgLevel[0];
        }
    }
    return nullptr;
}
