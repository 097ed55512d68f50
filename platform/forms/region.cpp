// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/region.h"

#include "platform/forms/form.h"

#include <QPolygon>

namespace forms {

// Builds a window outline from polygon points and hands it to a form, which keeps its own copy for
// hit-testing.
Region CreatePolygonRgn(const POINTAPI *points, int count, PolyFillMode mode)
{
    QPolygon polygon;
    for (int i = 0; i < count; ++i) polygon << QPoint(points[i].X, points[i].Y);
    return std::make_shared<const QRegion>(polygon, mode == ALTERNATE ? Qt::OddEvenFill : Qt::WindingFill);
}

void SetWindowRgn(Form &form, const Region &region, bool redraw)
{
    // A null region becomes an empty outline, in which controlAt() finds no control.
    form.setOutline(region ? *region : QRegion());
    if (redraw) form.invalidate(QRect(0, 0, form.ScaleWidth, form.ScaleHeight));
}

} // namespace forms
