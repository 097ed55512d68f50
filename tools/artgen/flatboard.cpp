// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "flatboard.h"

#include "boardshape.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>

namespace artgen {
namespace {

constexpr int Size = 2 * Axis + 1;
constexpr QRgb Magenta = qRgb(255, 0, 255);

// Shapes in the board's logical coordinates, where (x, y) is the centre of pixel (x, y) at scale 1
// (boardshape.h); the painter maps them so. The red quarter's shapes; the other quarters are its
// mirror images about column and row Axis.
QPolygonF octagon(double grow)
{
    const double lo = -0.5 - grow, hi = 2 * Axis + 0.5 + grow, cut = 114.0 - grow * (std::sqrt(2.0) - 1.0);
    return QPolygonF({{cut, lo}, {2 * Axis - cut, lo}, {hi, cut}, {hi, 2 * Axis - cut}, {2 * Axis - cut, hi}, {cut, hi},
        {lo, 2 * Axis - cut}, {lo, cut}});
}

// The red face: the key region's pixels whole, its cut corners along the centres of the edge
// lines' pixels; grown by `grow` on every side.
QPolygonF face(double grow)
{
    const double lo = 24.5 - grow, hi = 164.5 + grow, d = grow * (std::sqrt(2.0) - 1.0);
    return QPolygonF({{124.5 - d, lo}, {hi, lo}, {hi, 124.5 - d}, {124.5 - d, hi}, {lo, hi}, {lo, 124.5 - d}});
}

// The link's plate along the bottom edge, under the text's rows 345 to 358 (boardshape.cpp's
// linkPlateDistance, without its cut corners): flush with the frame and in its colour, so that
// neither a lit face's glow nor a rim runs under the text.
const QRectF LinkPlate(QPointF(117.5, 344.5), QPointF(250.5, 358.5));

// The hub plate round the centre (boardshape.cpp's plateDistance), grown by `grow`.
QPolygonF plate(double grow)
{
    const double s = 42.5 + grow, c = 22.0 + grow * (std::sqrt(2.0) - 1.0);
    QPolygonF p;
    for (const QPointF &v : {QPointF(-c, -s), QPointF(c, -s), QPointF(s, -c), QPointF(s, c), QPointF(c, s),
             QPointF(-c, s), QPointF(-s, c), QPointF(-s, -c)})
        p << v + QPointF(Axis, Axis);
    return p;
}

constexpr Pad Pads[] = {Pad::Red, Pad::Blue, Pad::Green, Pad::Yellow};

// The mirror that carries the red quarter onto `pad`'s.
QTransform quarter(Pad pad)
{
    QTransform t;
    if (pad == Pad::Blue || pad == Pad::Yellow) t = QTransform(-1, 0, 0, 1, 2 * Axis, 0) * t;
    if (pad == Pad::Green || pad == Pad::Yellow) t = t * QTransform(1, 0, 0, -1, 0, 2 * Axis);
    return t;
}

QPainter &begin(QPainter &painter, int scale)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.translate(0.5, 0.5); // logical (x, y) is the centre of pixel (x, y)
    painter.setPen(Qt::NoPen);
    return painter;
}

// --- modern: a flat charcoal board lit softly from above; an unlit face a deep tone of its
// colour, a lit one bright and glowing onto the frame round it.

void paintModernFace(QPainter &painter, Pad pad, bool lit)
{
    const FaceTones tones = faceTones(Look::Modern, pad, lit);
    if (lit) {
        // The glow: the pad's colour fading over the four pixels of frame round the face.
        for (int ring = 4; ring >= 1; --ring) {
            QColor glow(tones.second);
            glow.setAlphaF(0.16);
            painter.setBrush(glow);
            painter.drawPolygon(face(ring));
        }
    }
    QRadialGradient light(QPointF(110, 100), 120, QPointF(95, 80));
    light.setColorAt(0.0, QColor(tones.second));
    light.setColorAt(1.0, QColor(tones.first));
    painter.setBrush(light);
    painter.drawPolygon(face(0));
}

void paintModern(QPainter &painter, bool lit)
{
    QLinearGradient frame(0, 0, 0, 2 * Axis);
    frame.setColorAt(0.0, QColor(58, 62, 70));
    frame.setColorAt(1.0, QColor(36, 38, 43));
    painter.setBrush(frame);
    painter.drawPolygon(octagon(1.0));
    // A faint line of light along the edge, brighter at the top.
    QLinearGradient edge(0, 0, 0, 2 * Axis);
    edge.setColorAt(0.0, QColor(255, 255, 255, 60));
    edge.setColorAt(1.0, QColor(255, 255, 255, 10));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(edge), 1.0));
    painter.drawPolygon(octagon(-1.0));
    painter.setPen(Qt::NoPen);
    // Each face sits in a recess a shade darker than the frame.
    for (const Pad pad : Pads) {
        painter.save();
        painter.setTransform(quarter(pad), true);
        painter.setBrush(QColor(28, 30, 34));
        painter.drawPolygon(face(2.0));
        paintModernFace(painter, pad, lit);
        painter.restore();
    }
    painter.setBrush(frame);
    painter.drawRect(LinkPlate);
    painter.setBrush(QColor(30, 32, 37));
    painter.drawPolygon(plate(1.0));
    painter.setBrush(QColor(48, 51, 58));
    painter.drawPolygon(plate(0.0));
}

