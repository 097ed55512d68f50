// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the board: the pads, the panel buttons, the level caption
// and the link, in reading order, with the keys that press them (board/keytable.h). A lit pad
// reads as checked. The order is also the order in which Tab moves the keyboard focus, and
// each control that takes it has its focus ring here.
#include "board/frmtavix.h"
#include "board/keytable.h"

#include <QCoreApplication>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using keys::Action;

// An action's keys in the player's language: "Q, keypad 7 or Home".
QString keyNames(Action action)
{
    QStringList names;
    for (const keys::Key &k : keys::table()) {
        if (k.action == action) names << QCoreApplication::translate("Keys", std::string(k.name).c_str());
    }
    QString out = names.value(0);
    for (qsizetype i = 1; i < names.size(); ++i) {
        //: Joins the last two names of a list of keys: "Escape or Ctrl+Q".
        out = i + 1 == names.size() ? QCoreApplication::translate("Board", "%1 or %2").arg(out, names[i])
                                    : out + QCoreApplication::translate("Keys", ", ") + names[i];
    }
    return out;
}

qsizetype keyCount(Action action)
{
    return std::count_if(
        keys::table().begin(), keys::table().end(), [action](const keys::Key &k) { return k.action == action; });
}

// A control's description: what it is or does, then its keys ("top left; keys Q, keypad 7 or
// Home"), with the plural the number of keys takes.
std::string keysDescribed(const char *source, Action action)
{
    return QCoreApplication::translate("Board", source, nullptr, int(keyCount(action)))
        .arg(keyNames(action))
        .toStdString();
}

// The ring runs this far inside a pad's face, along its edges and its two cut corners.
constexpr double PadRingInset = 4; // whole pixels: the line lies on pixel edges at scales 1, 1.5 and 2

// A pad's face as the hit map has it (the red one spans pixels 25 to 164 on both axes,
// with the corners where x + y < 150 and x + y > 288 cut away; the others mirror it about the
// board's middle), shrunk by the inset.
QPainterPath padRing(bool right, bool bottom)
{
    const double lo = 25 + PadRingInset, hi = 165 - PadRingInset;
    const double cutIn = 150 + PadRingInset * std::sqrt(2.0), cutOut = 290 - PadRingInset * std::sqrt(2.0);
    QPolygonF face{{lo, cutIn - lo}, {cutIn - lo, lo}, {hi, lo}, {hi, cutOut - hi}, {cutOut - hi, hi}, {lo, hi}};
    for (QPointF &p : face) p = {right ? 369 - p.x() : p.x(), bottom ? 369 - p.y() : p.y()};
    QPainterPath path;
    path.addPolygon(face);
    path.closeSubpath();
    return path;
}

// Around a panel button's jewel, 16 pixels across at (200, top).
QPainterPath jewelRing(int top)
{
    QPainterPath path;
    path.addEllipse(QPointF(208, top + 8), 11, 11);
    return path;
}

forms::AccessibleInfo accessibleInfo(forms::AccessibleRole role, const char *name, std::string description)
{
    forms::AccessibleInfo info;
    info.Role = role;
    info.Name = name;
    info.Description = std::move(description);
    return info;
}

forms::AccessibleInfo button(const char *name, std::string description)
{
    return accessibleInfo(forms::AccessibleRole::Button, name, std::move(description));
}

forms::AccessibleInfo pad(const char *name, std::string description, const forms::Image &lit)
{
    forms::AccessibleInfo info = button(name, std::move(description));
    info.CheckedWith = &lit;
    return info;
}

} // namespace

void frmTavix::describeControls()
{
    Description = QCoreApplication::translate("Board",
        "A memory game. Repeat the notes the board plays. %1 starts a game; %2 and %3 move the focus and "
        "%4 presses what has it; %5 closes the board. Each control tells its own keys.")
                      .arg(keyNames(Action::Start), keyNames(Action::FocusNext), keyNames(Action::FocusPrevious),
                          keyNames(Action::Focused), keyNames(Action::Power))
                      .toStdString();
    const auto withRing = [](forms::AccessibleInfo info, QPainterPath ring) {
        info.FocusRing = std::move(ring);
        return info;
    };
    // A screen reader names each control by its caption, as it stands on the board; what it
    // tells of it is in the player's language.
    describe(imgRed[2],
        withRing(
            pad("Red pad", keysDescribed(QT_TRANSLATE_N_NOOP("Board", "top left; keys %1"), Action::RedPad), imgRed[0]),
            padRing(false, false)));
    describe(imgBlue[2],
        withRing(pad("Blue pad", keysDescribed(QT_TRANSLATE_N_NOOP("Board", "top right; keys %1"), Action::BluePad),
                     imgBlue[0]),
            padRing(true, false)));
    describe(imgGreen[2],
        withRing(pad("Green pad", keysDescribed(QT_TRANSLATE_N_NOOP("Board", "bottom left; keys %1"), Action::GreenPad),
                     imgGreen[0]),
            padRing(false, true)));
    describe(imgYellow[2],
        withRing(
            pad("Yellow pad", keysDescribed(QT_TRANSLATE_N_NOOP("Board", "bottom right; keys %1"), Action::YellowPad),
                imgYellow[0]),
            padRing(true, true)));
    describe(imgStart[0],
        withRing(
            button("Start", keysDescribed(QT_TRANSLATE_N_NOOP("Board", "begins a new game; keys %1"), Action::Start)),
            jewelRing(176)));
    // The Level button steps the level: a screen reader says the new number at each press.
    forms::AccessibleInfo level = accessibleInfo(forms::AccessibleRole::Stepper, "Level",
        keysDescribed(QT_TRANSLATE_N_NOOP("Board", "steps the level from 1 to 9; keys %1"), Action::Level));
    level.Value = [this] { return static_cast<double>(Level); };
    level.ValueShownBy = &lblLevel[0];
    describe(imgLevel[0], withRing(level, jewelRing(196)));
    describe(lblLevel[0],
        accessibleInfo(
            forms::AccessibleRole::Label, "", QCoreApplication::translate("Board", "the level").toStdString()));
    describe(imgPower[0],
        withRing(
            button("Power", keysDescribed(QT_TRANSLATE_N_NOOP("Board", "closes the board; keys %1"), Action::Power)),
            jewelRing(156)));
    describe(lblEmail,
        accessibleInfo(forms::AccessibleRole::Link, "",
            keysDescribed(QT_TRANSLATE_N_NOOP("Board", "writes a mail to this address; keys %1"), Action::Link)));
}
