// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a game ended, for whoever keeps the player's statistics. Plain values: the game knows
// nothing of where they are kept or shown.
struct GameResult {
    bool won = false;
    int level = 1; // the level when the game ended
    int longestRound = 0; // the most notes the player repeated in one round of it
};

// Told once for every game that Start began, when it is won or lost. A press judged after the
// game is over (one nested in the last note) tells nothing more.
class GameEnds {
public:
    virtual ~GameEnds() = default;
    virtual void gameEnded(const GameResult &result) = 0;
};
