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
#include <functional>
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
    QPainterPath path;
    QColor fill;
    QColor fillTo; // valid: the fill runs from `fill` at `from` to `fillTo` at `to`
    QPointF from, to;
    QColor stroke;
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
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

std::vector<Shape> shapes()
{
    std::vector<Shape> list;
    // The frame: the octagon with legs of 114 pixels, chrome lit from the upper left.
    Shape frame;
    frame.path = octagon(184.5, 114.0);
    frame.fill = QColor(236, 238, 244);
    frame.fillTo = QColor(128, 131, 140);
    frame.from = QPointF(at(60), at(60));
    frame.to = QPointF(at(330), at(330));
    frame.stroke = QColor(0, 0, 0);
    frame.strokeWidth = 10.0;
    list.push_back(frame);

    // The gleam along the upper-left diagonal side.
    Shape gleam;
    gleam.path.moveTo(at(8), at(114));
    gleam.path.lineTo(at(114), at(8));
    gleam.stroke = QColor(255, 255, 255);
    gleam.strokeWidth = 7.0;
    list.push_back(gleam);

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
        const QPolygonF polygon = quarterPolygon(
            {{125, 24.5}, {164.5, 24.5}, {164.5, 124}, {124, 164.5}, {24.5, 164.5}, {24.5, 125}, {125, 24.5}},
            face.right, face.bottom);
        Shape shape;
        shape.path.addPolygon(polygon);
        shape.path.closeSubpath();
        shape.fill = face.light;
        shape.fillTo = face.body;
        shape.from = QPointF(at(face.right ? 204 : 24), at(face.bottom ? 204 : 24));
        shape.to = QPointF(at(face.right ? 300 : 120), at(face.bottom ? 300 : 120));
        shape.stroke = QColor(52, 54, 60);
        shape.strokeWidth = 8.0;
        list.push_back(shape);
    }

    // The hub: a dark plate in a light bezel.
    Shape hub;
    hub.path = octagon(42.5, 20.5); // the board's plate: 42.5 to its sides, 64.5 along both axes to its diagonals
    hub.fill = QColor(70, 72, 80);
    hub.fillTo = QColor(38, 40, 46);
    hub.from = QPointF(at(150), at(150));
    hub.to = QPointF(at(220), at(220));
    hub.stroke = QColor(210, 212, 218);
    hub.strokeWidth = 5.0;
    list.push_back(hub);

    // The three jewels: Power, Start and Level.
    for (const auto &[row, colour] : {std::pair{164.0, QColor(200, 16, 16)}, std::pair{184.0, QColor(16, 180, 16)},
             std::pair{204.0, QColor(30, 60, 235)}}) {
        Shape jewel;
        jewel.path.addEllipse(QPointF(at(208.0), at(row)), 7.0 * Scale, 7.0 * Scale);
        jewel.fill = colour;
        jewel.stroke = QColor(0, 0, 0);
        jewel.strokeWidth = 2.5;
        list.push_back(jewel);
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
