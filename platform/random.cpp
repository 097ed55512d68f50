// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/random.h"

namespace platform {
namespace {

std::uint64_t state = 0x853c49e6748fea9bULL;

// SplitMix64's finaliser: a bijection, so distinct states stay distinct.
std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

void Randomize(std::int32_t seed)
{
    state = mix(state ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)) * 0x9e3779b97f4a7c15ULL));
}

float Rnd()
{
    state += 0x9e3779b97f4a7c15ULL;
    // 24 bits fill a float's mantissa exactly: the result is a multiple of 2^-24 below 1.
    return static_cast<float>(mix(state) >> 40) * (1.0f / 16777216.0f);
}

} // namespace platform
