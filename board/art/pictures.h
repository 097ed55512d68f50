// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRgb>

#include <cstdint>

// The board's pictures, compiled into the program. Every call returns the stored picture,
// unscaled; the back picture keeps its colours exactly.
namespace art {

enum class Pad { Red, Green, Blue, Yellow };
enum class Button { Power, Start, Level };

QImage backPicture(); // 370 x 370, opaque: the hit map
QImage padPicture(Pad pad, bool lit); // 185 x 185, opaque
QImage buttonPicture(Button button, bool pressed); // 16 x 16, the shared disc mask as alpha
QImage boardIcon(int size); // size 16 or 32, transparent outside the octagon
QImage linkCursor(int size); // size 32 or 16; the hot spot is the centre

} // namespace art
