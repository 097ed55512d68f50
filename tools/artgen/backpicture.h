// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace artgen {

// The 370 x 370 hit map: ten colours in an 8-bit palette, pixel by pixel from the colour rule.
QImage drawBackPicture();

} // namespace artgen
