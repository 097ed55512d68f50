// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's octagon outline, and moving the board by hand.
#include "board/frmtavix.h"
#include "platform/forms/engine.h"

void frmTavix::ShapeWindow()
{
    BoardPoints = {{{116, 0}, {252, 0}, {368, 116}, {368, 252}, {252, 368}, {116, 368}, {0, 252}, {0, 116}}};
    const forms::Region octagon = forms::CreatePolygonRgn(BoardPoints.data(), 8, forms::ALTERNATE);
    forms::SetWindowRgn(*this, octagon, true); // the window keeps the region from here on
}

void frmTavix::FormDrag(forms::Form &TheForm)
{
    forms::Engine::current().ReleaseCapture();
    TheForm.moveWithPointer(); // returns when the button is released
}
