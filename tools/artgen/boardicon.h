// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace artgen {

// The board in miniature, 16, 22, 24 or 32 pixels square, drawn pixel by pixel: a black-outlined
// octagon with a grey frame, cross and hub and the four coloured pads; transparent outside the
// octagon.
QImage drawBoardIcon(int size);

} // namespace artgen
