// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace artgen {

// The pointer over the contact link, 32 x 32 or 16 x 16: a white envelope with a black outline,
// a grey shadow below and to its left, a red stamp and four speed lines trailing to the left.
// Only the sixteen classic display colours are used; every pixel is opaque or fully transparent.
QImage drawLinkCursor(int size, int scale);

} // namespace artgen
