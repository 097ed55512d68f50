// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegion>

#include <cstdint>
#include <memory>

namespace forms {

class Form;

// A point of a window outline, in window pixels.
struct POINTAPI {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

enum PolyFillMode { ALTERNATE = 1, WINDING = 2 };

// A window outline. Once applied it belongs to the window, which keeps it alive.
using Region = std::shared_ptr<const QRegion>;

// The region of the pixels inside the polygon. As with any polygon fill, a pixel belongs to it
// when its top-left corner lies inside, so the right-most column and bottom row of the bounds
// stay outside.
Region CreatePolygonRgn(const POINTAPI *points, int count, PolyFillMode mode);

// From now on only the region belongs to the window: the rest is neither drawn nor pressed.
void SetWindowRgn(Form &form, const Region &region, bool redraw);

} // namespace forms
