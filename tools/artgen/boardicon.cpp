// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardicon.h"

#include <algorithm>

namespace artgen {
namespace {

// The board's proportions at one icon size, in the folded coordinates (a, b) of the icon's
// top-left quarter: a = min(x, size - 1 - x), b likewise.
struct Plan {
    int corner; // a + b <= corner: outside the octagon
    int faceFrom; // the face spans faceFrom..faceTo in a and in b ...
    int faceTo;
    int faceCut; // ... with faceCut <= a + b <= faceInner
    int faceInner;
    bool ring; // a dark line round each face
    int hub; // a + b >= hub: the hub
};

constexpr Plan Plan16{3, 2, 6, 6, 10, false, 11};
constexpr Plan Plan22{5, 2, 8, 8, 14, false, 17};
constexpr Plan Plan24{6, 2, 9, 9, 16, false, 19};
constexpr Plan Plan32{8, 3, 13, 12, 22, true, 25};

enum class Part { Outside, Outline, Chrome, Ring, Face, Hub };

Part partAt(const Plan &plan, int a, int b)
{
    if (a + b <= plan.corner) return Part::Outside;
    if (a == 0 || b == 0 || a + b == plan.corner + 1) return Part::Outline;
    const auto inFace = [&](int grow) {
        return a >= plan.faceFrom - grow && a <= plan.faceTo + grow && b >= plan.faceFrom - grow &&
            b <= plan.faceTo + grow && a + b >= plan.faceCut - grow && a + b <= plan.faceInner + grow;
    };
    if (inFace(0)) return Part::Face;
    if (plan.ring && inFace(1)) return Part::Ring;
    return a + b >= plan.hub ? Part::Hub : Part::Chrome;
}

// Body, light edge (towards the upper left) and dark edge of each pad: red, blue, green, yellow.
constexpr QRgb PadTones[4][3] = {
    {qRgb(224, 20, 20), qRgb(255, 120, 110), qRgb(140, 0, 0)},
    {qRgb(30, 60, 235), qRgb(130, 160, 255), qRgb(0, 0, 130)},
    {qRgb(20, 190, 30), qRgb(130, 245, 120), qRgb(0, 100, 0)},
    {qRgb(240, 220, 20), qRgb(255, 250, 160), qRgb(140, 125, 0)},
};

} // namespace

QImage drawBoardIcon(int size)
{
    const Plan &plan = size == 16 ? Plan16 : size == 22 ? Plan22 : size == 24 ? Plan24 : Plan32;
    const int last = size - 1;
    const auto part = [&](int x, int y) {
        if (x < 0 || y < 0 || x > last || y > last) return Part::Outside;
        return partAt(plan, std::min(x, last - x), std::min(y, last - y));
    };

    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int a = std::min(x, last - x);
            const int b = std::min(y, last - y);
            QRgb colour = 0;
            switch (part(x, y)) {
            case Part::Outside: continue;
            case Part::Outline: colour = qRgb(0, 0, 0); break;
            case Part::Ring: colour = qRgb(64, 66, 72); break;
            case Part::Chrome:
                // Silver, lighter in the upper-left half; the diagonal sides catch a white gleam.
                {
                    const int grey = 222 - 70 * (x + y) / (2 * last);
                    colour = qRgb(grey - 4, grey - 2, grey + 4);
                    if (a + b == plan.corner + 2) colour = qRgb(255, 255, 255);
                    break;
                }
            case Part::Hub: colour = x + y < last ? qRgb(112, 114, 122) : qRgb(84, 86, 94); break;
            case Part::Face: {
                const QRgb(&tones)[3] = PadTones[(y > last / 2 ? 2 : 0) + (x > last / 2 ? 1 : 0)];
                colour = tones[0];
                if (plan.ring) {
                    if (part(x - 1, y) != Part::Face || part(x, y - 1) != Part::Face)
                        colour = tones[1];
                    else if (part(x + 1, y) != Part::Face || part(x, y + 1) != Part::Face)
                        colour = tones[2];
                }
                break;
            }
            }
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

} // namespace artgen
