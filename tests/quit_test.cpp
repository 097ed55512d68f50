// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the program: a close, or a click on Power, ends it when it arrives, whatever input waits
// before it and however deep the handlers nest; nothing sounds or shows after the close.
#include "tests/support/gamehelpers.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A Start click at 1010 (released at 1030) plays the intro until 2640; NewGame waits until 2841,
// the first turn until 3442, plays its note until 3643 and waits again until 3844.
constexpr std::uint32_t InTurnDelay = 3000, InTurnNote = 3500, InDelayAfterNote = 3700;

struct QuitCase {
    const char *name;
    std::function<void(TestGame &)> script;
    std::uint32_t closed; // the tick the output must be closed at
};

void manyStarts(TestGame &game)
{
    for (std::uint32_t i = 0; i < 120; ++i) game.click(1010 + 10 * i, at::Start, 5);
}

const QuitCase quitCases[] = {
    // Handlers nest to the bound, where each level holds a whole game: in turn, Power would
    // wait minutes behind the queued Starts.
    {"PowerBehind120Starts",
        [](TestGame &g) {
            manyStarts(g);
            g.click(2300, at::Power);
        },
        2320},
    {"CloseBehind120Starts",
        [](TestGame &g) {
            manyStarts(g);
            g.host.at(2300, forms::FormEvent::close());
        },
        2300},
    // A plain wait serves nothing else; in turn, these would wait for the next note.
    {"PowerDuringADelay",
        [](TestGame &g) {
            g.click(1010, at::Start);
            g.click(InTurnDelay, at::Power);
        },
        InTurnDelay + 20},
    {"CloseDuringADelay",
        [](TestGame &g) {
            g.click(1010, at::Start);
            g.host.at(InTurnDelay, forms::FormEvent::close());
        },
        InTurnDelay},
    {"PowerClickWithAStrayRightReleaseBetween",
        [](TestGame &g) {
            g.click(1010, at::Start);
            g.host.at(InTurnDelay, forms::FormEvent::press(at::Power, forms::vbLeftButton));
            g.host.at(InTurnDelay + 5, forms::FormEvent::release(at::Red, forms::vbRightButton));
            g.host.at(InTurnDelay + 10, forms::FormEvent::release(at::Power, forms::vbLeftButton));
        },
        InTurnDelay + 10},
    {"PowerPressedInANoteReleasedInTheDelayAfterIt",
        [](TestGame &g) {
            g.click(1010, at::Start);
            g.click(InTurnNote, at::Power, InDelayAfterNote - InTurnNote);
        },
        InDelayAfterNote},
};

class Quit : public testing::TestWithParam<QuitCase> { };

TEST_P(Quit, EndsTheProgramWhenTheRequestArrives)
{
    const QuitCase &c = GetParam();
    TestGame game;
    c.script(game);
    game.run();
    ASSERT_EQ(game.endStatus, 0);
    EXPECT_EQ(game.midi->closes, 1);
    EXPECT_EQ(game.midi->closeTick, c.closed);
    for (const auto &m : game.midi->messages) EXPECT_LE(m.tick, c.closed) << "nothing sounds after the close";
    for (const auto &r : game.display.repaints) EXPECT_LE(r.tick, c.closed) << "no pad is touched after the close";
    EXPECT_EQ(game.display.hides, 1);
}

INSTANTIATE_TEST_SUITE_P(Requests, Quit, testing::ValuesIn(quitCases), [](const auto &row) { return row.param.name; });

// Only a whole left click on Power, pressed while no button is held, jumps the queue: these are
// served in their turn, at the turn's first note (3442), by the usual rules of a held button.
const QuitCase inTurnCases[] = {
    {"PowerClickWithARightPressBetween",
        [](TestGame &g) {
            g.click(1010, at::Start);
            g.host.at(InTurnDelay, forms::FormEvent::press(at::Power, forms::vbLeftButton));
            g.click(InTurnDelay + 5, at::Red, 10, forms::vbRightButton);
            g.host.at(InTurnDelay + 10, forms::FormEvent::release(at::Power, forms::vbLeftButton));
        },
        3442},
    {"LeftClickOnPowerWhileTheRightButtonHoldsIt",
        [](TestGame &g) {
            g.click(1010, at::Start);
            g.click(InTurnDelay, at::Power, 100, forms::vbRightButton);
            g.click(InTurnDelay + 20, at::Power, 20);
        },
        3442},
};

class PowerInTurn : public testing::TestWithParam<QuitCase> { };

