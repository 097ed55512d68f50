// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "noise.h"

#include <cmath>

namespace artgen {
namespace {

// Hashes integer coordinates and a seed into repeatable values in [-1, 1]. One path returns that
// value directly for each pixel; the other blends the values at four surrounding lattice corners
// and sums such layers at halving cell sizes. No state is kept, so call order doesn't matter.
std::uint32_t hash(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

double unit(std::uint32_t h) // [-1, 1]
{
    // Maps 0 to -1 and 4294967295 to exactly 1.
    return static_cast<double>(h) / 2147483647.5 - 1.0;
}

double smooth(double t) { return t * t * (3.0 - 2.0 * t); }

double valueNoise(double x, double y, std::uint32_t seed)
{
    // Floor, not a plain cast, keeps fractions in [0, 1) below zero: -0.25 gives cell -1, fraction
    // 0.75.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double v00 = unit(hash(ix, iy, seed));
    const double v10 = unit(hash(ix + 1, iy, seed));
    const double v01 = unit(hash(ix, iy + 1, seed));
    const double v11 = unit(hash(ix + 1, iy + 1, seed));
    const double top = v00 + (v10 - v00) * tx;
    const double bottom = v01 + (v11 - v01) * tx;
    return top + (bottom - top) * ty;
}

} // namespace

double grain(int x, int y, std::uint32_t seed) { return unit(hash(x, y, seed ^ 0x5BD1E995u)); }

// Needs at least one octave and a nonzero cell, since both end up as divisors.
double mottle(double x, double y, std::uint32_t seed, double cell, int octaves)
{
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * valueNoise(x / cell, y / cell, seed + static_cast<std::uint32_t>(octave));
        total += weight;
        weight *= 0.5;
        cell *= 0.5;
    }
    // Dividing by the summed weights, 1.75 for three octaves, keeps the range.
    return sum / total;
}

} // namespace artgen
