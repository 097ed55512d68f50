// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games on the virtual clock, through the board's event queue.
#include "tests/support/gamehelpers.h"

#include <gtest/gtest.h>

namespace {

struct WinCase {
    int level;
    std::vector<int> turnLengths;
};

class WinningGame : public testing::TestWithParam<WinCase> { };

TEST_P(WinningGame, RepeatingTheEighthRoundWinsAndNoNinthTurnFollows)
{
    const WinCase &c = GetParam();
    TestGame game;
    setLevel(game, c.level);
    game.startGame();
    for (int turn = 1; turn <= 8; ++turn) {
        ASSERT_EQ(game.board->AiNoteCount, c.turnLengths[static_cast<std::size_t>(turn - 1)]) << "turn " << turn;
        ASSERT_EQ(game.board->LastNoteIndex, turn * c.level);
        ASSERT_EQ(game.board->GameOver, False);
        game.repeatRound();
    }
    EXPECT_EQ(game.board->GameOver, True);
    EXPECT_EQ(game.board->PlayerNoteCount, 7 * c.level + 1);
    EXPECT_EQ(tail(keysOn(game), WinTune.size()), WinTune);
    EXPECT_EQ(game.board->LastNoteIndex, 8 * c.level) << "no ninth turn";
}

INSTANTIATE_TEST_SUITE_P(Levels, WinningGame,
    testing::Values(WinCase{1, {1, 2, 3, 4, 5, 6, 7, 8}}, WinCase{3, {1, 4, 7, 10, 13, 16, 19, 22}},
        WinCase{9, {1, 10, 19, 28, 37, 46, 55, 64}}),
    [](const auto &row) { return "Level" + std::to_string(row.param.level); });

TEST(NewGame, FirstTurnPlaysSlotZeroAboutASecondAfterTheIntrosLastTone)
{
    TestGame game;
    const std::uint32_t click = game.startGame() + 20; // the release makes the click
    const auto on = game.notesOn();
    ASSERT_EQ(on.size(), 10u) << "the intro's nine tones, then the first turn's one note";
    EXPECT_EQ(on[0].tick, click);
    EXPECT_EQ(keyOf(on[9]), PadKeys[game.board->AiNotes[0]]);
    // The intro's all-pads tone ends at +1409; then 200 + 200 + 600 ms, each ending a tick late.
    EXPECT_EQ(on[9].tick - (click + 1409), 1003u);
    EXPECT_EQ(game.board->AiNoteCount, 1);
    EXPECT_EQ(game.board->LastNoteIndex, 1);
    EXPECT_EQ(game.board->PlayerNoteCount, 0);
}

TEST(NewGame, TurnNotesLast200msWithAllPadsDark200msBetween)
{
    TestGame game;
    setLevel(game, 3);
    game.startGame();
    const std::uint32_t since = game.now();
    game.repeatRound(); // turn 2 plays four notes
    const auto &m = game.midi->messages;
    std::vector<std::uint32_t> ticks;
    for (const auto &msg : m)
        if (msg.tick > since) ticks.push_back(msg.tick);
    // The player's note, then 600 ms of silence, then four notes: on, off 201 later, on 201 later.
    ASSERT_EQ(ticks.size(), 10u);
    EXPECT_EQ(ticks[2] - ticks[1], 601u);
    for (std::size_t i = 2; i + 1 < ticks.size(); ++i) EXPECT_EQ(ticks[i + 1] - ticks[i], 201u) << i;
    EXPECT_FALSE(game.lit(game.board->imgRed) || game.lit(game.board->imgBlue));
}

TEST(Judging, AWrongPressSoundsItsOwnNoteThenTheLoseSignal)
{
    TestGame game;
    game.startGame();
    const std::uint32_t t = game.now() + 300;
    game.pressSlot(t, 0, true);
    game.run();
    const int wrong = PadKeys[(game.board->AiNotes[0] + 1) % 4];
    EXPECT_EQ(game.midiText(t),
        noteText(wrong, t, t + 201) + " " + noteText(26, t + 302, t + 553) + " " + noteText(26, t + 754, t + 1005) +
            " " + noteText(26, t + 1206, t + 1457));
    EXPECT_EQ(game.board->GameOver, True);

    // A finished board ignores the pads, the drag on black included.
    const std::uint32_t after = game.now() + 100;
    game.click(after, at::pad(game.board->AiNotes[0]));
    game.click(after + 300, at::Black);
    game.run();
    EXPECT_EQ(game.midiText(after), "");
    EXPECT_TRUE(game.display.drags.empty());
}

TEST(Judging, TheNextTurnBegins600msAfterTheLastEntrysNote)
{
    TestGame game;
    game.startGame();
    const std::uint32_t t = game.now() + 300;
    game.pressSlot(t, 0);
    game.run();
    const auto on = game.notesOn(t);
    ASSERT_EQ(on.size(), 3u) << "the entry, then the two notes of turn 2";
    EXPECT_EQ(on[0].tick, t);
    EXPECT_EQ(on[1].tick, t + 201 + 601);
    EXPECT_EQ(game.board->AiNoteCount, 2);
}

TEST(Judging, OnlyTheLeftButtonEntersANote)
{
    TestGame game;
    game.startGame();
    const std::uint32_t t = game.now() + 300;
    game.click(t, at::pad(game.board->AiNotes[0]), 20, forms::vbRightButton);
    game.click(t + 300, at::pad(game.board->AiNotes[0]), 20, forms::vbMiddleButton);
    game.run();
    EXPECT_EQ(game.midiText(t), "");
    EXPECT_EQ(game.board->PlayerNoteCount, 0);
}

TEST(Judging, APressOnTheBlackFrameMovesTheBoardThenCountsAsAnEntry)
{
    for (const bool slotStillRight : {true, false}) {
        SCOPED_TRACE(slotStillRight);
        TestGame game;
        game.startGame();
        frmTavix &b = *game.board;
        // Slot 0 of the entries holds whatever an earlier round or game left there.
        b.PlayerNotes[0] = slotStillRight ? b.AiNotes[0] : static_cast<std::int16_t>((b.AiNotes[0] + 1) % 4);
        const std::uint32_t t = game.now() + 300;
        game.click(t, at::Black);
        game.run();
        EXPECT_EQ(game.display.drags, std::vector<std::uint32_t>{t});
        expectFirstRoundJudged(game, slotStillRight, t);
    }
}

TEST(Judging, EdgeLinesStoreNothingButCount)
{
    TestGame game;
    game.startGame();
    frmTavix &b = *game.board;
    b.PlayerNotes[0] = b.AiNotes[0];
    const std::uint32_t t = game.now() + 300;
    game.click(t, {124, 25}); // the red face's dark edge line
    game.run();
    EXPECT_TRUE(game.display.drags.empty());
    EXPECT_EQ(b.PlayerNotes[0], b.AiNotes[0]);
    EXPECT_EQ(b.AiNoteCount, 2) << "judged on the old slot 0, which was right";
    ASSERT_FALSE(game.notesOn(t).empty());
    EXPECT_EQ(game.notesOn(t)[0].tick, t + 601) << "the entry sounded nothing; the next turn followed";
}

TEST(Judging, PressesBecomeBoardPixelsRoundedHalfToEven)
{
    // Before any game a red entry is right and changes nothing else; so is an edge line.
    const struct {
        float x, y;
        const char *outcome;
    } cases[] = {
        {124.5f, 25, "nothing"}, // column 124: dark red edge
        {125.5f, 25, "red"}, // column 126
        {164, 124.5f, "red"}, // row 124
        {164, 125.5f, "drag"}, // row 126: black
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        TestGame game;
        game.board->CheckXY(c.x, c.y);
        const std::string outcome = !game.display.drags.empty() ? "drag"
            : game.notesOn().empty()                            ? "nothing"
            : keysOn(game)[0] == 36                             ? "red"
                                                                : "other";
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(game.board->PlayerNoteCount, 1);
    }
    // Twips from the blue pad's corner (184, 0), 15 to the pixel: (205, 100) is its first blue
    // column, (204, 100) the black cross, and (284, 50) the black band beyond its outer cut.
    const struct {
        float x, y;
        const char *outcome;
    } twips[] = {{315, 1500, "blue"}, {300, 1500, "drag"}, {1500, 750, "drag"}};
    for (const auto &c : twips) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " twips");
        TestGame game;
        game.board->imgBlue_MouseDown(2, forms::vbLeftButton, 0, c.x, c.y);
        const std::string outcome = !game.display.drags.empty() ? "drag"
            : keysOn(game) == std::vector<int>{43, 26, 26, 26}  ? "blue"
                                                                : "other";
        EXPECT_EQ(outcome, c.outcome);
    }
}

