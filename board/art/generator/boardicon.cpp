// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardicon.h"

#include <algorithm>

namespace artgen {
namespace {

// The proportions of the board at one icon size, in pixels of the icon's top-left quarter.
struct Plan {
    int corner;    // pixels with a + b <= corner lie outside the octagon
    int frame;     // the frame is this wide inside the outline
    int crossFrom; // the cross bar starts at this column / row
    int hub;       // pixels with a + b >= hub belong to the hub
};

constexpr Plan Small{3, 1, 7, 12};
constexpr Plan Large{8, 2, 14, 25};

QRgb padColour(bool right, bool bottom, int level) // level: 0 edge, 1 body, 2 highlight
{
    static constexpr QRgb Tones[4][3] = {
        {qRgb(150, 0, 0), qRgb(230, 16, 16), qRgb(255, 130, 120)},    // red
        {qRgb(0, 0, 150), qRgb(24, 48, 240), qRgb(140, 160, 255)},    // blue
        {qRgb(0, 110, 0), qRgb(20, 200, 30), qRgb(150, 250, 140)},    // green
        {qRgb(150, 140, 0), qRgb(245, 225, 20), qRgb(255, 250, 170)}, // yellow
    };
    return Tones[(bottom ? 2 : 0) + (right ? 1 : 0)][level];
}

} // namespace

QImage drawBoardIcon(int size)
{
    const Plan &plan = size == 16 ? Small : Large;
    const int last = size - 1;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int a = std::min(x, last - x);
            const int b = std::min(y, last - y);
            if (a + b <= plan.corner)
                continue;
            QRgb colour;
            if (a == 0 || b == 0 || a + b == plan.corner + 1) {
                colour = qRgb(0, 0, 0);
            } else if (a <= plan.frame || b <= plan.frame || a + b <= plan.corner + 1 + plan.frame
                       || a >= plan.crossFrom || b >= plan.crossFrom || a + b >= plan.hub) {
                // Chrome: lighter towards the upper left, as on the board.
                const bool lit = x + y < last;
                const bool edgeOfCross = a == plan.crossFrom || b == plan.crossFrom;
                colour = lit ? qRgb(214, 216, 222) : qRgb(156, 158, 166);
                if (edgeOfCross && size == 32)
                    colour = qRgb(120, 122, 130);
                if (a + b == plan.corner + 2 && size == 32 && x + y < last)
                    colour = qRgb(255, 255, 255);
            } else {
                const bool right = x > last / 2;
                const bool bottom = y > last / 2;
                // Pad face: darker on its outer edge, a glint in its upper-left corner.
                const bool edge = a == plan.frame + 1 || b == plan.frame + 1
                                  || a + b == plan.corner + 2 + plan.frame || a + 1 == plan.crossFrom
                                  || b + 1 == plan.crossFrom || a + b + 1 == plan.hub;
                int level = edge && size == 32 ? 0 : 1;
                if (size == 32 && !edge && std::min(x - (right ? plan.crossFrom + 2 : 0), 99) >= 0
                    && a + b == plan.corner + 3 + plan.frame)
                    level = 2;
                colour = padColour(right, bottom, level);
            }
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

} // namespace artgen
