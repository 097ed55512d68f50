// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace forms {

class Image;
class Label;

enum class AccessibleRole { None, Button, Label, Link };

// What assistive technology (a screen reader) is told about a control. A control without a
// role is not shown to it.
struct AccessibleInfo {
    AccessibleRole Role = AccessibleRole::None;
    std::string Name; // empty: a label's caption
    std::string Description;
    // The control reads as checked while it shows a copy of this holder's picture (a lit pad).
    const Image *CheckedWith = nullptr;
    // The control is called by this label's caption (a button by the caption that tells its value).
    const Label *NamedBy = nullptr;
};

// Focus: a key or assistive technology pressed the control, which a screen reader then reads.
enum class AccessibleChange { Name, State, Focus };

} // namespace forms
