// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Handlers served inside sounding notes, and what that does to the game record.
#include "tests/support/gamehelpers.h"

#include <gtest/gtest.h>

namespace {

// Plays the game to the start of round 2 (two notes) and gives the tick of its end.
std::uint32_t toRoundTwo(TestGame &game)
{
    game.startGame();
    game.repeatRound();
    EXPECT_EQ(game.board->AiNoteCount, 2);
    return game.now();
}

TEST(Nesting, APressDuringAnotherPressesNoteTakesItsSlot)
{
    TestGame game;
    const std::uint32_t t = toRoundTwo(game) + 300;
    frmTavix &b = *game.board;
    const int a = (b.AiNotes[0] + 1) % 4; // A would be wrong for slot 0...
    b.PlayerNotes[1] = b.AiNotes[1]; // ...but is judged on slot 1, which holds a right old value
    game.click(t, at::pad(a));
    game.pressSlot(t + 100, 0); // B, right for slot 0, while A's note sounds
    game.run();
    EXPECT_EQ(b.PlayerNotes[0], b.AiNotes[0]) << "B replaced A's entry";
    // B's note nests in A's; A's note-off waits for B's handler to return.
    const int ka = PadKeys[static_cast<std::size_t>(a)], kb = PadKeys[static_cast<std::size_t>(b.AiNotes[0])];
    const std::string nested = "on" + std::to_string(ka) + "@" + std::to_string(t) + " " +
        noteText(kb, t + 100, t + 301) + " off" + std::to_string(ka) + "@" + std::to_string(t + 301);
    EXPECT_EQ(game.midiText(t).substr(0, nested.size()), nested);
    EXPECT_EQ(b.GameOver, False);
    EXPECT_EQ(b.AiNoteCount, 3) << "A completed the round as its second entry";
}

TEST(Nesting, APressThatCompletesTheRoundDuringTheTurnGrowsTheSequenceTwice)
{
    TestGame game;
    game.startGame();
    const std::uint32_t p = game.now() + 300;
    game.pressSlot(p, 0); // completes round 1: turn 2 plays slot 0 at p+802, slot 1 at p+1204
    // While turn 2's second note sounds, the computer has finished one note: one right press
    // completes the round and starts a nested turn.
    game.pressSlot(p + 1300, 0);
    game.run();
    frmTavix &b = *game.board;
    EXPECT_EQ(b.LastNoteIndex, 3) << "grown by the nested turn and again by the outer one";
    EXPECT_EQ(b.AiNoteCount, 3) << "the outer turn went on counting from the nested turn's two";
    EXPECT_EQ(b.GameOver, False);
}

TEST(Nesting, APressDuringADelayIsServedAtTheNextNote)
{
    TestGame game;
    game.startGame();
    const std::uint32_t p = game.now() + 300;
    game.pressSlot(p, 0); // turn 2: 600 ms of silence from p+201, first note at p+802
    game.pressSlot(p + 500, 0); // made during that silence
    game.run();
    const auto on = game.notesOn(p + 1);
    ASSERT_GE(on.size(), 2u);
    EXPECT_EQ(on[0].tick, p + 802) << "the computer's note";
    EXPECT_EQ(on[1].tick, p + 802) << "the waiting press, served as that note starts";
}

TEST(Nesting, StartDuringAPadNoteRunsAWholeGameThenJudgesThePressOnSlotZero)
{
    TestGame game;
    game.startGame();
    frmTavix &b = *game.board;
    const auto oldSequence = b.AiNotes;
    const std::uint32_t t = game.now() + 300;
    const int code = b.AiNotes[0];
    game.click(t, at::pad(code));
    game.click(t + 50, at::Start); // clicked while the pad's note sounds
    game.run();
    EXPECT_NE(b.AiNotes, oldSequence) << "a new sequence was drawn";
    EXPECT_EQ(b.PlayerNotes[0], code);
    // The interrupted press counts as the first entry of the new game's first round.
    expectFirstRoundJudged(game, code == b.AiNotes[0], t);
}

TEST(Nesting, StartDuringTheTurnPlaysTheRestOfTheNewSequence)
{
    TestGame game;
    setLevel(game, 2);
    game.startGame();
    game.repeatRound(); // turn 2 plays slots 0 to 2
    frmTavix &b = *game.board;
    ASSERT_EQ(b.AiNoteCount, 3);
    const auto oldSequence = b.AiNotes;
    const std::uint32_t p = game.now() + 300;
    for (int i = 0; i < 3; ++i) game.pressSlot(p + 300 * static_cast<std::uint32_t>(i), i);
    // Turn 3 (slots 0 to 4) starts at p+600+201+601; Start during its first note.
    game.click(p + 1402 + 50, at::Start);
    game.run();
    // The nested game's first turn left one note counted and LastNoteIndex at 2; the outer
    // turn then counted its interrupted note, played slots 1 to 4 of the new sequence and
    // added its level again.
    EXPECT_EQ(b.AiNoteCount, 1 + 5);
    EXPECT_EQ(b.LastNoteIndex, 2 + 2);
    // Those four notes come from the sequence as it is then, not as it was when the turn began.
    std::vector<int> newSlots, oldSlots;
    for (std::size_t i = 1; i <= 4; ++i) {
        newSlots.push_back(PadKeys[static_cast<std::size_t>(b.AiNotes[i])]);
        oldSlots.push_back(PadKeys[static_cast<std::size_t>(oldSequence[i])]);
    }
    ASSERT_NE(newSlots, oldSlots) << "the two sequences must differ there for this to tell";
    EXPECT_EQ(tail(keysOn(game), 4), newSlots);
}

TEST(Nesting, PowerDuringATuneEndsTheProgramAndSilencesIt)
{
    TestGame game;
    const std::uint32_t start = game.now() + 10;
    game.click(start, at::Start);
    game.click(start + 500, at::Power); // during the intro
    game.run();
    ASSERT_EQ(game.endStatus, 0);
    EXPECT_EQ(game.midi->closes, 1);
    const std::uint32_t closed = game.midi->closeTick;
    EXPECT_EQ(closed, start + 500 + 20);
    for (const auto &m : game.midi->messages) EXPECT_LE(m.tick, closed) << "nothing sounds after the close";
    for (const auto &r : game.display.repaints) EXPECT_LE(r.tick, closed) << "no pad is touched after the close";
    EXPECT_EQ(game.display.hides, 1);
}

TEST(Nesting, AGameEndedByANestedPressStillJudgesTheOuterOne)
{
    TestGame game;
    const std::uint32_t t = toRoundTwo(game) + 300;
    frmTavix &b = *game.board;
    b.PlayerNotes[1] = b.AiNotes[1];
    game.pressSlot(t, 0);
    game.pressSlot(t + 100, 0, true); // B: wrong, ends the game inside A's note
    game.run();
    EXPECT_EQ(b.GameOver, True);
    // A is then judged on slot 1, which is right and completes the round: the turn is refused,
    // leaving the two counters apart.
    EXPECT_EQ(b.RoundNoteCount, 0);
    EXPECT_EQ(b.PlayerNoteCount, 2);
    EXPECT_EQ(keysOn(game, t + 1).size(), 1 + 3u) << "B's note and one lose signal; no further turn";
}

} // namespace