TEST(LevelChanges, RaisingTheLevelMidGameLengthensFromTheNextTurnOn)
{
    TestGame game;
    game.startGame();
    game.repeatRound();
    game.repeatRound();
    ASSERT_EQ(game.board->AiNoteCount, 3);
    // The third round, with Level pressed between its first and second entries.
    const std::uint32_t base = game.now();
    game.pressSlot(base + 300, 0);
    game.click(base + 450, at::Level);
    game.pressSlot(base + 600, 1);
    game.pressSlot(base + 900, 2);
    game.run();
    EXPECT_EQ(game.board->Level, 2);
    EXPECT_EQ(game.board->AiNoteCount, 4) << "turn 4 plays slots 0 to 3";
    EXPECT_EQ(game.board->LastNoteIndex, 5);
    game.repeatRound();
    EXPECT_EQ(game.board->AiNoteCount, 6) << "turn 5 plays slots 0 to 5";
}

TEST(LevelChanges, ALevelChangedDuringTheTurnsNotesCountsForItsGrowth)
{
    TestGame game;
    // The turn waits until 1601 and plays slot 0 until 1802; Level is clicked during that note.
    game.click(1700, at::Level);
    game.board->AiTurn();
    EXPECT_EQ(game.board->Level, 2);
    EXPECT_EQ(game.board->LastNoteIndex, 2) << "grown by the level read after the notes";
}

