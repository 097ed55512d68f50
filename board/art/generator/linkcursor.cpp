// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "linkcursor.h"

#include <QRect>

#include <array>
#include <cstdlib>

namespace artgen {
namespace {

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Grey = qRgb(128, 128, 128);
constexpr QRgb Silver = qRgb(192, 192, 192);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Maroon = qRgb(128, 0, 0);

// A speed line: black on its middle row from `from` + `tail` to `to`, grey on its `tail` pixels
// further left; with `halo`, a silver row above and below, one pixel shorter at the left.
struct SpeedLine {
    int row, from;
};

struct Layout {
    QRect envelope;
    QPoint shadow; // offset of the shadow from the envelope
    QRect stamp;
    std::array<SpeedLine, 4> lines;
    int to, tail;
    bool halo;
};

const Layout Large{QRect(QPoint(9, 7), QPoint(31, 21)), QPoint(-2, 2), QRect(QPoint(25, 9), QPoint(29, 13)),
    {{{9, 0}, {13, 1}, {17, 0}, {21, 0}}}, 6, 2, true};
const Layout Small{QRect(QPoint(5, 3), QPoint(15, 11)), QPoint(-2, 2), QRect(QPoint(11, 5), QPoint(13, 7)),
    {{{5, 0}, {7, 0}, {9, 0}, {11, 0}}}, 2, 1, false};

void fill(QImage &image, const QRect &rect, QRgb colour)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) image.setPixel(x, y, colour);
    }
}

void line(QImage &image, QPoint from, QPoint to, QRgb colour)
{
    // Bresenham: the flap's edges are one pixel wide with no gaps.
    const int dx = std::abs(to.x() - from.x()), sx = from.x() < to.x() ? 1 : -1;
    const int dy = -std::abs(to.y() - from.y()), sy = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QPoint p = from;
    for (;;) {
        image.setPixel(p, colour);
        if (p == to) break;
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            p.rx() += sx;
        }
        if (e2 <= dx) {
            error += dx;
            p.ry() += sy;
        }
    }
}

} // namespace

QImage drawLinkCursor(int size)
{
    const Layout &layout = size == 16 ? Small : Large;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);

    for (const SpeedLine &speed : layout.lines) {
        for (int x = speed.from; x <= layout.to; ++x) {
            image.setPixel(x, speed.row, x < speed.from + layout.tail ? Grey : Black);
            if (layout.halo && x > speed.from) {
                image.setPixel(x, speed.row - 1, Silver);
                image.setPixel(x, speed.row + 1, Silver);
            }
        }
    }

    const QRect &envelope = layout.envelope;
    fill(image, envelope.translated(layout.shadow), Grey);
    fill(image, envelope, Black);
    fill(image, envelope.adjusted(1, 1, -1, -1), White);

    // The flap, folded down to the middle of the envelope.
    const QPoint tip(envelope.center().x(), envelope.top() + envelope.height() / 2);
    line(image, envelope.topLeft() + QPoint(1, 1), tip, Black);
    line(image, envelope.topRight() + QPoint(-1, 1), tip, Black);

    fill(image, layout.stamp, Maroon);
    fill(image, layout.stamp.adjusted(1, 1, -1, -1), Red);
    return image;
}

} // namespace artgen
