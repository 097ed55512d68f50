// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flatboard.h"

#include <QImage>

namespace artgen {

// A panel button of a flat theme: the classic jewel's disc and mask (jewel.h), its rim and body
// in the theme's colours and no glint. `pressed` is the button's bright colour, `released` the
// dark one.
QImage drawFlatJewel(Look look, QRgb body, int scale);

// The classic link cursor (linkcursor.h), its sixteen colours mapped to the theme's.
QImage recolouredCursor(Look look, const QImage &classic);

} // namespace artgen
