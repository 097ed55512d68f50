// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/accessible.h"

#include <QRect>
#include <QRegion>

namespace forms {

class Control;
class Form;

// What the form engine asks of the window system. Implementations turn the display's input
// into events on the engine's queue and never call a handler themselves.
class Display {
public:
    virtual ~Display() = default;

    virtual void show(Form &form) = 0; // the first show centres the window on the screen
    virtual void hide() = 0;
    virtual void applyRegion(const QRegion &outline) = 0; // only the outline belongs to the window
    virtual void invalidate(const QRect &area) = 0; // repaint when the window next paints
    // On the screen before returning; what the screen already shows as it is need not be
    // painted again.
    virtual void repaintNow(const QRect &area) = 0;
    // Moves the window with the pointer from the press in progress until the button is
    // released, and only then returns. The release is the move's and reaches no control.
    virtual void moveWithPointer() = 0;
    // A described control's accessible name or state changed (a caption, a lit pad).
    virtual void accessibleChanged(const Control &control, AccessibleChange what)
    {
        (void)control;
        (void)what;
    }
};

} // namespace forms
