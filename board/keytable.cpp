// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/keytable.h"

#include "platform/forms/control.h"

#include <Qt>
#include <QtGlobal>

#include <array>

namespace keys {
namespace {

// These are the same bits a key event carries in its shift value, so actionOf can compare a row's
// modifiers with the event's directly.
constexpr int Ctrl = forms::vbCtrlMask;
constexpr int Shift = forms::vbShiftMask;

// The pads' places are the keys Q W over A S of a US keyboard and the keypad's 7 9 over 1 3,
// which are also its Home PgUp over End PgDn with Num Lock off; the navigation keys' square of
// Home PgUp over End PgDn presses them too.
constexpr Key Table[] = {
    {By::Place, 24, 0, "Q", Action::RedPad},
    {By::Place, 79, 0, "keypad 7", Action::RedPad},
    {By::Symbol, Qt::Key_Home, 0, "Home", Action::RedPad},
    {By::Place, 25, 0, "W", Action::BluePad},
    {By::Place, 81, 0, "keypad 9", Action::BluePad},
    {By::Symbol, Qt::Key_PageUp, 0, "Page Up", Action::BluePad},
    {By::Place, 38, 0, "A", Action::GreenPad},
    {By::Place, 87, 0, "keypad 1", Action::GreenPad},
    {By::Symbol, Qt::Key_End, 0, "End", Action::GreenPad},
    {By::Place, 39, 0, "S", Action::YellowPad},
    {By::Place, 89, 0, "keypad 3", Action::YellowPad},
    {By::Symbol, Qt::Key_PageDown, 0, "Page Down", Action::YellowPad},
    {By::Symbol, Qt::Key_Space, 0, "Space", Action::Start},
    {By::Symbol, Qt::Key_L, 0, "L", Action::Level},
    {By::Symbol, Qt::Key_Q, Ctrl, "Ctrl+Q", Action::Power},
    {By::Symbol, Qt::Key_M, 0, "M", Action::Link},
    {By::Symbol, Qt::Key_Tab, 0, "Tab", Action::FocusNext},
    {By::Symbol, Qt::Key_Backtab, 0, "Shift+Tab", Action::FocusPrevious},
    {By::Symbol, Qt::Key_Return, 0, "Return", Action::Focused},
    {By::Symbol, Qt::Key_Enter, 0, "keypad Enter", Action::Focused},
    {By::Symbol, Qt::Key_Menu, 0, "Menu", Action::Menu},
    {By::Symbol, Qt::Key_F10, Shift, "Shift+F10", Action::Menu},
    {By::Symbol, Qt::Key_F1, 0, "F1", Action::Help},
    {By::Symbol, Qt::Key_Escape, 0, "Escape", Action::CloseMenu},
};

// Pairs an action with its untranslated text. An action missing from Texts gets no line in
// lines(), even if Table gives it keys, so a new action needs an entry in both.
struct ActionText {
    Action action;
    std::string_view does;
};

// In the order the lines are shown. The board's dialogs show them translated (context "Keys").
constexpr ActionText Texts[] = {
    {Action::RedPad, QT_TRANSLATE_NOOP("Keys", "the red pad, top left")},
    {Action::BluePad, QT_TRANSLATE_NOOP("Keys", "the blue pad, top right")},
    {Action::GreenPad, QT_TRANSLATE_NOOP("Keys", "the green pad, bottom left")},
    {Action::YellowPad, QT_TRANSLATE_NOOP("Keys", "the yellow pad, bottom right")},
    {Action::Start, QT_TRANSLATE_NOOP("Keys", "Start: a new game")},
    {Action::Level, QT_TRANSLATE_NOOP("Keys", "Level: the next level, 1 to 9")},
    {Action::Power, QT_TRANSLATE_NOOP("Keys", "Power: close the board")},
    {Action::Link, QT_TRANSLATE_NOOP("Keys", "the address at the bottom: write a mail")},
    {Action::FocusNext,
        QT_TRANSLATE_NOOP("Keys", "move the focus to the next control: the pads, Start, Level, Power, the address")},
    {Action::FocusPrevious, QT_TRANSLATE_NOOP("Keys", "move the focus to the control before")},
    {Action::Focused, QT_TRANSLATE_NOOP("Keys", "press the control that has the focus (Start while none has it)")},
    {Action::Menu, QT_TRANSLATE_NOOP("Keys", "open the board's menu")},
    {Action::Help, QT_TRANSLATE_NOOP("Keys", "How to play")},
    {Action::CloseMenu, QT_TRANSLATE_NOOP("Keys", "close the menu or a dialog (never the board)")},
};

} // namespace

std::span<const Key> table() { return Table; }

// A row's modifiers take part in the match, so one physical key can serve two actions. Ctrl+Q on a
// US keyboard arrives with scan code 24: the place pass finds the red pad's row, but that wants no
// Ctrl, so the search goes on to the symbol pass and returns Power. Plain Q stops at the red pad.
std::optional<Action> actionOf(int scanCode, int qtKey, int shift)
{
    // No row asks for Alt, so holding it leaves a bit that matches nothing: Alt+L is no action.
    // Shift is kept out of this value because it is judged by a looser rule below.
    const int modifiers = shift & (forms::vbCtrlMask | forms::vbAltMask);
    const bool shifted = shift & forms::vbShiftMask;
    // Some window systems send Shift+Tab as Tab with Shift, not as Backtab.
    if (qtKey == Qt::Key_Tab && (shift & forms::vbShiftMask)) qtKey = Qt::Key_Backtab;
    for (const By by : {By::Place, By::Symbol}) {
        const int code = by == By::Place ? scanCode : qtKey;
        // Code 0 means the event does not tell this half of the key; the other pass can still find
        // it.
        if (code == 0) continue;
        for (const Key &k : Table) {
            // Shift is dropped from the row before the exact comparison, then asked for only where
            // the row names it. So Shift+L still steps the level, while F10 alone does not open
            // the menu. The Shift+Tab row has modifiers 0 and matches with Shift held, since its
            // code is already Backtab.
            if (k.by == by && k.code == code && (k.modifiers & ~Shift) == modifiers &&
                (!(k.modifiers & Shift) || shifted))
                return k.action;
        }
    }
    return std::nullopt;
}

std::string namesOf(Action action, std::string_view lastSeparator)
{
    // The views point into the names of the constant Table, so they stay valid; an action without
    // keys leaves the list empty and the result is an empty string.
    std::vector<std::string_view> names;
    for (const Key &k : Table) {
        if (k.action == action) names.push_back(k.name);
    }
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // With three names, i = 1 gives ", " and i = 2, the last, gives lastSeparator: "Q, keypad
        // 7 or Home". A single name gets no separator.
        if (i > 0) out += i + 1 == names.size() ? lastSeparator : ", ";
        out += names[i];
    }
    return out;
}

const std::vector<Line> &lines()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The texts stay in the source language here; translating is left to whoever shows them.
    static const std::vector<Line> all = [] {
        std::vector<Line> out;
        for (const ActionText &t : Texts) out.push_back({namesOf(t.action, ", "), std::string(t.does)});
        return out;
    }();
    return all;
}

std::string_view placeNote()
{
    // The macro only marks the text for the catalogues and returns it unchanged, so a caller must
    // translate it in the context "Keys".
    return QT_TRANSLATE_NOOP("Keys",
        "Q, W, A and S stand for the keys in those places on a US keyboard, whatever the layout: "
        "A, Z, Q and S on a French one, the apostrophe, comma, A and O on Dvorak.");
}

} // namespace keys
