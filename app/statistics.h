// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's statistics: per level, the games played and won and the longest round repeated,
// since the board started and over all time. All time is kept in a small file of the player's
// state, written whole (to a new file that then replaces the old) when a game ends. A file
// that cannot be read as ours is left as it is and said once; the board plays on without it.
#pragma once

#include "board/gameends.h"

#include <array>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace app {

struct LevelCounts {
    int played = 0;
    int won = 0;
    int longestRound = 0; // notes
    bool operator==(const LevelCounts &) const = default;
};
using Counts = std::array<LevelCounts, 9>; // levels 1 to 9

// tavix/statistics in $XDG_STATE_HOME (an absolute path), else in ~/.local/state.
std::string statisticsFile();

// The file's text: a first line "tavix-statistics 1", then one line per level that has games,
// "LEVEL PLAYED WON LONGEST"; lines starting with '#' are comments.
std::string statisticsText(const Counts &counts);
// The counts of such a text, or nothing with why not in `why` ("line 3 is not LEVEL PLAYED WON
// LONGEST").
std::optional<Counts> parseStatistics(std::string_view text, std::string &why);

class Statistics final : public GameEnds {
public:
    // Reads `file` (absent: no games yet); one line on `err` when it is there but not ours.
    Statistics(std::string file, std::ostream &err);

    void gameEnded(const GameResult &result) override;
    // Forgets every game, since the start and for all time, and writes that down.
    void reset();

    const Counts &sinceStart() const { return m_sinceStart; }
    const Counts &allTime() const { return m_allTime; }
    // Why all time is not kept (the file is damaged, not ours, or cannot be written); empty
    // while it is.
    const std::string &problem() const { return m_problem; }
    const std::string &file() const { return m_file; }

    std::function<void()> changed; // after every change, for whatever shows them

private:
    void write();

    std::string m_file;
    std::ostream &m_err;
    Counts m_sinceStart{};
    Counts m_allTime{};
    std::string m_problem;
    bool m_keep = true; // the file is ours (or absent) and may be replaced
};

} // namespace app
