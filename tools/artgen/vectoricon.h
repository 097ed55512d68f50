// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace artgen {

// The scalable board icon, drawn from one description in a 512 x 512 design: the classic board
// in flat shapes, as close to its miniature (miniature.h) as flat shapes come: the dark-outlined
// chrome octagon, the four lit faces in their quarters, the dark hub with the three jewels, the
// link's plate; transparent outside the octagon.
QByteArray vectorIconSvg();

} // namespace artgen
