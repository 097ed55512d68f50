// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shapes of the board drawing, given for its top-left quarter: the drawing is mirrored about
// column and row `Axis`, so a pixel (x, y) anywhere is described by (fold(x), fold(y)).
// Distances are in pixels between pixel centres and a shape's edge, negative inside the shape.
namespace artgen {

constexpr int Axis = 184;

constexpr int fold(int v) { return v <= Axis ? v : 2 * Axis - v; }

// The corner triangle beyond the octagon's diagonal side.
constexpr bool isOutsideOctagon(int a, int b) { return a + b <= 113; }

// The pad face: the same pixels as the red key region of the hit map.
constexpr bool isFace(double a, double b)
{
    return a > 24.5 && a < 164.5 && b > 24.5 && b < 164.5 && a + b >= 149.5 && a + b <= 288.5;
}

double faceDistance(double a, double b);

// The dark plate in the hub that carries the panel buttons and their captions.
double plateDistance(double a, double b);

// The light plate under the contact link along the bottom edge, in unfolded coordinates: the
// one shape of the drawing that is not mirrored. It is light wherever the link's text can reach,
// so the blue text stands out on it.
double linkPlateDistance(double x, double y);

// The relief of the chrome in pixels: frame, cross bars and hub at a plateau, a rounded bead
// along the octagon's edge, a raised rim round each face and a bezel round the hub plate.
double surfaceHeight(double a, double b);

// How strongly (0 to 1) the polished chamfer along the octagon's diagonal side shines white.
double diagonalHighlight(double a, double b);

} // namespace artgen
