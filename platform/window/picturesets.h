// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QPoint>

class QPainter;

namespace window {

// The form's pictures are drawn at one device pixel to the logical pixel, and the form engine
// works with them alone. A picture that names the resource it came from in its text "resource"
// may have sharper sets beside that resource, drawn at 2 and 3 device pixels to the logical
// pixel and named as Qt names such files (name@2x.png, name@3x.png); the window paints those.

// The picture to paint for `picture` on a device of `ratio` device pixels to the logical pixel:
// the set of the smallest scale at or above the ratio that exists (so a fractional ratio scales a
// sharper set down), else the largest there is, else `picture` itself. The result carries its
// scale as its device pixel ratio; sets are read once and kept.
const QImage &sharperPicture(const QImage &picture, qreal ratio);

// `picture` as a pixmap of exactly `ratio` device pixels to the logical pixel, for a picture that
// is handed over whole (a pointer's shape): the fitting set, scaled smoothly where it does not fit.
QPixmap sharperPixmap(const QImage &picture, qreal ratio);

// Paints `picture` over its own logical size with its top-left corner at `at`, from the set that
// fits the painter's device: one to one where the set's scale is the device's ratio, else scaled
// smoothly.
void drawPicture(QPainter &painter, QPoint at, const QImage &picture);

} // namespace window
