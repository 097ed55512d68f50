// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/sampleclock.h"

namespace bench {

std::optional<SampleClock> fitSampleClock(const std::vector<Block> &blocks, std::int64_t settleNs)
{
    if (blocks.empty()) return std::nullopt;
    const std::int64_t from = blocks.front().atNs + settleNs;
    std::vector<Block> used;
    for (const Block &block : blocks)
        if (block.atNs >= from) used.push_back(block);
    if (used.size() < 2) return std::nullopt;
    // Centred on the first block: nanoseconds since the epoch squared lose the precision a
    // part per million needs.
    const double x0 = double(used.front().end), y0 = double(used.front().atNs);
    double meanX = 0, meanY = 0;
    for (const Block &b : used) {
        meanX += double(b.end) - x0;
        meanY += double(b.atNs) - y0;
    }
    meanX /= double(used.size());
    meanY /= double(used.size());
    double sxx = 0, sxy = 0;
    for (const Block &b : used) {
        const double dx = double(b.end) - x0 - meanX, dy = double(b.atNs) - y0 - meanY;
        sxx += dx * dx;
        sxy += dx * dy;
    }
    if (sxx <= 0 || sxy <= 0) return std::nullopt;
    const double nsPerFrame = sxy / sxx;
    const double origin = y0 + meanY - (x0 + meanX) * nsPerFrame;
    return SampleClock{1e9 / nsPerFrame, origin, used.size()};
}

} // namespace bench