TEST_P(PowerInTurn, EndsTheProgramWhenItsTurnComes)
{
    const QuitCase &c = GetParam();
    TestGame game;
    c.script(game);
    game.run();
    ASSERT_EQ(game.endStatus, 0);
    EXPECT_EQ(game.midi->closeTick, c.closed);
    EXPECT_EQ(game.notesOn(3000).size(), 1u) << "the turn's note began before the click was served";
}

INSTANTIATE_TEST_SUITE_P(
    Requests, PowerInTurn, testing::ValuesIn(inTurnCases), [](const auto &row) { return row.param.name; });

// A right press on Power and a stray left release there are no click: nothing jumps, Power
// looks pressed only from its turn until the right release, and the program plays on.
TEST(Quitting, ARightPressAndALeftReleaseOnPowerAreNoClick)
{
    TestGame game;
    game.click(1010, at::Start);
    game.host.at(InTurnDelay, forms::FormEvent::press(at::Power, forms::vbRightButton));
    game.host.at(InTurnDelay + 10, forms::FormEvent::release(at::Power, forms::vbLeftButton));
    game.host.at(InTurnDelay + 20, forms::FormEvent::release(at::Power, forms::vbRightButton));
    game.run();
    EXPECT_FALSE(game.endStatus);
    const auto &power = game.board->imgPower;
    EXPECT_EQ(power[0].Picture.get().cacheKey(), power[2].Picture.get().cacheKey()) << "drawn released again";
    for (const auto &r : game.display.repaints) {
        if (r.area == power[0].rect()) {
            EXPECT_GE(r.tick, 3442u) << "Power was drawn before its turn";
        }
    }
}

// A press on Power released outside it is no click, in a wait as in its turn: the program plays on.
TEST(Quitting, APowerPressReleasedOutsidePowerIsNoClick)
{
    TestGame game;
    game.click(1010, at::Start);
    game.host.at(InTurnDelay, forms::FormEvent::press(at::Power, forms::vbLeftButton));
    game.host.at(InTurnDelay + 10, forms::FormEvent::release(at::Red, forms::vbLeftButton));
    game.run();
    EXPECT_FALSE(game.endStatus);
    EXPECT_EQ(game.midi->closes, 0);
}

// Keys typed after a move has ended are live again for the close rule, the first of them too:
// Ctrl+Q in a later wait ends the program when it arrives.
TEST(Quitting, QuitKeyRightAfterAMoveEndsTheProgramWhenItArrives)
{
    TestGame game;
    game.click(1010, at::Start);
    // During the intro the board moves; the window keeps the move's release to itself.
    game.host.at(1500, forms::FormEvent::press(at::Black, forms::vbLeftButton));
    game.key(InTurnDelay, Qt::Key_Q, forms::vbCtrlMask, 24);
    game.run();
    ASSERT_EQ(game.display.drags, (std::vector<std::uint32_t>{1500}));
    ASSERT_EQ(game.endStatus, 0);
    EXPECT_EQ(game.midi->closeTick, InTurnDelay);
}

// The schedule the cases rely on: the first turn's note sounds from 3442 to 3643.
TEST(Quitting, TheCasesTimesFallWhereTheySay)
{
    TestGame game;
    game.click(1010, at::Start);
    game.run();
    EXPECT_EQ(game.midiText(3000), noteText(PadKeys[static_cast<std::size_t>(game.board->AiNotes[0])], 3442, 3643));
    EXPECT_EQ(game.now(), 3844u);
}

// A close that arrives while the board is moved ends the move, and the program ends before the
// press that started the move is judged.
TEST(Quitting, ACloseDuringAMoveEndsTheProgramBeforeThePressIsJudged)
{
    TestGame game;
    game.startGame();
    game.display.duringMove = [&game] { game.events.push_back(forms::FormEvent::close()); };
    const frmTavix &b = *game.board;
    auto record = [&b] {
        return std::vector<int>{b.PlayerNoteCount, b.RoundNoteCount, b.AiNoteCount, b.LastNoteIndex};
    };
    const auto before = record();
    const std::uint32_t t = game.now() + 300;
    game.click(t, at::Black);
    game.run();
    ASSERT_EQ(game.endStatus, 0);
    EXPECT_EQ(game.display.drags, (std::vector<std::uint32_t>{t}));
    EXPECT_EQ(game.midi->closeTick, t);
    EXPECT_EQ(record(), before) << "the press was not judged";
}

} // namespace
