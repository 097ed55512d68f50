// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the board: the pads, the panel buttons, the level caption
// and the link, in reading order, with the keys that press them (board/keytable.h). A lit pad
// reads as checked. The order is also the order in which Tab moves the keyboard focus, and
// each control that takes it has its focus ring here.
#include "board/frmtavix.h"
#include "board/keytable.h"

#include <QPolygonF>

#include <cmath>
#include <string>

namespace {

using keys::Action;

std::string keysOf(Action action)
{
    const std::string names = keys::namesOf(action);
    return (names.find(' ') == std::string::npos ? "key " : "keys ") + names;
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
    Description = "A memory game. Repeat the notes the board plays. " + keys::namesOf(Action::Start) +
        " starts a game; " + keys::namesOf(Action::FocusNext) + " and " + keys::namesOf(Action::FocusPrevious) +
        " move the focus and " + keys::namesOf(Action::Focused) + " presses what has it; " +
        keys::namesOf(Action::Power) + " closes the board. Each control tells its own keys.";
    const auto withRing = [](forms::AccessibleInfo info, QPainterPath ring) {
        info.FocusRing = std::move(ring);
        return info;
    };
    describe(
        imgRed[2], withRing(pad("Red pad", "top left; " + keysOf(Action::RedPad), imgRed[0]), padRing(false, false)));
    describe(imgBlue[2],
        withRing(pad("Blue pad", "top right; " + keysOf(Action::BluePad), imgBlue[0]), padRing(true, false)));
    describe(imgGreen[2],
        withRing(pad("Green pad", "bottom left; " + keysOf(Action::GreenPad), imgGreen[0]), padRing(false, true)));
    describe(imgYellow[2],
        withRing(pad("Yellow pad", "bottom right; " + keysOf(Action::YellowPad), imgYellow[0]), padRing(true, true)));
    describe(imgStart[0], withRing(button("Start", "begins a new game; " + keysOf(Action::Start)), jewelRing(176)));
    // The Level button steps the level: a screen reader says the new number at each press.
    forms::AccessibleInfo level = accessibleInfo(
        forms::AccessibleRole::Stepper, "Level", "steps the level from 1 to 9; " + keysOf(Action::Level));
    level.Value = [this] { return static_cast<double>(Level); };
    level.ValueShownBy = &lblLevel[0];
    describe(imgLevel[0], withRing(level, jewelRing(196)));
    describe(lblLevel[0], accessibleInfo(forms::AccessibleRole::Label, "", "the level"));
    describe(imgPower[0], withRing(button("Power", "closes the board; " + keysOf(Action::Power)), jewelRing(156)));
    describe(lblEmail,
        accessibleInfo(forms::AccessibleRole::Link, "", "writes a mail to this address; " + keysOf(Action::Link)));
}
