// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace artgen {

enum class Pad { Red, Green, Blue, Yellow };

// The whole board, 369 x 369 pixels, with all four faces lit or all four dark. Its shapes are
// mirror images about column 184 and row 184; the light comes from the upper left.
QImage drawBoard(bool lit);

// One pad's 185 x 185 quarter of a board drawing, the corner outside the octagon in magenta.
// Red is the quarter at (0, 0), blue at (184, 0), green at (0, 184), yellow at (184, 184).
QImage padPicture(const QImage &board, Pad pad);

} // namespace artgen
