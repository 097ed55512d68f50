// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's keys on the virtual clock: each presses its pad or panel button exactly as a left
// click in the control's middle does, through the same queue.
#include "tests/support/gamehelpers.h"
#include "tests/support/inchild.h"

#include <Qt>

#include <array>
#include <functional>
#include <tuple>

namespace {

using forms::KeypadMask;
using forms::vbAltMask;
using forms::vbCtrlMask;
using forms::vbShiftMask;

// A key as a keyboard sends it: what it means on the layout, and where it lies (an XKB keycode).
struct Stroke {
    int key;
    int scanCode;
};

// The keycodes of the four letter keys at the top left of a keyboard, the keypad's corners, and
// another letter key far from them.
constexpr int PlaceQ = 24, PlaceW = 25, PlaceA = 38, PlaceS = 39, PlaceL = 46;
constexpr int Keypad7 = 79, Keypad9 = 81, Keypad1 = 87, Keypad3 = 89;

struct PadKeys {
    const char *name;
    std::array<Stroke, 4> keys; // red, green, blue, yellow: colour code order
    int shift;
    int startKey;
};

class KeySet : public testing::TestWithParam<PadKeys> { };

// Each set of pad keys, with a Start key, wins a whole game at level 1 without the mouse. The
// pad keys go by their place, so on every layout the same four keys play, whatever their letters.
TEST_P(KeySet, WinsAGameWithoutTheMouse)
{
    const PadKeys &set = GetParam();
    TestGame game;
    game.key(game.now() + 10, set.startKey);
    game.run();
    ASSERT_EQ(game.board->AiNoteCount, 1) << "the Start key began a game and its first turn";
    frmTavix *b = game.board.get();
    for (int round = 1; round <= 8 && !game.endStatus; ++round) {
        const std::uint32_t since = game.now();
        for (int slot = 0; slot < b->AiNoteCount; ++slot) {
            game.host.at(game.now() + 300 * static_cast<std::uint32_t>(slot + 1), [b, slot, &set] {
                const Stroke &k = set.keys[static_cast<std::size_t>(b->AiNotes[slot])];
                return forms::FormEvent::keyDown(k.key, set.shift, k.scanCode);
            });
        }
        game.run();
        ASSERT_EQ(b->GameOver == True, round == 8) << "round " << round << ": " << game.midiText(since);
    }
    EXPECT_EQ(tail(keysOn(game), WinTune.size()), WinTune);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeySet,
    testing::Values(
        PadKeys{"US", {{{Qt::Key_Q, PlaceQ}, {Qt::Key_A, PlaceA}, {Qt::Key_W, PlaceW}, {Qt::Key_S, PlaceS}}}, 0,
            Qt::Key_Space},
        PadKeys{"French", {{{Qt::Key_A, PlaceQ}, {Qt::Key_Q, PlaceA}, {Qt::Key_Z, PlaceW}, {Qt::Key_S, PlaceS}}}, 0,
            Qt::Key_Space},
        PadKeys{"German", {{{Qt::Key_Q, PlaceQ}, {Qt::Key_A, PlaceA}, {Qt::Key_W, PlaceW}, {Qt::Key_S, PlaceS}}}, 0,
            Qt::Key_Space},
        PadKeys{"Dvorak",
            {{{Qt::Key_Apostrophe, PlaceQ}, {Qt::Key_A, PlaceA}, {Qt::Key_Comma, PlaceW}, {Qt::Key_O, PlaceS}}}, 0,
            Qt::Key_Space},
        PadKeys{"Keypad7193",
            {{{Qt::Key_7, Keypad7}, {Qt::Key_1, Keypad1}, {Qt::Key_9, Keypad9}, {Qt::Key_3, Keypad3}}}, KeypadMask,
            Qt::Key_Space},
        PadKeys{"KeypadWithoutNumLock",
            {{{Qt::Key_Home, Keypad7}, {Qt::Key_End, Keypad1}, {Qt::Key_PageUp, Keypad9}, {Qt::Key_PageDown, Keypad3}}},
            KeypadMask, Qt::Key_Return},
        PadKeys{"NavigationKeys",
            {{{Qt::Key_Home, 110}, {Qt::Key_End, 115}, {Qt::Key_PageUp, 112}, {Qt::Key_PageDown, 117}}}, 0,
            Qt::Key_Enter},
        PadKeys{"CapsLock", {{{Qt::Key_Q, PlaceQ}, {Qt::Key_A, PlaceA}, {Qt::Key_W, PlaceW}, {Qt::Key_S, PlaceS}}},
            vbShiftMask, Qt::Key_Space}),
    [](const auto &row) { return std::string(row.param.name); });

QPointF middleOf(const forms::Control &c) { return {c.Left + c.Width / 2.0, c.Top + c.Height / 2.0}; }

// An input of a script: a panel key, or the pad that holds a slot of the sequence (the pad after
// it when wrong), read when the input arrives so that any sequence meets the same judging.
struct Input {
    std::uint32_t tick; // after the start
    int key; // 0: the pad of `slot`
    int slot = 0;
    bool wrong = false;
    int shift = 0; // with the panel key
};

// By colour code, on a US keyboard.
constexpr std::array<Stroke, 4> PadKey = {
    {{Qt::Key_Q, PlaceQ}, {Qt::Key_A, PlaceA}, {Qt::Key_W, PlaceW}, {Qt::Key_S, PlaceS}}};

// What the program did: its MIDI messages and the record at the end.
std::string traceOf(const std::vector<Input> &script, bool byKey)
{
    TestGame game;
    frmTavix *b = game.board.get();
    const std::uint32_t t0 = game.now();
    for (const Input &in : script) {
        const auto key = [b, in] {
            const int code = b->AiNotes[static_cast<std::size_t>(in.slot)];
            const Stroke k =
                in.key ? Stroke{in.key, 0} : PadKey[static_cast<std::size_t>((code + (in.wrong ? 1 : 0)) % 4)];
            return forms::FormEvent::keyDown(k.key, in.key ? in.shift : 0, k.scanCode);
        };
        if (byKey) {
            game.host.at(t0 + in.tick, key);
        } else {
            // A quick click: press and release arrive together.
            const auto middle = [b, key] { return middleOf(*b->keyTarget(key())); };
            game.host.at(t0 + in.tick, [middle] { return forms::FormEvent::press(middle(), forms::vbLeftButton); });
            game.host.at(t0 + in.tick, [middle] { return forms::FormEvent::release(middle(), forms::vbLeftButton); });
        }
    }
    game.run();
    const std::string trace = game.midiText() + " ";
    return trace + "| level " + std::to_string(b->Level) + " round " + std::to_string(b->RoundNoteCount) + " player " +
        std::to_string(b->PlayerNoteCount) + " ai " + std::to_string(b->AiNoteCount) + " over " +
        std::to_string(static_cast<int>(b->GameOver)) + " end " + std::to_string(game.endStatus.value_or(-1));
}

// Nesting and judging are the same by key as by mouse: Start and Level during the intro, pads
// during the computer's turn and during each other's notes, a wrong pad, Power inside a note.
TEST(Keys, NestAndJudgeExactlyAsClicksInTheControlsMiddle)
{
    const std::vector<std::vector<Input>> scripts = {
        {{10, Qt::Key_Space}, {400, Qt::Key_L}, {700, Qt::Key_Space}, {3800, 0, 0}, {3850, 0, 1}, {4200, 0, 1}},
        {{10, 0, 0}, {60, 0, 0}, {100, Qt::Key_L}, {150, Qt::Key_Space}, {2300, 0, 0, true},
            {2450, Qt::Key_Q, 0, false, vbCtrlMask}},
        {{10, Qt::Key_L}, {20, Qt::Key_Space}, {2300, Qt::Key_Return}, {5000, 0, 0}, {5020, 0, 1}},
    };
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        const std::string clicked = inChild([&] { return traceOf(scripts[i], false); });
        EXPECT_EQ(inChild([&] { return traceOf(scripts[i], true); }), clicked) << "script " << i;
        EXPECT_NE(clicked.find("on36"), std::string::npos) << "script " << i << " sounded nothing: it proves little";
    }
}

