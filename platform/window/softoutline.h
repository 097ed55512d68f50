// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPolygonF>
#include <QRect>

class QPainter;
class QRegion;

namespace window {

// An outline drawn with an alpha edge: the window is translucent, and the outline's edge pixels
// are as opaque as the share of them that its smooth edge covers. The smooth edge runs inside
// the outline's pixels, so the window's shape (and with it the input region) stays the
// outline's pixels exactly; only where those pixels lie is anything blended.

// Whether the X11 desktop blends translucent windows: a compositing manager holds the screen's
// _NET_WM_CM_Sn selection. Without one a translucent window shows black where it is clear.
bool x11Compositing();

// The smooth edge of an outline region of one run of pixels a row (a convex polygon's, made
// as polygon fills make it): through the middles of its edge pixels, so that a 45-degree side
// shows as a line of half-covered pixels rather than steps. Empty for any other region.
QPolygonF smoothOutline(const QRegion &outline);

// Clears what `painter` drew outside `edge` within `bounds`, smoothly: a pixel the edge crosses
// keeps the share of it that lies inside.
void clearOutside(QPainter &painter, const QPolygonF &edge, const QRect &bounds);

} // namespace window
