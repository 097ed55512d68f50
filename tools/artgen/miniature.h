// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace artgen {

// The desktop's icon at 48 pixels and above: the classic board itself in miniature, its faces
// lit and its jewels pressed so the colours carry at small sizes, in a dark outline six board
// pixels wide; transparent outside the octagon. Drawn at scale 3 and averaged down.
QImage drawBoardMiniature(int size);

} // namespace artgen
