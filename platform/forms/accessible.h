// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace forms {

class Image;

enum class AccessibleRole { None, Button, Label, Link };

// What assistive technology (a screen reader) is told about a control. A control without a
// role is not shown to it.
struct AccessibleInfo {
    AccessibleRole Role = AccessibleRole::None;
    std::string Name; // empty: a label's caption
    std::string Description;
    // The control reads as checked while it shows a copy of this holder's picture (a lit pad).
    const Image *CheckedWith = nullptr;
};

enum class AccessibleChange { Name, State };

} // namespace forms
