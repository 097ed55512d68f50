// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Turning a press on a pad into a judged entry.
#include "board/frmtavix.h"

#include <algorithm>
#include <cmath>

namespace {

// Key colours of the hit map, as reading a pixel yields them (0x00BBGGRR).
constexpr std::uint32_t KeyRed = 255;
constexpr std::uint32_t KeyGreen = 65280;
constexpr std::uint32_t KeyBlue = 16711680;
constexpr std::uint32_t KeyYellow = 65535;
constexpr std::uint32_t KeyBlack = 0;

// Board pixel of a press given in twips relative to the pad on the board.
float boardX(float X, const forms::Image &pad) { return X / forms::TwipsPerPixelX + static_cast<float>(pad.Left); }
float boardY(float Y, const forms::Image &pad) { return Y / forms::TwipsPerPixelY + static_cast<float>(pad.Top); }

// Nearest whole number, halves to the even neighbour (10.5 gives 10, 11.5 gives 12).
int roundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

} // namespace

// Only the left button enters a note; which pad took the press plays no further part, the
// hit map's colour alone tells what was pressed.
void frmTavix::imgRed_MouseDown(int, int Button, int, float X, float Y)
{
    if (Button != forms::vbLeftButton) return;
    CheckXY(boardX(X, imgRed[2]), boardY(Y, imgRed[2]));
}

void frmTavix::imgGreen_MouseDown(int, int Button, int, float X, float Y)
{
    if (Button != forms::vbLeftButton) return;
    CheckXY(boardX(X, imgGreen[2]), boardY(Y, imgGreen[2]));
}

void frmTavix::imgBlue_MouseDown(int, int Button, int, float X, float Y)
{
    if (Button != forms::vbLeftButton) return;
    CheckXY(boardX(X, imgBlue[2]), boardY(Y, imgBlue[2]));
}

void frmTavix::imgYellow_MouseDown(int, int Button, int, float X, float Y)
{
    if (Button != forms::vbLeftButton) return;
    CheckXY(boardX(X, imgYellow[2]), boardY(Y, imgYellow[2]));
}

void frmTavix::CheckXY(float X, float Y)
{
    const std::uint32_t colour = GetPixel(roundHalfEven(X), roundHalfEven(Y));
    if (GameOver == True) return;

    switch (colour) {
    case KeyRed:
        AddPlayerNotes(0);
        PlayTavix(0, 200);
        break;
    case KeyGreen:
        AddPlayerNotes(1);
        PlayTavix(1, 200);
        break;
    case KeyBlue:
        AddPlayerNotes(2);
        PlayTavix(2, 200);
        break;
    case KeyYellow:
        AddPlayerNotes(3);
        PlayTavix(3, 200);
        break;
    case KeyBlack: FormDrag(*this); break;
    default: break;
    }

    // Every press counts, the drag on black too: it is judged against whatever the slot
    // still holds from an earlier round or game.
    PlayerNoteCount = static_cast<std::int16_t>(PlayerNoteCount + 1);
    RoundNoteCount = static_cast<std::int16_t>(RoundNoteCount + 1);

    if (CheckWin() != True) {
        YouLoose();
    } else if (PlayerNoteCount == 7 * Level + 1) {
        m_longestRound = std::max<int>(m_longestRound, RoundNoteCount);
        YouWin();
    } else if (RoundNoteCount == AiNoteCount) {
        m_longestRound = std::max<int>(m_longestRound, RoundNoteCount);
        RoundNoteCount = 0;
        AiTurn();
    }
}

void frmTavix::AddPlayerNotes(std::int32_t eColor)
{
    // An entry past the last slot (reachable only through level changes) is not stored;
    // CheckWin judges it wrong.
    if (eColor < 0 || eColor > 3 || PlayerNoteCount < 0 || PlayerNoteCount >= NoteSlots) return;
    PlayerNotes[static_cast<std::size_t>(PlayerNoteCount)] = static_cast<std::int16_t>(eColor);
}

Flag frmTavix::CheckWin()
{
    if (PlayerNoteCount <= 0) return False;
    // The sequence has no note past its last slot, so no entry there can be right.
    if (PlayerNoteCount > NoteSlots) return False;
    const auto slot = static_cast<std::size_t>(PlayerNoteCount - 1);
    return PlayerNotes[slot] == AiNotes[slot] ? True : False;
}
