// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/gamehelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every pad repainted at once from now on, as its letter, in order.
class LightLog {
public:
    // Starts at the current count, so the repaints made while the game was set up stay out of the
    // text.
    explicit LightLog(TestGame &game) : m_game(game) { m_start = game.display.repaints.size(); }
    std::string text() const
    {
        std::string out;
        for (std::size_t i = m_start; i < m_game.display.repaints.size(); ++i)
            out += letter(m_game.display.repaints[i].area);
        return out;
    }

private:
    // The areas must match exactly. Neighbouring pads share a one-pixel strip (0 to 184 and 184 to
    // 368), so a test for overlap could not tell them apart, and a repaint of any other area shows
    // as a question mark.
    static char letter(const QRect &r)
    {
        if (r == QRect(0, 0, 185, 185)) return 'R';
        if (r == QRect(184, 0, 185, 185)) return 'B';
        if (r == QRect(0, 184, 185, 185)) return 'G';
        if (r == QRect(184, 184, 185, 185)) return 'Y';
        return '?';
    }
    // The log reads the game's repaints when text() is called, so it must not outlive the game.
    TestGame &m_game;
    std::size_t m_start;
};

TEST(Shows, IntroRunsTwiceClockwiseThenAllPadsThenAPause)
{
    TestGame game;
    LightLog lights(game);
    game.board->Intro();
    // The clock starts at 1000 and each pad's note lasts 151 ms, the next one starting on the tick
    // the last one ends. The low note on all pads lasts 201 ms.
    EXPECT_EQ(game.midiText(),
        "on36@1000 off36@1151 on43@1151 off43@1302 on48@1302 off48@1453 on40@1453 off40@1604 "
        "on36@1604 off36@1755 on43@1755 off43@1906 on48@1906 off48@2057 on40@2057 off40@2208 "
        "on26@2208 off26@2409");
    // The last note ends at 2409, and a pause of 201 ms follows before Intro returns.
    EXPECT_EQ(game.now(), 2610u);
    // One pad lit, then all four unlit in the order blue, yellow, green, red.
    EXPECT_EQ(lights.text(),
        "R"
        "BYGR"
        "B"
        "BYGR"
        "Y"
        "BYGR"
        "G"
        "BYGR"
        "R"
        "BYGR"
        "B"
        "BYGR"
        "Y"
        "BYGR"
        "G"
        "BYGR"
        "BYGR"
        "BYGR");
    EXPECT_EQ(game.board->GameOver, False);
}

TEST(Shows, WinTuneThenGameOver)
{
    TestGame game;
    game.board->YouWin();
    // A wait of 101 ms comes before the first note; after that the notes follow each other without
    // a gap.
    EXPECT_EQ(game.midiText(),
        "on36@1101 off36@1252 on40@1252 off40@1403 on43@1403 off43@1554 on48@1554 off48@1705 "
        "on36@1705 off36@1856 on40@1856 off40@2007 on43@2007 off43@2158 on48@2158 off48@2309 "
        "on48@2309 off48@2460 on48@2460 off48@2611 "
        "on40@2611 off40@2762 on43@2762 off43@2913 on48@2913 off48@3064");
    EXPECT_EQ(game.board->GameOver, True);
}

TEST(Shows, LoseSignalIsThreeLowNotesOnAllPads)
{
    TestGame game;
    game.board->GameOver = True; // set again even when already set
    game.board->YouLoose();
    // After a wait of 101 ms, each note lasts 251 ms and is followed by 201 ms of silence: 1101 to
    // 1352, then on again at 1553.
    EXPECT_EQ(game.midiText(), "on26@1101 off26@1352 on26@1553 off26@1804 on26@2005 off26@2256");
    // The silence follows the last note too: 2256 + 201 = 2457.
    EXPECT_EQ(game.now(), 2457u);
    EXPECT_EQ(game.board->GameOver, True);
}