struct KeyCase {
    const char *name;
    Stroke stroke;
    int shift;
    enum { Nothing, RedPad, GreenPad, Ends, LevelUp, Starts, Mails, FocusesRed } effect;
};

class OneKey : public testing::TestWithParam<KeyCase> { };

// Which keys mean something: the pad keys by their place whatever their letter, the others by
// their letter wherever it lies; modifiers other than Shift make a different key (Ctrl+Q is
// Power, Alt+Q nothing), the keypad's digits are pads but the top row's are not, and the keys
// that move the focus press nothing.
TEST_P(OneKey, DoesWhatItStandsFor)
{
    const KeyCase &c = GetParam();
    TestGame game;
    game.key(game.now() + 10, c.stroke.key, c.shift, c.stroke.scanCode);
    game.run();
    const auto &heard = game.display.accessible;
    const auto saw = [&heard](const std::string &text) {
        return std::any_of(heard.begin(), heard.end(), [&](const std::string &h) { return h.starts_with(text); });
    };
    EXPECT_EQ(saw("focus Red pad@"), c.effect == KeyCase::RedPad || c.effect == KeyCase::FocusesRed);
    EXPECT_EQ(saw("focus Green pad@"), c.effect == KeyCase::GreenPad);
    EXPECT_EQ(game.endStatus, c.effect == KeyCase::Ends ? std::optional<int>(0) : std::nullopt);
    EXPECT_EQ(game.board->Level, c.effect == KeyCase::LevelUp ? 2 : 1);
    EXPECT_EQ(game.board->AiNoteCount, c.effect == KeyCase::Starts ? 1 : 0);
    EXPECT_EQ(game.harness.shell.urls.size(), c.effect == KeyCase::Mails ? 1u : 0u);
    if (c.effect == KeyCase::Nothing || c.effect == KeyCase::FocusesRed) {
        EXPECT_EQ(game.midiText(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, OneKey,
    testing::Values(KeyCase{"Q", {Qt::Key_Q, PlaceQ}, 0, KeyCase::RedPad},
        KeyCase{"ShiftQ", {Qt::Key_Q, PlaceQ}, vbShiftMask, KeyCase::RedPad},
        KeyCase{"FrenchA", {Qt::Key_A, PlaceQ}, 0, KeyCase::RedPad},
        KeyCase{"FrenchQ", {Qt::Key_Q, PlaceA}, 0, KeyCase::GreenPad},
        KeyCase{"QWithoutPlace", {Qt::Key_Q, 0}, 0, KeyCase::Nothing},
        KeyCase{"Keypad7", {Qt::Key_7, Keypad7}, KeypadMask, KeyCase::RedPad},
        KeyCase{"Home", {Qt::Key_Home, 110}, 0, KeyCase::RedPad},
        // Escape closes a menu or a dialog, never the board: a stray one must not end a game.
        KeyCase{"Escape", {Qt::Key_Escape, 9}, 0, KeyCase::Nothing},
        KeyCase{"CtrlQ", {Qt::Key_Q, PlaceQ}, vbCtrlMask, KeyCase::Ends},
        KeyCase{"CtrlShiftQ", {Qt::Key_Q, PlaceQ}, vbCtrlMask | vbShiftMask, KeyCase::Ends},
        KeyCase{"FrenchCtrlQ", {Qt::Key_Q, PlaceA}, vbCtrlMask, KeyCase::Ends},
        KeyCase{"FrenchCtrlA", {Qt::Key_A, PlaceQ}, vbCtrlMask, KeyCase::Nothing},
        KeyCase{"L", {Qt::Key_L, PlaceL}, 0, KeyCase::LevelUp},
        KeyCase{"DvorakL", {Qt::Key_L, 33}, 0, KeyCase::LevelUp},
        KeyCase{"Space", {Qt::Key_Space, 65}, 0, KeyCase::Starts},
        KeyCase{"ReturnWithNoFocus", {Qt::Key_Return, 36}, 0, KeyCase::Starts},
        KeyCase{"M", {Qt::Key_M, 58}, 0, KeyCase::Mails}, KeyCase{"Tab", {Qt::Key_Tab, 23}, 0, KeyCase::FocusesRed},
        KeyCase{"ShiftTab", {Qt::Key_Backtab, 23}, vbShiftMask, KeyCase::Nothing},
        KeyCase{"AltQ", {Qt::Key_Q, PlaceQ}, vbAltMask, KeyCase::Nothing},
        KeyCase{"CtrlS", {Qt::Key_S, PlaceS}, vbCtrlMask, KeyCase::Nothing},
        KeyCase{"TopRow7", {Qt::Key_7, 16}, 0, KeyCase::Nothing}, KeyCase{"X", {Qt::Key_X, 53}, 0, KeyCase::Nothing},
        KeyCase{"CtrlEscape", {Qt::Key_Escape, 9}, vbCtrlMask, KeyCase::Nothing}),
    [](const auto &row) { return std::string(row.param.name); });

// Return presses the control that has the focus, as a click in its middle would; with none
// (a control that takes no focus, the level caption, cannot have it), Return is Start.
TEST(Keys, ReturnPressesTheFocusedControl)
{
    struct Case {
        const char *name;
        const forms::Control *(*focused)(frmTavix &b);
        int level;
        int aiNotes;
        std::size_t mails;
    };
    const Case cases[] = {
        {"Level", [](frmTavix &b) -> const forms::Control * { return &b.imgLevel[0]; }, 2, 0, 0},
        {"the link", [](frmTavix &b) -> const forms::Control * { return &b.lblEmail; }, 1, 0, 1},
        {"Start", [](frmTavix &b) -> const forms::Control * { return &b.imgStart[0]; }, 1, 1, 0},
        {"no control", [](frmTavix &) -> const forms::Control * { return nullptr; }, 1, 1, 0},
        {"the level caption", [](frmTavix &b) -> const forms::Control * { return &b.lblLevel[0]; }, 1, 1, 0},
    };
    for (const Case &c : cases) {
        TestGame game;
        if (const forms::Control *f = c.focused(*game.board)) game.board->setFocus(*f);
        game.key(game.now() + 10, Qt::Key_Return, 0, 36);
        game.run();
        EXPECT_EQ(game.board->Level, c.level) << c.name;
        EXPECT_EQ(game.board->AiNoteCount, c.aiNotes) << c.name;
        EXPECT_EQ(game.harness.shell.urls.size(), c.mails) << c.name;
    }
    TestGame game;
    game.board->setFocus(game.board->imgRed[2]);
    game.key(game.now() + 10, Qt::Key_Enter, KeypadMask, 104);
    game.run();
    EXPECT_EQ(game.board->PlayerNoteCount, 1) << "keypad Enter on the focused red pad presses it";
}

// While a mouse button is held, on a control or on the black that moves the board, its
// control (or the move) owns every press: a key then does nothing, Ctrl+Q included, and the
// held button still gets its click when released. Each case runs its clicks once with keys
// typed while the button is held and once without: the two runs must be the same.
struct HeldCase {
    const char *name;
    QPoint at;
    std::uint32_t from; // pressed then, keys 150 ms later, released 200 ms later; from 3000 on
                        // after a Start click at 1010, in its first turn (silence until 3442)
    QPoint releasedAt;
};

std::string heldTrace(const HeldCase &c, bool withKeys)
{
    TestGame game;
    if (c.from >= 3000) game.click(1010, at::Start);
    game.host.at(c.from, forms::FormEvent::press(c.at, forms::vbLeftButton));
    game.host.at(c.from + 200, forms::FormEvent::release(c.releasedAt, forms::vbLeftButton));
    const std::tuple<int, int, int> keys[] = {{Qt::Key_Q, PlaceQ, 0}, {Qt::Key_Space, 65, 0}, {Qt::Key_L, PlaceL, 0},
        {Qt::Key_Q, PlaceQ, vbCtrlMask}}; // key, place, modifiers
    if (withKeys && c.at == at::Black && c.from < 3000) {
        // Typed while the window moves the board: they reach the queue during the move.
        game.display.duringMove = [&game, &keys] {
            for (const auto &[k, place, mods] : keys) game.events.push_back(forms::FormEvent::keyDown(k, mods, place));
            game.display.duringMove = nullptr;
        };
    } else if (withKeys) {
        for (std::uint32_t i = 0; i < std::size(keys); ++i)
            game.key(c.from + 150 + i, std::get<0>(keys[i]), std::get<2>(keys[i]), std::get<1>(keys[i]));
    }
    game.run();
    const frmTavix &b = *game.board;
    return game.midiText() + " | level " + std::to_string(b.Level) + " player " + std::to_string(b.PlayerNoteCount) +
        " ai " + std::to_string(b.AiNoteCount) + " end " + std::to_string(game.endStatus.value_or(-1)) + " at " +
        std::to_string(game.midi->closes ? game.midi->closeTick : 0) + " moves " +
        std::to_string(game.display.drags.size());
}

class HeldButton : public testing::TestWithParam<HeldCase> { };

TEST_P(HeldButton, KeysDoNothingUntilItIsReleased)
{
    const std::string plain = inChild([] { return heldTrace(GetParam(), false); });
    EXPECT_EQ(inChild([] { return heldTrace(GetParam(), true); }), plain);
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldButton,
    testing::Values(HeldCase{"Level", at::Level, 1010, at::Level}, HeldCase{"RedPad", at::Red, 1010, at::Red},
        HeldCase{"Power", at::Power, 1010, at::Power}, HeldCase{"OutsideTheOctagon", {5, 5}, 1010, {5, 5}},
        HeldCase{"RedPadInATurn", at::Red, 3000, at::Red},
        // Pressed in the turn's note, released outside in the silence after it (until 3844).
        HeldCase{"PowerReleasedOutsideInATurn", at::Power, 3500, at::Red},
        HeldCase{"BoardInAMove", at::Black, 1010, at::Black},
        HeldCase{"BoardMovedAfterItsRelease", at::Black, 3000, at::Black}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(Keys, WorkAgainOnceTheButtonIsReleased)
{
    TestGame game;
    game.click(game.now() + 10, at::Level, 100);
    game.key(game.now() + 50, Qt::Key_Q, 0, PlaceQ);
    game.run();
    EXPECT_EQ(game.board->PlayerNoteCount, 0);
    EXPECT_EQ(game.board->Level, 2) << "the held Level button got its click";
    game.key(game.now() + 10, Qt::Key_Q, 0, PlaceQ);
    game.run();
    EXPECT_EQ(game.board->PlayerNoteCount, 1) << "after the release the keys work again";
    // The window keeps a move's release to itself: only the press reaches the queue.
    game.host.at(game.now() + 10, forms::FormEvent::press(at::Black, forms::vbLeftButton));
    game.run();
    ASSERT_EQ(game.display.drags.size(), 1u);
    const std::uint32_t since = game.now();
    game.key(since + 10, Qt::Key_Q, 0, PlaceQ);
    game.run();
    EXPECT_EQ(game.midiText(since), noteText(36, since + 10, since + 211)) << "after a move the keys work again";
}

// A move's release queued before the move began frees the keys typed after it.
TEST(Keys, ActWhenTypedAfterTheReleaseOfAMoveStillQueued)
{
    TestGame game;
    game.click(1010, at::Start);
    game.click(3000, at::Black, 20); // in the first turn's silence: queued with its release until 3442
    game.key(3030, Qt::Key_L);
    game.run();
    ASSERT_EQ(game.display.drags, (std::vector<std::uint32_t>{3442}));
    EXPECT_EQ(game.board->Level, 2);
}

// A screen reader hears of every pad lighting and going dark, at the moment the note starts and
// ends, and of each new level, in the caption and as the Level button's value; a control pressed
// by a key gets its focus (a click does not); a panel button's pressed look is no news.
TEST(Accessibility, LightsAndLevelsAreReportedAsTheyChange)
{
    TestGame game;
    game.key(game.now() + 10, Qt::Key_Q, 0, PlaceQ);
    game.key(game.now() + 300, Qt::Key_L);
    game.click(game.now() + 400, at::Level);
    game.run();
    const std::vector<std::string> expected = {"focus Red pad@1010", "Red pad lit@1010", "Red pad dark@1211",
        "focus Level@1300", "Level 2@1300", "Level = 2@1300", "Level 3@1420", "Level = 3@1420"};
    EXPECT_EQ(game.display.accessible, expected);
}

} // namespace
