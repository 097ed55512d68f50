// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shapes of the board drawing, given for its top-left quarter: the drawing is mirrored about
// column and row `Axis`, so a point (x, y) anywhere is described by (fold(x), fold(y)).
// Coordinates are logical pixels, continuous: (x, y) is the centre of pixel (x, y) of the drawing
// at scale 1, and a drawing at a higher scale samples the same shapes at its own pixels' centres.
// Distances are in logical pixels between such a point and a shape's edge, negative inside it.
namespace artgen {

constexpr int Axis = 184;

constexpr double fold(double v) { return v <= Axis ? v : 2 * Axis - v; }

// The corner triangle beyond the octagon's diagonal side.
constexpr bool isOutsideOctagon(double a, double b) { return a + b <= 113.5; }

// The pad face: at scale 1 the same pixels as the red key region of the hit map. Its cut corners
// run along the outer corners of that region's steps, so at every scale the face covers each
// pixel of the key region whole.
constexpr bool isFace(double a, double b)
{
    return a > 24.5 && a < 164.5 && b > 24.5 && b < 164.5 && a + b > 149.0 && a + b < 289.0;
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