TEST(LevelChanges, LoweringTheLevelCanWinInTheMiddleOfARound)
{
    TestGame game;
    setLevel(game, 2);
    game.startGame();
    for (int turn = 1; turn <= 4; ++turn) game.repeatRound();
    ASSERT_EQ(game.board->AiNoteCount, 9);
    // Round 5: eight entries, then the level back to 1 (eight clicks), then the ninth entry.
    const std::uint32_t base = game.now();
    for (int i = 0; i < 8; ++i) game.pressSlot(base + 300 * static_cast<std::uint32_t>(i + 1), i);
    for (int j = 0; j < 8; ++j) game.click(base + 2650 + 30 * static_cast<std::uint32_t>(j), at::Level, 10);
    game.pressSlot(base + 3000, 8);
    game.run();
    ASSERT_EQ(game.board->Level, 1);
    EXPECT_EQ(game.board->GameOver, False) << "the ninth entry passed the new threshold of 8 without meeting it";
    EXPECT_EQ(game.board->AiNoteCount, 11) << "turn 6 plays slots 0 to 10";
    // Round 6 is won at its eighth entry.
    const std::uint32_t round6 = game.now();
    for (int i = 0; i < 8; ++i) game.pressSlot(round6 + 300 * static_cast<std::uint32_t>(i + 1), i);
    game.run();
    EXPECT_EQ(game.board->GameOver, True);
    EXPECT_EQ(game.board->PlayerNoteCount, 8);
    EXPECT_EQ(tail(keysOn(game, round6), WinTune.size()), WinTune);
}

TEST(BeforeAnyGame, EightRedPressesAtLevelOneWin)
{
    TestGame game;
    for (int i = 0; i < 8; ++i) game.click(1300 + 300 * static_cast<std::uint32_t>(i), at::Red);
    game.run();
    EXPECT_EQ(game.board->GameOver, True);
    EXPECT_EQ(tail(keysOn(game), WinTune.size()), WinTune);
    EXPECT_EQ(keysOn(game).size(), 8 + WinTune.size());
}

TEST(BeforeAnyGame, AFirstGreenPressLoses)
{
    TestGame game;
    game.click(1300, at::Green);
    game.run();
    EXPECT_EQ(keysOn(game), (std::vector<int>{40, 26, 26, 26}));
    EXPECT_EQ(game.board->GameOver, True);
}

TEST(SlotLimit, AnEntryPastTheLastSlotIsJudgedWrong)
{
    // Before any game every red entry is right. At level 9 the count climbs to 63; with the
    // level back at 1 it then passes every threshold and runs off the end of the slots.
    TestGame game;
    setLevel(game, 9);
    std::uint32_t t = game.now();
    for (int i = 0; i < 63; ++i) game.click(t += 300, at::Red);
    game.run();
    setLevel(game, 1);
    t = game.now();
    for (int i = 63; i < 73; ++i) game.click(t += 300, at::Red);
    game.run();
    ASSERT_EQ(game.board->PlayerNoteCount, 73);
    ASSERT_EQ(game.board->GameOver, False);
    const std::uint32_t last = game.now() + 300;
    game.click(last, at::Red);
    game.run();
    EXPECT_EQ(game.board->PlayerNoteCount, 74);
    EXPECT_EQ(keysOn(game, last), (std::vector<int>{36, 26, 26, 26}));
    EXPECT_EQ(game.board->GameOver, True);
}

TEST(SlotLimit, ATurnPastTheLastSlotStopsThere)
{
    TestGame game;
    game.board->LastNoteIndex = 80; // reachable only through level changes and nested turns
    const std::uint32_t t = game.now();
    game.board->AiTurn();
    EXPECT_EQ(keysOn(game, t).size(), 73u);
    EXPECT_EQ(game.board->AiNoteCount, 73);
    EXPECT_EQ(game.board->LastNoteIndex, 81);
}

TEST(NewGame, KeepsTheLevelAndTheLastGamesEntries)
{
    TestGame game;
    setLevel(game, 4);
    game.startGame();
    game.repeatRound();
    const auto entries = game.board->PlayerNotes;
    game.startGame();
    EXPECT_EQ(game.board->Level, 4);
    EXPECT_EQ(game.board->PlayerNotes, entries);
    EXPECT_EQ(game.board->AiNoteCount, 1);
    EXPECT_EQ(game.board->LastNoteIndex, 4);
}

} // namespace
