// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace bench {

// One block of a recording.
struct Block {
    std::int64_t end = 0; // frames recorded up to and including this block
    std::int64_t atNs = 0; // CLOCK_MONOTONIC when frame `end` sounds (or was taken)
};

// The recording's frame clock against the monotonic clock: frame n was taken at
// originNs + n * 1e9 / framesPerSecond.
struct SampleClock {
    double framesPerSecond = 0;
    double originNs = 0;
    std::size_t blocks = 0; // the blocks fitted

    double timeOfFrameNs(double frame) const { return originNs + frame * 1e9 / framesPerSecond; }
    double frameAtNs(double ns) const { return (ns - originNs) * framesPerSecond / 1e9; }
    // How far the sound card's (or the sound server's) clock runs from `nominal`, in parts per million.
    double ppm(double nominal) const { return (framesPerSecond / nominal - 1) * 1e6; }
};

// Fits the frame clock over the whole recording: a line fitted by least squares to (frames,
// time) of every block, so that neither one block's jitter nor the drift between the two clocks
// (hundreds of ppm) moves a frame's time. Blocks within `settleNs` of the first one are left out
// (a new null sink renders ahead for about its first second). None with fewer than two blocks
// or no span of frames.
std::optional<SampleClock> fitSampleClock(const std::vector<Block> &blocks, std::int64_t settleNs = 0);

} // namespace bench
