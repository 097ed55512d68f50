// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainterPath>

#include <functional>
#include <string>

namespace forms {

class Image;
class Label;

// Stepper: a button that steps a number (its Value) on every press, as a spin button does.
enum class AccessibleRole { None, Button, Stepper, Label, Link };

// What assistive technology (a screen reader) is told about a control. A control without a
// role is not shown to it.
struct AccessibleInfo {
    AccessibleRole Role = AccessibleRole::None;
    std::string Name; // empty: a label's caption
    std::string Description;
    // The control reads as checked while it shows a copy of this holder's picture (a lit pad).
    const Image *CheckedWith = nullptr;
    // The number a stepper stands for (the level), read when asked, and the label that shows
    // it: each new caption of that label is reported as a new value.
    std::function<double()> Value;
    const Label *ValueShownBy = nullptr;
    // Where the focus ring runs around the control, in window pixels; empty: around its
    // rectangle.
    QPainterPath FocusRing;
};

// A button, a stepper and a link can be pressed (a key presses them, assistive technology may
// too) and so take the keyboard focus, in the order the form describes them.
inline bool takesFocus(const AccessibleInfo &info)
{
    return info.Role == AccessibleRole::Button || info.Role == AccessibleRole::Stepper ||
        info.Role == AccessibleRole::Link;
}

// Focus: a key or assistive technology pressed the control, which then has the keyboard focus
// and which a screen reader reads.
enum class AccessibleChange { Name, State, Value, Focus };

} // namespace forms
