// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "boarddrawing.h"

#include <QImage>

// The boards of the themes beside the classic one: the same shapes (faces over the hit map's key
// regions, the hub plate, the octagon), drawn with a painter, smoothed at every edge. Beyond the
// octagon they are magenta only from a pixel outside it, so a window that blends the outline's
// edge finds the frame's colour there.
namespace artgen {

enum class Look { Modern, HighContrast };

// The whole board, 369 x 369 logical pixels at `scale` device pixels to each, all four faces lit
// or all dark; cut into pads with padPicture (boarddrawing.h).
QImage drawFlatBoard(Look look, bool lit, int scale);

// The faces' tones: a pad's face is drawn in two tones, `first` and `second`, in the pad's own
// pattern (see flatboard.cpp). Lit, a face is at least 30 units of CIE lightness above its
// unlit look.
struct FaceTones {
    QRgb first, second;
};
FaceTones faceTones(Look look, Pad pad, bool lit);

} // namespace artgen