// --- high contrast: black frame and plate, traced in white; every face its own pattern in two
// tones, unlit in dark tones of four lightnesses far apart, lit in full colour.

// Each pad's pattern: red diagonal stripes, blue dots, green horizontal bars, yellow large
// squares, each half in the second tone.
void paintPattern(QPainter &painter, Pad pad, const FaceTones &tones)
{
    painter.setBrush(QColor(tones.first));
    painter.drawPolygon(face(0));
    QPainterPath marks;
    switch (pad) {
    case Pad::Red:
        for (double k = 140.0; k <= 300.0; k += 10.0) // the bands x + y in [k, k + 5)
            marks.addPolygon(QPolygonF(
                {{k - 0.5 - 200, 200.5}, {k - 0.5 + 200, -199.5}, {k + 4.5 + 200, -199.5}, {k + 4.5 - 200, 200.5}}));
        break;
    case Pad::Blue:
        for (double y = 24.0; y < 170.0; y += 8.0) {
            for (double x = 24.0; x < 170.0; x += 8.0) marks.addEllipse(QPointF(x + 3.5, y + 3.5), 3.2, 3.2);
        }
        break;
    case Pad::Green:
        for (double y = 24.0; y < 170.0; y += 8.0) marks.addRect(QRectF(20.0, y - 0.5, 150.0, 4.0));
        break;
    case Pad::Yellow:
        for (double y = 24.0; y < 170.0; y += 12.0) {
            for (double x = 24.0; x < 170.0; x += 12.0) {
                marks.addRect(QRectF(x - 0.5 + 6.0, y - 0.5, 6.0, 6.0));
                marks.addRect(QRectF(x - 0.5, y - 0.5 + 6.0, 6.0, 6.0));
            }
        }
        break;
    }
    QPainterPath clip;
    clip.addPolygon(face(0));
    painter.setBrush(QColor(tones.second));
    painter.drawPath(marks.intersected(clip.simplified()));
}

void paintHighContrast(QPainter &painter, bool lit)
{
    painter.setBrush(QColor(0, 0, 0));
    painter.drawPolygon(octagon(1.0));
    const QPen white(QColor(255, 255, 255), 2.0);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(white);
    painter.drawPolygon(octagon(-2.5));
    for (const Pad pad : Pads) {
        painter.save();
        painter.setTransform(quarter(pad), true);
        painter.setPen(white);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(face(3.5));
        painter.setPen(Qt::NoPen);
        paintPattern(painter, pad, faceTones(Look::HighContrast, pad, lit));
        painter.restore();
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0));
    painter.drawRect(LinkPlate);
    painter.setPen(white);
    painter.setBrush(QColor(0, 0, 0));
    painter.drawPolygon(plate(-1.0));
}

} // namespace

FaceTones faceTones(Look look, Pad pad, bool lit)
{
    // (strong, weak) channel values of the two tones, lit and unlit, in the order red, green,
    // blue, yellow. High contrast: unlit lightness about 7, 17, 39 and 65 for red, blue, green
    // and yellow, lit 46 to 97, so under each kind of colour blindness every pad stays at least
    // 20 units of CIELAB distance from every other, lit or not.
    struct Row {
        int unlit[4], lit[4];
    };
    static constexpr Row Modern[4] = {
        {{92, 28, 130, 44}, {228, 64, 255, 150}},
        {{92, 26, 130, 42}, {196, 40, 245, 140}},
        {{100, 26, 150, 44}, {255, 72, 255, 150}},
        {{112, 34, 150, 52}, {230, 40, 255, 170}},
    };
    static constexpr Row Contrast[4] = {
        {{30, 0, 70, 0}, {190, 0, 245, 35}},
        {{85, 20, 125, 55}, {180, 20, 235, 110}},
        {{70, 20, 120, 50}, {255, 90, 255, 185}},
        {{135, 30, 190, 90}, {245, 0, 255, 230}},
    };
    const Row &row = (look == Look::Modern ? Modern : Contrast)[static_cast<int>(pad)];
    const int *t = lit ? row.lit : row.unlit;
    if (look == Look::Modern && pad == Pad::Blue) // a blue face takes some green: azure, not violet
        return {qRgb(t[1], t[1] + (t[0] - t[1]) / 3, t[0]), qRgb(t[3], t[3] + (t[2] - t[3]) / 3, t[2])};
    return {tone(pad, t[0], t[1]), tone(pad, t[2], t[3])};
}

QImage drawFlatBoard(Look look, bool lit, int scale)
{
    QImage board(Size * scale, Size * scale, QImage::Format_RGB32);
    board.fill(Magenta);
    QPainter painter(&board);
    begin(painter, scale);
    if (look == Look::Modern)
        paintModern(painter, lit);
    else
        paintHighContrast(painter, lit);
    return board;
}

} // namespace artgen
