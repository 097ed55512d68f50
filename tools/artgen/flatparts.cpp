// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "flatparts.h"

#include "jewel.h"

#include <algorithm>

namespace artgen {
namespace {

QRgb scaled(QRgb c, double f)
{
    const auto channel = [f](int v) { return std::clamp(static_cast<int>(v * f + 0.5), 0, 255); };
    return qRgb(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c)));
}

} // namespace

QImage drawFlatJewel(Look look, QRgb body, int scale)
{
    // The classic jewel with a blue body, each of its pixels then recoloured by what it was: the
    // rim (black) or the body (blue, or the white glint), smoothed edges keeping their alpha.
    const QRgb rim = look == Look::Modern ? scaled(body, 0.62) : qRgb(255, 255, 255);
    const QImage classic = drawJewel(qRgb(0, 0, 255), scale);
    QImage image(classic.size(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = classic.pixel(x, y);
            const int alpha = qAlpha(c);
            if (alpha == 0) {
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
                continue;
            }
            // Blue measures the body; the glint (white) is body too, since the flat button has none.
            const double bodyShare = qBlue(c) / 255.0;
            QRgb mixed = qRgb(static_cast<int>(qRed(rim) * (1 - bodyShare) + qRed(body) * bodyShare + 0.5),
                static_cast<int>(qGreen(rim) * (1 - bodyShare) + qGreen(body) * bodyShare + 0.5),
                static_cast<int>(qBlue(rim) * (1 - bodyShare) + qBlue(body) * bodyShare + 0.5));
            image.setPixel(x, y, qRgba(qRed(mixed), qGreen(mixed), qBlue(mixed), alpha));
        }
    }
    return image;
}

QImage recolouredCursor(Look look, const QImage &classic)
{
    struct Map {
        QRgb from, modern, contrast;
    };
    static constexpr Map Colours[] = {
        {qRgb(0, 0, 0), qRgb(38, 42, 50), qRgb(0, 0, 0)},
        {qRgb(255, 255, 255), qRgb(250, 251, 253), qRgb(255, 255, 255)},
        {qRgb(128, 128, 128), qRgb(120, 128, 140), qRgb(255, 255, 255)},
        {qRgb(192, 192, 192), qRgb(196, 202, 212), qRgb(0, 0, 0)},
        {qRgb(255, 0, 0), qRgb(80, 150, 255), qRgb(255, 255, 0)},
        {qRgb(128, 0, 0), qRgb(40, 92, 200), qRgb(0, 0, 0)},
    };
    QImage image = classic.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(c) == 0) continue;
            for (const Map &m : Colours) {
                if ((c | 0xFF000000u) == m.from) {
                    image.setPixel(x, y, look == Look::Modern ? m.modern : m.contrast);
                    break;
                }
            }
        }
    }
    return image;
}

} // namespace artgen
