// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace artgen {

// A 16 x 16 jewel button: a disc of 156 opaque pixels (one-pixel black rim, white glint at the
// upper left, body in `body`), every other pixel fully transparent.
QImage drawJewel(QRgb body, int scale);

} // namespace artgen
