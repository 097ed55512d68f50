// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jewel.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace artgen {
namespace {

constexpr int Size = 16;

// The disc: centred runs on rows 1 to 14.
constexpr std::array<int, Size> RowWidths = {0, 6, 8, 10, 12, 14, 14, 14, 14, 14, 14, 12, 10, 8, 6, 0};

bool inDisc(int x, int y)
{
    if (x < 0 || y < 0 || x >= Size || y >= Size) return false;
    const int width = RowWidths[static_cast<std::size_t>(y)];
    return x >= (Size - width) / 2 && x < (Size + width) / 2;
}

bool onRim(int x, int y) { return !inDisc(x - 1, y) || !inDisc(x + 1, y) || !inDisc(x, y - 1) || !inDisc(x, y + 1); }

// Ten pixels of reflected light, a crescent hugging the upper-left inside of the rim.
constexpr std::array<std::array<int, 2>, 10> Glint = {{
    {5, 3},
    {6, 3},
    {7, 3},
    {4, 4},
    {5, 4},
    {6, 4},
    {3, 5},
    {4, 5},
    {3, 6},
    {3, 7},
}};

} // namespace

// At scale 1 the disc is drawn pixel by pixel; at higher scales the same disc, rim and glint
// are drawn as true circles, smoothed at their edges.
QImage drawJewel(QRgb body, int scale)
{
    QImage image(Size * scale, Size * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (scale != 1) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.setPen(Qt::NoPen);
        const QPointF centre(Size / 2.0, Size / 2.0);
        painter.setBrush(QColor(0, 0, 0));
        painter.drawEllipse(centre, 7.0, 7.0);
        painter.setBrush(QColor(body));
        painter.drawEllipse(centre, 6.0, 6.0);
        QPainterPath glint;
        glint.arcMoveTo(QRectF(centre - QPointF(4.75, 4.75), QSizeF(9.5, 9.5)), 98.0);
        glint.arcTo(QRectF(centre - QPointF(4.75, 4.75), QSizeF(9.5, 9.5)), 98.0, 74.0);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(255, 255, 255), 1.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(glint);
        return image;
    }
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            if (inDisc(x, y)) image.setPixel(x, y, onRim(x, y) ? qRgb(0, 0, 0) : body);
        }
    }
    for (const auto &[x, y] : Glint) image.setPixel(x, y, qRgb(255, 255, 255));
    return image;
}

} // namespace artgen
