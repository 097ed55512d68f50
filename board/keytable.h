// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's keys: the one table of what each key does. The board reads it to serve a key,
// and every text that tells the player the keys (--help, the manual page, what a screen
// reader is told, the README, checked by a test) is made from it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace keys {

enum class Action {
    RedPad,
    BluePad,
    GreenPad,
    YellowPad,
    Start,
    Level,
    Power,
    Link,
    Focused, // presses the control that has the keyboard focus; Start while none has it
    FocusNext,
    FocusPrevious,
    // Not the board's: the window's own, served at once. They press nothing on the board.
    Menu, // opens the board's menu
    Help, // opens How to play
    CloseMenu, // closes the menu or a dialog; on the board itself it does nothing
};

// How a key is known. The pad keys go by their place, so that they lie as the pads do on every
// layout; the others by what they mean (Space, L, Ctrl+Q are where the layout puts them).
enum class By { Place, Symbol };

struct Key {
    By by;
    int code; // By::Place: the XKB keycode (evdev code + 8); By::Symbol: a Qt::Key
    // forms::vbCtrlMask and vbAltMask as they must be held; Shift matters only where it is given
    // (vbShiftMask: it must be held)
    int modifiers;
    std::string_view name; // as the player reads it
    Action action;
};

std::span<const Key> table();

// What a key pressed on the board does; nothing for a key the table does not have. The place
// is looked up first: a key in a pad's place is that pad, whatever its letter.
std::optional<Action> actionOf(int scanCode, int qtKey, int shift);

// The names of an action's keys, in the table's order: "Q, keypad 7 or Home" with " or ".
std::string namesOf(Action action, std::string_view lastSeparator = " or ");

// One line for the player per action, in the table's order: its keys ("Q, keypad 7, Home")
// and what they do.
struct Line {
    std::string keys;
    std::string does;
};
const std::vector<Line> &lines();

// What the player must know about keys that go by their place.
std::string_view placeNote();

} // namespace keys
