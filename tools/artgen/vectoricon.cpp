// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vectoricon.h"

#include <QColor>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <cmath>
#include <vector>

namespace artgen {
namespace {

constexpr double Design = 512.0;

// The board's 369 pixels fill the design, as they fill the miniature (miniature.h).
constexpr double Margin = 0.0;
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

QPainterPath rectangle(QPointF topLeft, QPointF bottomRight)
{
    QPainterPath path;
    path.addRect(QRectF(QPointF(at(topLeft.x() + 0.5), at(topLeft.y() + 0.5)),
        QPointF(at(bottomRight.x() + 0.5), at(bottomRight.y() + 0.5))));
    return path;
}

// The classic board as the miniature shows it, in flat shapes: the dark outline, the chrome,
// the lit faces in the mean colours of their chequers, the hub plate with its pressed jewels and
// the link's plate.
std::vector<Shape> shapes()
{
    std::vector<Shape> list;
    // The outline, six board pixels wide, and the chrome inside it, lit from the upper left.
    list.push_back({.path = octagon(184.5, 114.0), .fill = QColor(28, 28, 30)});
    list.push_back({.path = octagon(178.5, 114.0 - 6.0 * (std::sqrt(2.0) - 1.0)),
        .fill = QColor(186, 189, 197),
        .fillTo = QColor(100, 102, 108),
        .from = QPointF(at(40), at(40)),
        .to = QPointF(at(330), at(330))});
    // The gleam along the upper-left diagonal side.
    list.push_back({.path = line(QPointF(at(10), at(116)), QPointF(at(116), at(10))),
        .stroke = QColor(236, 238, 242),
        .strokeWidth = 3.0});
    // The cross bars, in the shade of the rims on either side.
    list.push_back({.path = rectangle({164.5, 6}, {204.5, 362}),
        .fill = QColor(205, 208, 215),
        .fillTo = QColor(100, 102, 108),
        .from = QPointF(at(166), 0),
        .to = QPointF(at(203), 0)});
    list.push_back({.path = rectangle({6, 164.5}, {362, 204.5}),
        .fill = QColor(205, 208, 215),
        .fillTo = QColor(100, 102, 108),
        .from = QPointF(0, at(166)),
        .to = QPointF(0, at(203))});
    list.push_back({.path = rectangle({117.5, 344.5}, {250.5, 358.5}), .fill = QColor(222, 223, 228)});

    // The lit faces, from the chequer's brighter tone at the upper left to its darker one, each
    // in its recessed rim.
    struct Face {
        bool right, bottom;
        QColor light, body;
    };
    for (const Face &face : {Face{false, false, QColor(255, 120, 120), QColor(232, 56, 56)},
             Face{true, false, QColor(150, 150, 255), QColor(78, 78, 224)},
             Face{false, true, QColor(40, 240, 40), QColor(4, 190, 4)},
             Face{true, true, QColor(242, 242, 40), QColor(190, 190, 4)}}) {
        const QPolygonF outline = quarterPolygon(
            {{125, 24.5}, {164.5, 24.5}, {164.5, 124}, {124, 164.5}, {24.5, 164.5}, {24.5, 125}, {125, 24.5}},
            face.right, face.bottom);
        list.push_back({.path = closedPath(outline),
            .fill = face.light,
            .fillTo = face.body,
            .from = QPointF(at(face.right ? 204 : 24), at(face.bottom ? 204 : 24)),
            .to = QPointF(at(face.right ? 300 : 120), at(face.bottom ? 300 : 120)),
            .stroke = QColor(72, 74, 80),
            .strokeWidth = 6.0});
    }

    // The hub: the board's dark plate (42.5 to its sides, 64.5 along both axes to its diagonals)
    // in a light bezel.
    list.push_back({.path = octagon(42.5, 20.5),
        .fill = QColor(58, 59, 64),
        .fillTo = QColor(40, 41, 46),
        .from = QPointF(at(150), at(150)),
        .to = QPointF(at(220), at(220)),
        .stroke = QColor(84, 86, 92),
        .strokeWidth = 8.0});

    // The three jewels, pressed: Power, Start and Level.
    for (const auto &[row, colour] : {std::pair{164.0, QColor(255, 0, 0)}, std::pair{184.0, QColor(0, 255, 0)},
             std::pair{204.0, QColor(0, 0, 255)}}) {
        list.push_back({.path = disc(QPointF(at(208.0), at(row)), 7.0 * Scale),
            .fill = colour,
            .stroke = QColor(0, 0, 0),
            .strokeWidth = 2.0});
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
