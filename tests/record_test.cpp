// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/notedraw.h"
#include "platform/random.h"
#include "tests/support/testgame.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

TEST(NoteOfDraw, RoundsTheExactProductHalvesToEven)
{
    const struct {
        float r;
        int code;
    } cases[] = {
        {0.0f, 0},
        {0.1f, 0},
        {0.16f, 0},
        {0.17f, 1},
        {0.3f, 1},
        {0.5f, 2},
        {0.6f, 2},
        {2.5f / 3.0f, 2},
        // Just above 0.5 / 3 and 2.5 / 3: rounded to single precision first, the product would
        // be the half itself and go to the even neighbour below.
        {0.166666672f, 1},
        {0.833333373f, 3},
        {0.84f, 3},
        {0.9f, 3},
        {0.99999994f, 3},
    };
    for (const auto &c : cases) EXPECT_EQ(NoteOfDraw(c.r), c.code) << c.r;
}

TEST(Rnd, DrawsFromTheHalfOpenUnitInterval)
{
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        const float r = platform::Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        sum += r;
    }
    EXPECT_NEAR(sum / 100000, 0.5, 0.01);
}

TEST(RandomizeNotes, ReseedingWithTheSameTickStillMovesOn)
{
    TestGame game; // the clock stands still while the 73 slots are drawn
    std::set<std::array<std::int16_t, frmTavix::NoteSlots>> fills;
    for (int i = 0; i < 20; ++i) {
        game.board->RandomizeNotes();
        std::set<int> codes(game.board->AiNotes.begin(), game.board->AiNotes.end());
        EXPECT_EQ(codes, (std::set<int>{0, 1, 2, 3})) << "every fill of 73 draws holds every code";
        fills.insert(game.board->AiNotes);
    }
    EXPECT_EQ(fills.size(), 20u) << "no fill repeats another";
}

TEST(RandomizeNotes, GreenAndBlueComeTwiceAsOftenAsRedAndYellow)
{
    TestGame game;
    std::array<int, 4> count{};
    for (int fill = 0; fill < 400; ++fill) {
        game.host.spend(fill % 3); // sometimes a new tick, mostly the same one
        game.board->RandomizeNotes();
        for (const auto code : game.board->AiNotes) {
            ASSERT_GE(code, 0);
            ASSERT_LE(code, 3);
            ++count[static_cast<std::size_t>(code)];
        }
    }
    // 29200 draws: expected 4867, 9733, 9733, 4867. The generator is deterministic, and the
    // bounds are more than eight standard deviations wide.
    const int n = 400 * frmTavix::NoteSlots;
    EXPECT_NEAR(count[0], n / 6.0, 550);
    EXPECT_NEAR(count[1], n / 3.0, 650);
    EXPECT_NEAR(count[2], n / 3.0, 650);
    EXPECT_NEAR(count[3], n / 6.0, 550);
}

} // namespace
