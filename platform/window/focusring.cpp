// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/focusring.h"

#include "platform/forms/control.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace window {
namespace {

constexpr double EdgeWidth = 4.0; // the dark line beneath the light one
constexpr double LineWidth = 2.0;

QPainterPath ringOf(const forms::Control &control)
{
    if (!control.Accessible.FocusRing.isEmpty()) return control.Accessible.FocusRing;
    QPainterPath path;
    path.addRoundedRect(QRectF(control.rect()).adjusted(-2, -1, 2, 1), 3, 3); // clear of the text
    return path;
}

} // namespace

void paintFocusRing(QPainter &painter, const forms::Control &control)
{
    const QPainterPath ring = ringOf(control);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 170), EdgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(ring);
    painter.setPen(QPen(QColor(255, 255, 255), LineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(ring);
    painter.restore();
}

QRect focusRingBounds(const forms::Control &control)
{
    const double reach = EdgeWidth / 2 + 1; // the pen's half width and the antialiased edge
    return ringOf(control).boundingRect().adjusted(-reach, -reach, reach, reach).toAlignedRect();
}

} // namespace window
