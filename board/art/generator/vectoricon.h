// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

namespace artgen {

// The board icon for large sizes, drawn from one description in a 512 x 512 design: the
// black-outlined chrome octagon, the four pads in their quarters, the dark hub with the three
// jewels; transparent outside the octagon. The same shapes make the PNG at any size and the SVG.
QImage drawVectorIcon(int size);
QByteArray vectorIconSvg();

} // namespace artgen
