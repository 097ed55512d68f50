// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;

namespace forms {
class Form;
}

namespace window {

// Draws the form as it looks: its back picture, then its shown controls from back to front,
// images at their pictures' natural size and labels on a transparent background. On a dense
// screen the pictures come from their sharper sets (picturesets.h), at the same logical size.
void paintForm(QPainter &painter, const forms::Form &form);

// Makes "Comic Sans MS" resolve to its free twin, Comic Neue.
void installFontSubstitutes();

} // namespace window
