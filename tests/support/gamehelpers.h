// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/testgame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

inline const std::vector<int> PadKeys = {36, 40, 43, 48}; // red, green, blue, yellow
inline const std::vector<int> WinTune = {36, 40, 43, 48, 36, 40, 43, 48, 48, 48, 40, 43, 48};
inline const std::vector<int> LoseSignal = {26, 26, 26};

inline int keyOf(const midi::Recording::Message &m) { return static_cast<int>((m.value >> 8) & 0x7F); }

inline std::vector<int> keysOn(const TestGame &game, std::uint32_t since = 0)
{
    std::vector<int> keys;
    for (const auto &m : game.notesOn(since)) keys.push_back(keyOf(m));
    return keys;
}

inline std::vector<int> tail(const std::vector<int> &v, std::size_t n)
{
    return {v.end() - static_cast<std::ptrdiff_t>(std::min(n, v.size())), v.end()};
}

inline std::string noteText(int key, std::uint32_t on, std::uint32_t off)
{
    return "on" + std::to_string(key) + "@" + std::to_string(on) + " off" + std::to_string(key) + "@" +
        std::to_string(off);
}

inline void setLevel(TestGame &game, int level)
{
    while (game.board->Level != level) {
        game.click(game.now() + 30, at::Level);
        game.run();
    }
}

// An entry of a game's first round, made at `since`: right, it completed the round and turn 2
// followed; wrong, the lose signal ended the game.
inline void expectFirstRoundJudged(const TestGame &game, bool right, std::uint32_t since)
{
    if (right) {
        EXPECT_EQ(game.board->AiNoteCount, 2) << "the round was complete: turn 2 followed";
        EXPECT_EQ(game.board->GameOver, False);
    } else {
        EXPECT_EQ(tail(keysOn(game, since), LoseSignal.size()), LoseSignal);
        EXPECT_EQ(game.board->GameOver, True);
    }
}
