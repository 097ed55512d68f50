// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/softoutline.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

namespace window {
namespace {

xcb_connection_t *connection()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

bool x11Compositing()
{
    xcb_connection_t *c = connection();
    if (!c) return false;
    const int screen = 0; // Qt's xcb platform opens one screen of the display
    const std::string name = "_NET_WM_CM_S" + std::to_string(screen);
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr);
    if (!atom) return false;
    const xcb_atom_t selection = atom->atom;
    std::free(atom);
    if (selection == XCB_ATOM_NONE) return false; // nobody ever asked for it
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const bool owned = owner && owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return owned;
}

QPolygonF smoothOutline(const QRegion &outline)
{
    // Each row's run [left, right) of pixels.
    std::map<int, std::pair<int, int>> runs;
    for (const QRect &r : outline) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            if (!runs.emplace(y, std::make_pair(r.left(), r.right() + 1)).second) return {}; // two runs in a row
        }
    }
    if (runs.empty()) return {};
    const int top = runs.begin()->first, bottom = runs.rbegin()->first;
    if (bottom - top + 1 != static_cast<int>(runs.size())) return {}; // a gap
    // On the line between rows b - 1 and b the edge passes the inner of the two rows' ends: a
    // step of the stairs becomes a diagonal through its inner corners, a straight side stays.
    QPolygonF edge;
    for (int b = top; b <= bottom + 1; ++b) {
        const int above = runs.count(b - 1) ? runs[b - 1].first : runs[b].first;
        const int below = runs.count(b) ? runs[b].first : above;
        edge << QPointF(std::max(above, below), b);
    }
    for (int b = bottom + 1; b >= top; --b) {
        const int above = runs.count(b - 1) ? runs[b - 1].second : runs[b].second;
        const int below = runs.count(b) ? runs[b].second : above;
        edge << QPointF(std::min(above, below), b);
    }
    return edge;
}

void clearOutside(QPainter &painter, const QPolygonF &edge, const QRect &bounds)
{
    QPainterPath outside;
    outside.addRect(QRectF(bounds));
    QPainterPath inside;
    inside.addPolygon(edge);
    inside.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(outside.subtracted(inside), Qt::black);
    painter.restore();
}

} // namespace window
