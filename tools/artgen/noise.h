// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Seeded noise for the chrome's mottling. Pure integer hashing and plain arithmetic, so every
// run of the generator draws the same pixels.
namespace artgen {

// A value in [-1, 1] for one pixel, independent of its neighbours.
double grain(int x, int y, std::uint32_t seed);

// Smooth noise in about [-1, 1]: octaves of value noise, the largest with cells of `cell` pixels.
double mottle(double x, double y, std::uint32_t seed, double cell, int octaves);

} // namespace artgen
