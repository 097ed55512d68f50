// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pad lights and the three fixed shows.
#include "board/frmtavix.h"
#include "sound/modmidi.h"

#include <span>

namespace {

// Indexed by colour code, so the order must match the cases of padOf: 0 red, 1 green, 2 blue, 3
// yellow.
constexpr std::int32_t PadNotes[] = {36, 40, 43, 48}; // red C2, green E2, blue G2, yellow C3
constexpr std::int32_t AllPadsNote = 26; // D1
constexpr std::int32_t Channel = 1;
constexpr std::int32_t Velocity = 127;

// One step of a show. AllPads and Pause ignore eColor, so the tables put 0 there.
struct Step {
    enum Kind { Pad, AllPads, Pause } kind;
    std::int32_t eColor; // for Pad
    std::int32_t ms;
};

// The steps add up to 1600 ms: eight pads of 150, then 200 lit together and 200 of pause.
constexpr Step IntroSteps[] = {
    {Step::Pad, 0, 150},
    {Step::Pad, 2, 150},
    {Step::Pad, 3, 150},
    {Step::Pad, 1, 150},
    {Step::Pad, 0, 150},
    {Step::Pad, 2, 150},
    {Step::Pad, 3, 150},
    {Step::Pad, 1, 150},
    {Step::AllPads, 0, 200},
    {Step::Pause, 0, 200},
};

constexpr Step WinSteps[] = {
    {Step::Pause, 0, 100},
    {Step::Pad, 0, 150},
    {Step::Pad, 1, 150},
    {Step::Pad, 2, 150},
    {Step::Pad, 3, 150},
    {Step::Pad, 0, 150},
    {Step::Pad, 1, 150},
    {Step::Pad, 2, 150},
    {Step::Pad, 3, 150},
    {Step::Pad, 3, 150},
    {Step::Pad, 3, 150},
    {Step::Pad, 1, 150},
    {Step::Pad, 2, 150},
    {Step::Pad, 3, 150},
};

constexpr Step LoseSteps[] = {
    {Step::Pause, 0, 100},
    {Step::AllPads, 0, 250},
    {Step::Pause, 0, 200},
    {Step::AllPads, 0, 250},
    {Step::Pause, 0, 200},
    {Step::AllPads, 0, 250},
    {Step::Pause, 0, 200},
};

} // namespace

// Null for a code outside 0 to 3. PlayTavix relies on this to keep its index into PadNotes in
// range.
forms::ControlArray<forms::Image> *frmTavix::padOf(std::int32_t eColor)
{
    switch (eColor) {
    case 0: return &imgRed;
    case 1: return &imgGreen;
    case 2: return &imgBlue;
    case 3: return &imgYellow;
    default: return nullptr;
    }
}

// Member 2 is the pad on the board; members 0 and 1 hold its lit and unlit pictures. The light
// lasts as long as the PlayNote call takes, since the reset follows directly.
void frmTavix::PlayTavix(std::int32_t eColor, std::int32_t Durration)
{
    if (auto *pad = padOf(eColor)) {
        (*pad)[2].Picture = (*pad)[0].Picture;
        (*pad)[2].Refresh();
        modMidi::PlayNote(PadNotes[eColor], Channel, Velocity, Durration);
    }
    // Runs for an unknown colour too, which lights and sounds nothing.
    ResetButtons();
}

// Gives every pad the picture of the holder at index `holder` and shows them all at once.
void frmTavix::showAllPads(int holder)
{
    forms::ControlArray<forms::Image> *const order[] = {&imgBlue, &imgYellow, &imgGreen, &imgRed};
    // All pictures are assigned before the first repaint, so the pads change together as nearly as
    // possible.
    for (auto *pad : order) (*pad)[2].Picture = (*pad)[holder].Picture;
    for (auto *pad : order) (*pad)[2].Refresh();
}

void frmTavix::ResetButtons() { showAllPads(1); }

void frmTavix::LightAllButtons() { showAllPads(0); }

namespace {

void play(frmTavix &board, std::span<const Step> steps)
{
    for (const Step &s : steps) {
        switch (s.kind) {
        case Step::Pad: board.PlayTavix(s.eColor, s.ms); break;
        case Step::AllPads:
            board.LightAllButtons();
            modMidi::PlayNote(AllPadsNote, Channel, Velocity, s.ms);
            board.ResetButtons();
            break;
        case Step::Pause: modMidi::Delay(s.ms); break;
        }
    }
}

} // namespace

void frmTavix::Intro() { play(*this, IntroSteps); }

void frmTavix::YouWin()
{
    // GameOver is still False while the show plays and turns True only after its last step.
    play(*this, WinSteps);
    GameOver = True;
    gameEnds(true);
}

void frmTavix::YouLoose()
{
    play(*this, LoseSteps);
    GameOver = True;
    gameEnds(false);
}

void frmTavix::gameEnds(bool won)
{
    if (!m_gameRuns) return; // before the first game, or already told
    // Cleared before the call below, so an end reached from inside gameEnded is not reported a
    // second time.
    m_gameRuns = false;
    // Level is read here, so a change made during the game is what gets reported.
    if (m_ends) m_ends->gameEnded({won, Level, m_longestRound});
}
