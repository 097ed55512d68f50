// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/flag.h"
#include "board/gameends.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/region.h"

#include <array>
#include <cstdint>

namespace art {
struct Theme;
}

// The game board: the program's only window, its 28 controls, and the game record its
// procedures read and write directly.
class frmTavix final : public forms::Form {
public:
    frmTavix(); // in the classic theme
    explicit frmTavix(const art::Theme &theme);

    // --- the game record; all zero when the board is created --------------------------
    static constexpr int NoteSlots = 73; // slots 0 to 72

    Flag GameOver = False;
    std::array<std::int16_t, NoteSlots> AiNotes{};
    std::array<std::int16_t, NoteSlots> PlayerNotes{};
    std::int16_t RoundNoteCount = 0;
    std::int16_t PlayerNoteCount = 0;
    std::int16_t LastNoteIndex = 0;
    std::int16_t AiNoteCount = 0;
    std::int16_t Level = 0;
    std::array<forms::POINTAPI, 8> BoardPoints{};

    // --- the controls: index 2 of a pad is the pad on the board, 0 and 1 hold its lit and
    // unlit pictures; index 0 of a panel button is the button, 1 and 2 hold its pressed and
    // released pictures -----------------------------------------------------------------
    forms::ControlArray<forms::Image> imgRed, imgGreen, imgBlue, imgYellow;
    forms::ControlArray<forms::Image> imgPower, imgStart, imgLevel;
    forms::ControlArray<forms::Label> lblLevel; // 0 the white caption, 1 its shadow
    forms::Label Label1, Label2, Label4, Label5;
    forms::Label lblEmail;

    // --- the board ----------------------------------------------------------------------
    void Form_Load() override;
    void Form_Unload(int &Cancel) override;
    void FormDrag(forms::Form &TheForm);
    // The keys (board/keytable.h): each stands for a pad, a panel button or the link, or the
    // control that has the focus, or moves the focus.
    forms::Control *keyTarget(const forms::FormEvent &key) override;
    int focusStep(const forms::FormEvent &key) const override;
    bool keyActsOnFocus(const forms::FormEvent &key) const override;

    void imgPower_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void imgPower_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void imgPower_Click(int Index);
    void imgStart_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void imgStart_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void imgStart_Click(int Index);
    void imgLevel_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void imgLevel_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void imgLevel_Click(int Index);
    void lblEmail_Click(int Index);

    // --- the game -----------------------------------------------------------------------
    void RandomizeNotes();

    void PlayTavix(std::int32_t eColor, std::int32_t Durration);
    void ResetButtons();
    void LightAllButtons();
    void Intro();
    void YouWin();
    void YouLoose();

    void NewGame();
    void AiTurn();

    void imgRed_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void imgGreen_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void imgBlue_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void imgYellow_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void CheckXY(float X, float Y);
    void AddPlayerNotes(std::int32_t eColor);
    Flag CheckWin();

    // Who hears of each game's end (none: nobody). Not part of the record: it reads it only.
    void reportEndsTo(GameEnds *ends) { m_ends = ends; }
    // The board's look: every picture, caption type and colour of `theme`, each control keeping
    // what it shows (a lit pad stays lit, a pressed button pressed). The record is untouched.
    void applyTheme(const art::Theme &theme);

private:
    void gameEnds(bool won);

    void ShapeWindow();
    void connectHandlers();
    void describeControls();
    forms::ControlArray<forms::Image> *padOf(std::int32_t eColor);
    void showAllPads(int holder);
    void pressedLook(forms::ControlArray<forms::Image> &button);
    void releasedLook(forms::ControlArray<forms::Image> &button);

    GameEnds *m_ends = nullptr;
    bool m_gameRuns = false; // Start began a game that has not ended yet
    int m_longestRound = 0; // in that game
};
