// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace artgen {

enum class Pad { Red, Green, Blue, Yellow };

// A tone of a pad's colour: `strong` in the pad's own channels, `weak` in the others.
QRgb tone(Pad pad, int strong, int weak);

// The whole board, 369 x 369 logical pixels drawn at `scale` (1, 2 or 3) device pixels to each,
// with all four faces lit or all four dark. Its shapes are mirror images about column 184 and
// row 184, except the link's plate along the bottom edge; the light comes from the upper left.
QImage drawBoard(bool lit, int scale);

// One pad's 185 x 185 logical quarter of a board drawing, the corner outside the octagon in
// magenta. Red is the quarter at (0, 0), blue at (184, 0), green at (0, 184), yellow at (184, 184).
QImage padPicture(const QImage &board, Pad pad, int scale);

} // namespace artgen
