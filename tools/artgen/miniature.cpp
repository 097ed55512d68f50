// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "miniature.h"

#include "boarddrawing.h"
#include "boardshape.h"
#include "jewel.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace artgen {
namespace {

constexpr int Scale = 3;

// The octagon's edge in board coordinates (pixel centres at whole numbers), `inset` inside it.
QPainterPath octagon(double inset)
{
    const double lo = -0.5 + inset, hi = 2 * Axis + 0.5 - inset, cut = 114.0 + inset * (std::sqrt(2.0) - 1.0);
    QPainterPath path;
    path.addPolygon(QPolygonF({{cut, lo}, {2 * Axis - cut, lo}, {hi, cut}, {hi, 2 * Axis - cut}, {2 * Axis - cut, hi},
        {cut, hi}, {lo, 2 * Axis - cut}, {lo, cut}}));
    path.closeSubpath();
    return path;
}

// `image` (premultiplied) averaged down to `size` x `size`: each pixel the mean of the part of
// the image it covers, fractions of pixels weighed by their share. Qt's smooth scaling samples
// instead, which turns the faces' chequer into bands.
QImage boxAverage(const QImage &image, int size)
{
    const int n = image.width();
    const double step = static_cast<double>(n) / size;
    // The weights of source pixels [first, first + weights.size()) in target pixel t.
    struct Span {
        int first;
        std::vector<double> weights;
    };
    std::vector<Span> spans(static_cast<std::size_t>(size));
    for (int t = 0; t < size; ++t) {
        const double from = t * step, to = (t + 1) * step;
        Span &span = spans[static_cast<std::size_t>(t)];
        span.first = static_cast<int>(std::floor(from));
        for (int k = span.first; k < n && k < to; ++k)
            span.weights.push_back((std::min<double>(k + 1, to) - std::max<double>(k, from)) / step);
    }
    QImage out(size, size, QImage::Format_ARGB32_Premultiplied);
    std::vector<std::array<double, 4>> row(static_cast<std::size_t>(size));
    for (int y = 0; y < size; ++y) {
        std::fill(row.begin(), row.end(), std::array<double, 4>{0, 0, 0, 0});
        const Span &rows = spans[static_cast<std::size_t>(y)];
        for (std::size_t j = 0; j < rows.weights.size(); ++j) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(rows.first + static_cast<int>(j)));
            for (int x = 0; x < size; ++x) {
                const Span &cols = spans[static_cast<std::size_t>(x)];
                auto &sum = row[static_cast<std::size_t>(x)];
                for (std::size_t i = 0; i < cols.weights.size(); ++i) {
                    const QRgb p = line[cols.first + static_cast<int>(i)];
                    const double w = rows.weights[j] * cols.weights[i];
                    sum[0] += w * qRed(p), sum[1] += w * qGreen(p), sum[2] += w * qBlue(p), sum[3] += w * qAlpha(p);
                }
            }
        }
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < size; ++x) {
            const auto &sum = row[static_cast<std::size_t>(x)];
            const auto channel = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
            line[x] = qRgba(channel(sum[0]), channel(sum[1]), channel(sum[2]), channel(sum[3]));
        }
    }
    return out;
}

} // namespace

QImage drawBoardMiniature(int size)
{
    QImage board = drawBoard(true, Scale);
    {
        QPainter jewels(&board);
        const QRgb Bright[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)}; // Power, Start, Level
        for (int i = 0; i < 3; ++i) jewels.drawImage(QPoint(200, 156 + 20 * i) * Scale, drawJewel(Bright[i], Scale));
    }
    const int full = board.width();
    QImage icon(full, full, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(Scale, Scale);
    painter.translate(0.5, 0.5);
    painter.fillPath(octagon(0.0), QColor(28, 28, 30));
    painter.setClipPath(octagon(6.0));
    painter.resetTransform();
    painter.drawImage(0, 0, board);
    painter.end();
    // An average over each icon pixel's share of the drawing, so the chequer turns into its colour.
    return boxAverage(icon, size).convertToFormat(QImage::Format_ARGB32);
}

} // namespace artgen
