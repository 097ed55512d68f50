// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardshape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr double Sqrt2 = std::numbers::sqrt2;
constexpr double Pi = std::numbers::pi;

struct Point {
    double x, y;
};

double segmentDistance(Point p, Point from, Point to)
{
    const double ux = to.x - from.x;
    const double uy = to.y - from.y;
    const double t = std::clamp(((p.x - from.x) * ux + (p.y - from.y) * uy) / (ux * ux + uy * uy), 0.0, 1.0);
    return std::hypot(p.x - from.x - t * ux, p.y - from.y - t * uy);
}

// Distance to a convex outline: `inside` is the largest of its half-plane distances, exact
// inside; outside, the nearest of its edges.
template<std::size_t N>
double outlineDistance(Point p, double inside, const Point (&edges)[N])
{
    if (inside <= 0.0) return inside;
    double nearest = inside;
    for (std::size_t i = 0; i + 1 < N; ++i) nearest = std::min(nearest, segmentDistance(p, edges[i], edges[i + 1]));
    return std::max(nearest, inside);
}

// Distance inside the octagon to its edge, measured to where the window's outline cuts it.
double edgeDistance(double a, double b) { return std::min({a + 0.5, b + 0.5, (a + b - 115.5) / Sqrt2}); }

// A bump rising from `low` at t = 0 to `high` at t = 1 with a rounded (quarter circle) top.
double rise(double t, double low, double high)
{
    t = std::clamp(t, 0.0, 1.0);
    return low + (high - low) * std::sqrt(1.0 - (1.0 - t) * (1.0 - t));
}

double ease(double t, double from, double to)
{
    t = std::clamp(t, 0.0, 1.0);
    return from + (to - from) * (1.0 - std::cos(Pi * t)) / 2.0;
}

constexpr double Plateau = 6.0;

double rimRelief(double d) // d: distance outside the face
{
    constexpr double Face = Plateau - 3.0, Crest = Plateau + 3.0, Groove = Plateau - 1.5;
    if (d < 0.0) return Face;
    if (d < 3.5) return Face + (Crest - Face) * std::sin(Pi / 2 * d / 3.5);
    if (d < 7.5) return ease((d - 3.5) / 4.0, Crest, Groove);
    return ease((d - 7.5) / 2.5, Groove, Plateau);
}

double bezelRelief(double d) // d: distance outside the hub plate
{
    constexpr double Plate = Plateau - 3.0, Crest = Plateau + 2.0;
    if (d < 0.0) return Plate;
    if (d < 2.0) return Plate + (Crest - Plate) * std::sin(Pi / 2 * d / 2.0);
    return ease((d - 2.0) / 3.0, Crest, Plateau);
}

// The cross bars are gently rounded, highest along the mirror axes.
double crown(double a, double b, double edge, double plate)
{
    const auto bump = [](double fromAxis) {
        return fromAxis < 10.0 ? (1.0 + std::cos(Pi * fromAxis / 10.0)) / 2.0 : 0.0;
    };
    const double fade = std::clamp((edge - 8.0) / 10.0, 0.0, 1.0) * std::clamp((plate - 5.0) / 8.0, 0.0, 1.0);
    return 1.5 * fade * std::max(bump(Axis - a), bump(Axis - b));
}

} // namespace

double faceDistance(double a, double b)
{
    static constexpr Point Edges[] = {
        {125, 24.5}, {164.5, 24.5}, {164.5, 124}, {124, 164.5}, {24.5, 164.5}, {24.5, 125}, {125, 24.5}};
    const double inside =
        std::max({24.5 - a, a - 164.5, 24.5 - b, b - 164.5, (149.5 - a - b) / Sqrt2, (a + b - 288.5) / Sqrt2});
    return outlineDistance({a, b}, inside, Edges);
}

double plateDistance(double a, double b)
{
    // An octagon round the centre: 42.5 to its straight sides, 64.5 / sqrt 2 to its diagonals.
    const double dx = Axis - a;
    const double dy = Axis - b;
    static constexpr Point Edges[] = {{-5, 42.5}, {22, 42.5}, {42.5, 22}, {42.5, -5}};
    const double inside = std::max({dx - 42.5, dy - 42.5, (dx + dy - 64.5) / Sqrt2});
    return outlineDistance({dx, dy}, inside, Edges);
}

double linkPlateDistance(double x, double y)
{
    // Centred on column 184 over the link's rows 345 to 358; its lower corners are cut parallel
    // to the octagon's diagonal sides, so the bead along them keeps its width beside the plate.
    static constexpr Point Edges[] = {
        {117.5, 344.5}, {250.5, 344.5}, {250.5, 357}, {249, 358.5}, {119, 358.5}, {117.5, 357}, {117.5, 344.5}};
    const double inside =
        std::max({344.5 - y, y - 358.5, 117.5 - x, x - 250.5, (y - x - 239.5) / Sqrt2, (x + y - 607.5) / Sqrt2});
    return outlineDistance({x, y}, inside, Edges);
}

double surfaceHeight(double a, double b)
{
    if (isFace(a, b)) return rimRelief(-1.0);
    const double plate = plateDistance(a, b);
    if (plate < 0.0) return bezelRelief(plate);
    const double edge = edgeDistance(a, b);
    return rise(edge / 6.0, 0.0, Plateau) + (rimRelief(faceDistance(a, b)) - Plateau) + (bezelRelief(plate) - Plateau) +
        crown(a, b, edge, plate);
}

double diagonalHighlight(double a, double b)
{
    const double diagonal = (a + b - 115.5) / Sqrt2;
    if (diagonal >= std::min(a, b) + 0.5 || diagonal > 4.5) return 0.0; // nearer a straight side, or past the chamfer
    const double across = std::max(0.0, 1.0 - std::abs(diagonal - 2.2) / 1.8);
    const double along = (a - b) / 115.5; // -1 to 1 from one end of the side to the other
    return std::min(1.0, 1.3 * across) * (1.0 - std::pow(std::abs(along), 6.0));
}

} // namespace artgen
