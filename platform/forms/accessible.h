// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
};

// Focus: a key or assistive technology pressed the control, which a screen reader then reads.
enum class AccessibleChange { Name, State, Value, Focus };

} // namespace forms
