// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/showncontrols.h"

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/window/picturesets.h"

#include <cmath>
#include <utility>
#include <vector>

namespace window {

// Narrows a repaint to what really changed on the form. ShownControls keeps the last shown state
// of each control; changed() compares the controls that occupy exactly the given rectangle with
// those states, stores the new ones and returns the region that differs. For a swapped picture
// that region comes from comparing pixels, done once per pair of pictures and ratio and then kept.
// Where the comparison cannot account for the change, the whole rectangle is returned.
QRegion pictureDifference(const QImage &from, const QImage &to, qreal ratio)
{
    const QRect whole(QPoint(0, 0), from.size());
    const QImage &a = sharperPicture(from, ratio);
    const QImage &b = sharperPicture(to, ratio);
    // Pixels can be compared only on equal grids; one picture may have a sharper set where the
    // other has none.
    if (a.size() != b.size() || a.devicePixelRatio() != b.devicePixelRatio()) return whole;
    // Converted, an opaque picture's undefined top byte reads as opaque.
    const QImage first = a.convertToFormat(QImage::Format_ARGB32);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32);
    const qreal scale = a.devicePixelRatio();
    // A set drawn at another scale than its own is filtered: a pixel next to a change may
    // change too.
    const int grow = scale == ratio ? 0 : 1;
    // Runs of differing device pixels, row by row, each widened to the logical pixels it
    // touches. Rows of one logical row are merged before they become rectangles.
    std::vector<QRect> rects;
    for (int y = 0; y < first.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(first.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(second.constScanLine(y));
        for (int x = 0; x < first.width();) {
            if (p[x] == q[x]) {
                ++x;
                continue;
            }
            const int begin = x;
            while (x < first.width() && p[x] != q[x]) ++x;
            // At scale 2, differing device pixels 3 to 6 (begin 3, x 7) give left 1 and right 4,
            // so logical columns 1 to 3. With grow 1 that becomes 0 to 4.
            const int left = int(std::floor(begin / scale)) - grow;
            const int right = int(std::ceil(x / scale)) + grow;
            const int top = int(std::floor(y / scale)) - grow;
            rects.emplace_back(left, top, right - left, 1 + 2 * grow);
        }
    }
    QRegion region;
    for (const QRect &r : rects) region += r;
    // Growing can reach past the picture's edge, to column -1 for instance.
    return region.intersected(whole);
}

ShownControls::Shown ShownControls::shownOf(const forms::Control &control)
{
    Shown shown;
    shown.visible = control.Visible;
    shown.rect = control.rect();
    // The QImage copy shares its pixels, so keeping one per control is cheap.
    if (const auto *image = dynamic_cast<const forms::Image *>(&control)) shown.picture = image->Picture.get();
    if (const auto *label = dynamic_cast<const forms::Label *>(&control)) {
        shown.caption = label->Caption.get();
        shown.foreColor = label->ForeColor;
    }
    return shown;
}

const QRegion &ShownControls::difference(const QImage &from, const QImage &to, qreal ratio)
{
    // The difference is the same in both directions, so the keys are put in order and a picture
    // that changes and changes back needs one entry.
    const auto key = from.cacheKey() < to.cacheKey() ? std::make_tuple(from.cacheKey(), to.cacheKey(), ratio)
                                                     : std::make_tuple(to.cacheKey(), from.cacheKey(), ratio);
    auto it = m_differences.find(key);
    if (it == m_differences.end()) it = m_differences.emplace(key, pictureDifference(from, to, ratio)).first;
    return it->second;
}

QRegion ShownControls::changed(const forms::Form &form, const QRect &area, qreal ratio)
{
    QRegion region;
    bool known = false, unknown = false;
    for (const forms::Control *control : form.controls()) {
        if (control->rect() != area) continue;
        const Shown now = shownOf(*control);
        const auto [it, fresh] = m_shown.try_emplace(control, now);
        // Nothing is known of what the window showed here before, so this call falls back to the
        // whole area; the state just stored serves the next one.
        if (fresh) {
            unknown = true;
            continue;
        }
        // The new state is stored even for a hidden control, so the next comparison starts from
        // the latest one.
        const Shown was = std::exchange(it->second, now);
        if (!was.visible && !now.visible) continue;
        known = true;
        // Both places need painting: the old one to uncover what lies beneath, the new one to show
        // the control. The old one may lie outside `area`.
        if (was.visible != now.visible || was.rect != now.rect || was.picture.size() != now.picture.size()) {
            if (was.visible) region += was.rect;
            if (now.visible) region += now.rect;
        } else if (was.caption != now.caption || was.foreColor != now.foreColor) {
            region += now.rect;
        } else if (was.picture.cacheKey() != now.picture.cacheKey()) {
            // The difference is in the picture's own coordinates and is moved to the control's
            // place on the form.
            region += difference(was.picture, now.picture, ratio).translated(now.rect.topLeft());
        }
    }
    // An empty region means that something not tracked here prompted the call, so the whole area
    // is painted rather than nothing.
    return known && !unknown && !region.isEmpty() ? region : QRegion(area);
}

void ShownControls::remember(const forms::Form &form)
{
    // Overwrites older states, so that the next changed() has something to compare each control
    // with.
    for (const forms::Control *control : form.controls()) m_shown.insert_or_assign(control, shownOf(*control));
}

} // namespace window