// The end shows set GameOver as their last step: a press during their notes is still judged.
TEST(Shows, EndShowsEndTheGameOnlyAfterTheirLastNote)
{
    // Both shows are called through a member pointer, so one body checks the same rule for each.
    const struct {
        const char *name;
        void (frmTavix::*show)();
    } shows[] = {{"YouWin", &frmTavix::YouWin}, {"YouLoose", &frmTavix::YouLoose}};
    for (const auto &s : shows) {
        SCOPED_TRACE(s.name);
        // Each show needs a new game, as the one before has set GameOver and moved the clock.
        TestGame game;
        // The click is queued before the show begins and handled inside it, while the show waits
        // for its note to end.
        game.click(1200, at::Red); // during the show's first note, which starts at 1101
        (game.board.get()->*s.show)();
        // Entry 0 is the show's own first note, so the red pad's note is entry 1.
        EXPECT_EQ(keysOn(game)[1], PadKeys[0]) << "the red entry sounded inside the show";
        EXPECT_EQ(game.board->PlayerNoteCount, 1);
        EXPECT_EQ(game.board->GameOver, True);
    }
}

TEST(Shows, LightAllThenResetLeaveEveryPadAsSaid)
{
    TestGame game;
    frmTavix &b = *game.board;
    b.LightAllButtons();
    for (auto *pad : {&b.imgRed, &b.imgGreen, &b.imgBlue, &b.imgYellow}) EXPECT_TRUE(game.lit(*pad));
    b.ResetButtons();
    for (auto *pad : {&b.imgRed, &b.imgGreen, &b.imgBlue, &b.imgYellow}) EXPECT_FALSE(game.lit(*pad));
}

TEST(PlayTavix, LightsThePadForItsNoteThenUnlightsAll)
{
    // A note takes one tick more than its positive or zero duration: 200 ends at 1201 and 0 at
    // 1001. A negative one does not wait at all, so -20 starts and ends at 1000.
    const struct {
        std::int32_t eColor, durration;
        const char *midi;
        std::uint32_t end;
        const char *lights;
    } cases[] = {
        {0, 200, "on36@1000 off36@1201", 1201, "RBYGR"},
        {1, 200, "on40@1000 off40@1201", 1201, "GBYGR"},
        {2, 150, "on43@1000 off43@1151", 1151, "BBYGR"},
        {3, 0, "on48@1000 off48@1001", 1001, "YBYGR"},
        {3, -20, "on48@1000 off48@1000", 1000, "YBYGR"},
        {4, 200, "", 1000, "BYGR"}, // no pad: nothing lit, sounded or waited for
        {-1, 200, "", 1000, "BYGR"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.eColor << " for " << c.durration);
        TestGame game;
        LightLog lights(game);
        bool litDuringNote = false;
        if (c.eColor >= 0 && c.eColor <= 3) {
            // Lit from the start of its note.
            const std::uint32_t when = 1000;
            // The host runs this probe while PlayTavix waits, which is the one moment the pad can
            // be seen lit, since it is unlit again on return. The probe has to return an event, so
            // it gives a plain button release.
            game.host.at(when, [&game, &litDuringNote, e = c.eColor] {
                const frmTavix &b = *game.board;
                // The order follows the colour numbers 0 to 3, which differs from the order in
                // which the pads are unlit.
                const forms::ControlArray<forms::Image> *pads[] = {&b.imgRed, &b.imgGreen, &b.imgBlue, &b.imgYellow};
                litDuringNote = game.lit(*pads[e]);
                return forms::FormEvent::release({0, 0}, forms::vbLeftButton);
            });
        }
        game.board->PlayTavix(c.eColor, c.durration);
        EXPECT_EQ(game.midiText(), c.midi);
        EXPECT_EQ(game.now(), c.end);
        EXPECT_EQ(lights.text(), c.lights);
        // With a negative duration no time passes during the note, so the probe is not expected to
        // have run.
        if (c.eColor >= 0 && c.eColor <= 3 && c.durration >= 0) {
            EXPECT_TRUE(litDuringNote);
        }
        EXPECT_FALSE(game.lit(game.board->imgRed) || game.lit(game.board->imgGreen) || game.lit(game.board->imgBlue) ||
            game.lit(game.board->imgYellow));
    }
}

} // namespace
