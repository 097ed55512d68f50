// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The pseudo-random generator: numbers in [0, 1), reseeded from a 32-bit number.
//
// A reseed mixes the number into the current state rather than replacing it, so reseeding
// with the same number twice in a row (the tick counter often has not moved) still moves on
// to a fresh draw.
namespace platform {

void Randomize(std::int32_t seed);
float Rnd();

} // namespace platform
