// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "linkcursor.h"

#include <QPointF>
#include <QRect>

#include <algorithm>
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

// The picture at one scale: every logical pixel is scale x scale device pixels.
class Canvas {
public:
    Canvas(int size, int scale) : m_image(size * scale, size * scale, QImage::Format_ARGB32), m_scale(scale)
    {
        m_image.fill(Qt::transparent);
    }

    const QImage &image() const { return m_image; }

    void fill(const QRect &rect, QRgb colour)
    {
        const QRect device(rect.topLeft() * m_scale, rect.size() * m_scale);
        for (int y = device.top(); y <= device.bottom(); ++y) {
            for (int x = device.left(); x <= device.right(); ++x) m_image.setPixel(x, y, colour);
        }
    }

    void dot(QPoint p, QRgb colour) { fill(QRect(p, QSize(1, 1)), colour); }

    // A line one logical pixel wide between two pixels' centres: Bresenham's at scale 1, so the
    // flap's edges have no gaps; above it every device pixel within half a pixel of the line.
    void line(QPoint from, QPoint to, QRgb colour)
    {
        if (m_scale == 1) {
            bresenham(from, to, colour);
            return;
        }
        const QPointF a = (QPointF(from) + QPointF(0.5, 0.5)) * m_scale;
        const QPointF b = (QPointF(to) + QPointF(0.5, 0.5)) * m_scale;
        const QPointF ab = b - a;
        const double length2 = QPointF::dotProduct(ab, ab);
        const QRect box = QRect(from, to).normalized();
        for (int y = box.top() * m_scale; y < (box.bottom() + 1) * m_scale; ++y) {
            for (int x = box.left() * m_scale; x < (box.right() + 1) * m_scale; ++x) {
                const QPointF p(x + 0.5, y + 0.5);
                const double t = std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
                const QPointF off = p - (a + t * ab);
                if (QPointF::dotProduct(off, off) <= m_scale * m_scale / 4.0) m_image.setPixel(x, y, colour);
            }
        }
    }

private:
    void bresenham(QPoint from, QPoint to, QRgb colour)
    {
        const int dx = std::abs(to.x() - from.x()), sx = from.x() < to.x() ? 1 : -1;
        const int dy = -std::abs(to.y() - from.y()), sy = from.y() < to.y() ? 1 : -1;
        int error = dx + dy;
        QPoint p = from;
        for (;;) {
            m_image.setPixel(p, colour);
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

    QImage m_image;
    int m_scale;
};

} // namespace

QImage drawLinkCursor(int size, int scale)
{
    const Layout &layout = size == 16 ? Small : Large;
    Canvas canvas(size, scale);

    for (const SpeedLine &speed : layout.lines) {
        for (int x = speed.from; x <= layout.to; ++x) {
            canvas.dot({x, speed.row}, x < speed.from + layout.tail ? Grey : Black);
            if (layout.halo && x > speed.from) {
                canvas.dot({x, speed.row - 1}, Silver);
                canvas.dot({x, speed.row + 1}, Silver);
            }
        }
    }

    const QRect &envelope = layout.envelope;
    canvas.fill(envelope.translated(layout.shadow), Grey);
    canvas.fill(envelope, Black);
    canvas.fill(envelope.adjusted(1, 1, -1, -1), White);

    // The flap, folded down to the middle of the envelope.
    const QPoint tip(envelope.center().x(), envelope.top() + envelope.height() / 2);
    canvas.line(envelope.topLeft() + QPoint(1, 1), tip, Black);
    canvas.line(envelope.topRight() + QPoint(-1, 1), tip, Black);

    canvas.fill(layout.stamp, Maroon);
    canvas.fill(layout.stamp.adjusted(1, 1, -1, -1), Red);
    return canvas.image();
}

} // namespace artgen
