// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The benches' recording clock: the rate and origin fitted from the blocks' arrivals.
#include "bench/sampleclock.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr double Nominal = 44100;
constexpr std::int64_t Origin = 5'000'000'000'000; // a machine up for about 83 minutes

struct Case {
    const char *name;
    int blockFrames;
    double ppm; // how far the monitor's clock runs from its nominal rate
    double jitterMs; // how far either side of the truth a block may be placed
};

// A minute of blocks, each placed within the case's jitter either side of the time its last
// frame sounds. Returns the true rate.
std::vector<bench::Block> recording(const Case &c, double &rate)
{
    rate = Nominal * (1 + c.ppm * 1e-6);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> jitter(-c.jitterMs * 1e6, c.jitterMs * 1e6);
    std::vector<bench::Block> blocks;
    const int count = int(60 * Nominal / c.blockFrames);
    for (int i = 1; i <= count; ++i) {
        const std::int64_t end = std::int64_t(i) * c.blockFrames;
        blocks.push_back({end, Origin + std::int64_t(double(end) * 1e9 / rate + jitter(random))});
    }
    return blocks;
}

class FittedClock : public testing::TestWithParam<Case> { };

// A drifting clock is followed over the whole recording: the fitted rate is within a few ppm,
// and a frame's time, early or late in the recording, within a tenth of a millisecond of the
// truth (an origin taken from the blocks near a note alone is off by their jitter).
TEST_P(FittedClock, FollowsTheMonitorsDriftOverTheWholeRecording)
{
    const Case c = GetParam();
    double rate = 0;
    const auto blocks = recording(c, rate);
    const auto clock = bench::fitSampleClock(blocks);
    ASSERT_TRUE(clock);
    EXPECT_NEAR(clock->ppm(Nominal), c.ppm, 5) << c.name;
    for (double frame : {0.0, 30 * Nominal, 59 * Nominal}) {
        const double truth = double(Origin) + frame * 1e9 / rate;
        EXPECT_NEAR(clock->timeOfFrameNs(frame), truth, 1e5) << c.name << " at frame " << frame;
        EXPECT_NEAR(clock->frameAtNs(truth), frame, 5) << c.name << " at frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, FittedClock,
    testing::Values(Case{"small blocks, slow clock", 64, -770, 1}, Case{"40 ms blocks, slow clock", 1764, -770, 1},
        Case{"40 ms blocks, fast clock", 1764, 450, 1}, Case{"a jitter of 2 ms", 441, -770, 2},
        Case{"a true clock", 882, 0, 1}),
    [](const testing::TestParamInfo<Case> &param) {
        std::string name = param.param.name;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// The blocks of the settling time are left out: a null sink renders ahead at first, and blocks
// placed early would pull the line ahead of the truth.
TEST(FittedClockSettling, LeavesOutTheBlocksOfTheSettlingTime)
{
    double rate = 0;
    auto blocks = recording(Case{"", 441, 0, 1}, rate);
    for (std::size_t i = 0; i < 100; ++i) blocks[i].atNs -= 500'000'000; // rendered ahead
    const auto settled = bench::fitSampleClock(blocks, 2'000'000'000);
    ASSERT_TRUE(settled);
    EXPECT_NEAR(settled->timeOfFrameNs(0), double(Origin), 1e5);
    EXPECT_LT(settled->blocks, blocks.size() - 100);
    const auto unsettled = bench::fitSampleClock(blocks);
    ASSERT_TRUE(unsettled);
    EXPECT_LT(unsettled->timeOfFrameNs(0), double(Origin) - 1e7) << "the early blocks do pull it";
}

TEST(FittedClockSettling, NeedsTwoBlocksAndFramesBetweenThem)
{
    EXPECT_FALSE(bench::fitSampleClock({}));
    EXPECT_FALSE(bench::fitSampleClock({{441, Origin}}));
    EXPECT_FALSE(bench::fitSampleClock({{441, Origin}, {441, Origin + 10'000'000}}));
    EXPECT_FALSE(bench::fitSampleClock({{441, Origin}, {882, Origin + 10'000'000}}, 20'000'000)) << "one left";
}

} // namespace
