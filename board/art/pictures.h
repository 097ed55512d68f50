// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/art/theme.h"

#include <QImage>
#include <QRgb>

#include <cstdint>

// The board's pictures, compiled into the program. Every call returns the stored picture at one
// device pixel to the logical pixel, unscaled; the back picture keeps its colours exactly.
// Each picture names the resource it came from in its text "resource"; beside that resource lie
// the same picture drawn at 2 and 3 device pixels to the logical pixel, named as Qt names such
// files (name@2x.png, name@3x.png), for the window to paint on dense screens. The hit map and
// the icons have no such sets, and are the same in every theme.
namespace art {

enum class Pad { Red, Green, Blue, Yellow };
enum class Button { Power, Start, Level };

QImage backPicture(); // 370 x 370, opaque: the hit map
QImage padPicture(Pad pad, bool lit, const Theme &theme = classicTheme()); // 185 x 185, opaque
// 16 x 16, the shared disc mask as alpha
QImage buttonPicture(Button button, bool pressed, const Theme &theme = classicTheme());
QImage boardIcon(int size); // size 16 or 32, transparent outside the octagon
// size 32 or 16; the hot spot is the centre
QImage linkCursor(int size, const Theme &theme = classicTheme());

} // namespace art
