// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "backpicture.h"

#include <algorithm>

namespace artgen {
namespace {

constexpr int Size = 370;

// Palette order: the four pad keys, black, their four edge tones, the corners' magenta.
enum Entry { Red, Blue, Green, Yellow, Black, DarkRed, DarkBlue, DarkGreen, DarkYellow, Magenta };

int colourAt(int x, int y)
{
    const int a = std::min(x, Size - 1 - x); // distance to the nearer left or right edge
    const int b = std::min(y, Size - 1 - y); // ... top or bottom edge
    const bool right = x >= Size / 2;
    const bool bottom = y >= Size / 2;
    const int quarter = right ? (bottom ? Yellow : Blue) : (bottom ? Green : Red);

    if (a + b <= 113) return Magenta;
    if (a >= 25 && a <= 164 && b >= 25 && b <= 164) {
        if (a + b >= 150 && a + b <= 288) return quarter;
        if (a + b == 149 || a + b == 289) return quarter + DarkRed;
    }
    return Black;
}

} // namespace

QImage drawBackPicture()
{
    QImage image(Size, Size, QImage::Format_Indexed8);
    image.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0), qRgb(255, 255, 0), qRgb(0, 0, 0),
        qRgb(102, 0, 0), qRgb(0, 0, 102), qRgb(0, 102, 0), qRgb(102, 102, 0), qRgb(255, 0, 255)});
    for (int y = 0; y < Size; ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < Size; ++x) line[x] = static_cast<uchar>(colourAt(x, y));
    }
    return image;
}

} // namespace artgen
