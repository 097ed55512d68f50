// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QPainter;

namespace forms {
class Control;
}

namespace window {

// The ring that shows which control has the keyboard focus: a light line with a dark edge on
// either side, so that it reads on the black frame, the chrome and a lit pad alike. It runs
// where the control's description puts it (a pad's face, around a jewel), or just inside its
// rectangle; it is drawn in logical pixels, so it keeps its place and width at every scale.
void paintFocusRing(QPainter &painter, const forms::Control &control);

// Every pixel the ring may touch.
QRect focusRingBounds(const forms::Control &control);

} // namespace window
