// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vectoricon.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <cmath>
#include <vector>

namespace artgen {
namespace {

constexpr double Design = 512.0;

// The board's 369 pixels map onto the design with a margin of 8 on each side.
constexpr double Margin = 8.0;
constexpr double Scale = (Design - 2 * Margin) / 369.0;

double at(double boardPixel) { return Margin + boardPixel * Scale; }

// A shape of the design: its outline, a flat fill or a linear gradient between two points, and
// an optional stroke.
struct Shape {
    QPainterPath path{};
    QColor fill{};
    QColor fillTo{}; // valid: the fill runs from `fill` at `from` to `fillTo` at `to`
    QPointF from{}, to{};
    QColor stroke{};
    double strokeWidth = 0.0;
};

// A polygon given in the folded coordinates of the board's top-left quarter (a, b), mirrored
// into the quarter that `mirrorX` and `mirrorY` choose.
QPolygonF quarterPolygon(std::initializer_list<QPointF> points, bool mirrorX, bool mirrorY)
{
    QPolygonF polygon;
    for (const QPointF &p : points) {
        const double x = mirrorX ? 368.0 - p.x() : p.x();
        const double y = mirrorY ? 368.0 - p.y() : p.y();
        polygon << QPointF(at(x + 0.5), at(y + 0.5));
    }
    return polygon;
}

QPainterPath closedPath(const QPolygonF &polygon)
{
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

// A shape symmetric in both axes, given by its top-left eighth: the points from the top edge's
// middle round to the left edge's middle, in board pixels about the centre line 184.
QPainterPath octagon(double half, double cut)
{
    const double c = 184.0;
    QPolygonF polygon;
    for (const QPointF &p : {QPointF(c - half + cut, c - half), QPointF(c + half - cut, c - half),
             QPointF(c + half, c - half + cut), QPointF(c + half, c + half - cut), QPointF(c + half - cut, c + half),
             QPointF(c - half + cut, c + half), QPointF(c - half, c + half - cut), QPointF(c - half, c - half + cut)}) {
        polygon << QPointF(at(p.x() + 0.5), at(p.y() + 0.5));
    }
    polygon << polygon.first();
    return closedPath(polygon);
}

QPainterPath line(QPointF from, QPointF to)
{
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

QPainterPath disc(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

std::vector<Shape> shapes()
{
    std::vector<Shape> list;
    // The frame: the octagon with legs of 114 pixels, chrome lit from the upper left.
    list.push_back({.path = octagon(184.5, 114.0),
        .fill = QColor(236, 238, 244),
        .fillTo = QColor(128, 131, 140),
        .from = QPointF(at(60), at(60)),
        .to = QPointF(at(330), at(330)),
        .stroke = QColor(0, 0, 0),
        .strokeWidth = 10.0});
    // The gleam along the upper-left diagonal side.
    list.push_back({.path = line(QPointF(at(8), at(114)), QPointF(at(114), at(8))),
        .stroke = QColor(255, 255, 255),
        .strokeWidth = 7.0});

    // The faces: light at their upper-left corner, their own colour at the lower right, each in
    // a dark ring.
    struct Face {
        bool right, bottom;
        QColor light, body;
    };
    for (const Face &face : {Face{false, false, QColor(255, 130, 120), QColor(214, 24, 24)},
             Face{true, false, QColor(140, 168, 255), QColor(32, 64, 230)},
             Face{false, true, QColor(140, 245, 130), QColor(22, 176, 34)},
             Face{true, true, QColor(255, 250, 170), QColor(232, 206, 20)}}) {
        const QPolygonF outline = quarterPolygon(
            {{125, 24.5}, {164.5, 24.5}, {164.5, 124}, {124, 164.5}, {24.5, 164.5}, {24.5, 125}, {125, 24.5}},
            face.right, face.bottom);
        list.push_back({.path = closedPath(outline),
            .fill = face.light,
            .fillTo = face.body,
            .from = QPointF(at(face.right ? 204 : 24), at(face.bottom ? 204 : 24)),
            .to = QPointF(at(face.right ? 300 : 120), at(face.bottom ? 300 : 120)),
            .stroke = QColor(52, 54, 60),
            .strokeWidth = 8.0});
    }

    // The hub: the board's dark plate (42.5 to its sides, 64.5 along both axes to its diagonals)
    // in a light bezel.
    list.push_back({.path = octagon(42.5, 20.5),
        .fill = QColor(70, 72, 80),
        .fillTo = QColor(38, 40, 46),
        .from = QPointF(at(150), at(150)),
        .to = QPointF(at(220), at(220)),
        .stroke = QColor(210, 212, 218),
        .strokeWidth = 5.0});

    // The three jewels: Power, Start and Level.
    for (const auto &[row, colour] : {std::pair{164.0, QColor(200, 16, 16)}, std::pair{184.0, QColor(16, 180, 16)},
             std::pair{204.0, QColor(30, 60, 235)}}) {
        list.push_back({.path = disc(QPointF(at(208.0), at(row)), 7.0 * Scale),
            .fill = colour,
            .stroke = QColor(0, 0, 0),
            .strokeWidth = 2.5});
    }
    return list;
}

QString number(double v) { return QString::number(std::round(v * 100.0) / 100.0, 'g', 6); }

QString colourName(const QColor &c) { return c.name(QColor::HexRgb); }

QString svgPath(const QPainterPath &path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement: d += QStringLiteral("M%1 %2").arg(number(e.x), number(e.y)); break;
        case QPainterPath::LineToElement: d += QStringLiteral("L%1 %2").arg(number(e.x), number(e.y)); break;
        case QPainterPath::CurveToElement: d += QStringLiteral("C%1 %2").arg(number(e.x), number(e.y)); break;
        case QPainterPath::CurveToDataElement: d += QStringLiteral(" %1 %2").arg(number(e.x), number(e.y)); break;
        }
    }
    return d;
}

} // namespace

QImage drawVectorIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / Design, size / Design);
    for (const Shape &shape : shapes()) {
        if (shape.fillTo.isValid()) {
            QLinearGradient gradient(shape.from, shape.to);
            gradient.setColorAt(0.0, shape.fill);
            gradient.setColorAt(1.0, shape.fillTo);
            painter.setBrush(gradient);
        } else if (shape.fill.isValid()) {
            painter.setBrush(shape.fill);
        } else {
            painter.setBrush(Qt::NoBrush);
        }
        if (shape.strokeWidth > 0.0)
            painter.setPen(QPen(shape.stroke, shape.strokeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        else
            painter.setPen(Qt::NoPen);
        painter.drawPath(shape.path);
    }
    return image;
}

QByteArray vectorIconSvg()
{
    QString defs, body;
    int gradients = 0;
    for (const Shape &shape : shapes()) {
        QString fill = QStringLiteral("none");
        if (shape.fillTo.isValid()) {
            const QString id = QStringLiteral("g%1").arg(++gradients);
            defs += QStringLiteral("    <linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" x1=\"%2\" y1=\"%3\" "
                                   "x2=\"%4\" y2=\"%5\"><stop offset=\"0\" stop-color=\"%6\"/>"
                                   "<stop offset=\"1\" stop-color=\"%7\"/></linearGradient>\n")
                        .arg(id, number(shape.from.x()), number(shape.from.y()), number(shape.to.x()),
                            number(shape.to.y()), colourName(shape.fill), colourName(shape.fillTo));
            fill = QStringLiteral("url(#%1)").arg(id);
        } else if (shape.fill.isValid()) {
            fill = colourName(shape.fill);
        }
        QString stroke;
        if (shape.strokeWidth > 0.0) {
            stroke = QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"miter\"")
                         .arg(colourName(shape.stroke), number(shape.strokeWidth));
        }
        body += QStringLiteral("  <path d=\"%1\" fill=\"%2\"%3/>\n").arg(svgPath(shape.path), fill, stroke);
    }
    const QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" "
                                       "viewBox=\"0 0 512 512\">\n  <defs>\n%1  </defs>\n%2</svg>\n")
                            .arg(defs, body);
    return svg.toUtf8();
}

} // namespace artgen
