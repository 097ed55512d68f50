// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/statistics.h"

#include "app/echo.h"
#include "app/settingsfile.h"

#include <QDir>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <sstream>

namespace app {
namespace {

// Counts finished games by level, for this run and for all time, and carries the all-time counts
// between runs in a small text file. The constructor loads that file through parseStatistics;
// gameEnded adds a result to both tables and saves through write, which renders the all-time one
// with statisticsText. The flag m_keep guards the file: a failed load or save clears it, and from
// then on games count in memory while write does nothing, until reset sets it again.
constexpr std::string_view Header = "tavix-statistics 1";

void add(LevelCounts &c, const GameResult &r)
{
    ++c.played;
    if (r.won) ++c.won;
    c.longestRound = std::max(c.longestRound, r.longestRound);
}

} // namespace

std::string statisticsFile()
{
    const char *state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') return std::string(state) + "/tavix/statistics";
    return QDir::homePath().toStdString() + "/.local/state/tavix/statistics";
}

std::string statisticsText(const Counts &counts)
{
    std::string out = std::string(Header) + "\n# level, games played, games won, the longest round repeated (notes)\n";
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const LevelCounts &c = counts[i];
        // A level left out reads back as zeros, since parseStatistics starts from an empty table.
        // Counts of {5, 2, 14} at index 2 give the line "3 5 2 14".
        if (c == LevelCounts{}) continue;
        out += std::to_string(i + 1) + " " + std::to_string(c.played) + " " + std::to_string(c.won) + " " +
            std::to_string(c.longestRound) + "\n";
    }
    return out;
}

std::optional<Counts> parseStatistics(std::string_view text, std::string &why)
{
    Counts counts{};
    std::array<bool, 9> seen{};
    std::istringstream in{std::string(text)};
    bool headed = false;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines count too, so the number in a complaint is the line's place in
        // the file.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        if (!headed) {
            if (line != Header) {
                why = "it does not start with \"" + std::string(Header) + "\"";
                return std::nullopt;
            }
            headed = true;
            continue;
        }
        std::istringstream fields(line);
        long level = 0, played = 0, won = 0, longest = 0;
        // Takes a fifth field, whose presence refuses the line. The range of level is tested
        // before seen is indexed with it, and the limits on the counts make the narrowing to int
        // below lossless. "3 5 6 14" is refused: more won than played.
        std::string rest;
        // 73 notes is the longest a round can be.
        if (!(fields >> level >> played >> won >> longest) || (fields >> rest) || level < 1 || level > 9 ||
            seen[static_cast<std::size_t>(level - 1)] || played < 0 || played > 1'000'000'000 || won < 0 ||
            won > played || longest < 0 || longest > 73) {
            why = "line " + std::to_string(number) + " is not LEVEL PLAYED WON LONGEST";
            return std::nullopt;
        }
        seen[static_cast<std::size_t>(level - 1)] = true;
        counts[static_cast<std::size_t>(level - 1)] = {int(played), int(won), int(longest)};
    }
    if (!headed) {
        why = "it is empty";
        return std::nullopt;
    }
    return counts;
}

Statistics::Statistics(std::string file, std::ostream &err) : m_file(std::move(file)), m_err(err)
{
    const SmallFile read = readSmallFile(m_file);
    std::string why;
    if (read.status == SmallFile::Status::Ignored) {
        why = "it " + read.problem;
    } else if (read.status == SmallFile::Status::Read) {
        // A single bad line yields no table at all, so m_allTime then stays at zeros instead of
        // holding half a file.
        if (const std::optional<Counts> counts = parseStatistics(read.text, why)) m_allTime = *counts;
    }
    if (!why.empty()) {
        m_keep = false;
        m_problem = "the statistics file " + echo(m_file) + ": " + why + "; it is left as it is";
        m_err << "tavix: " << m_problem << "\n";
    }
}

void Statistics::gameEnded(const GameResult &result)
{
    // Keeps the array index within 0 to 8; any other level is dropped without a save or a call to
    // changed.
    if (result.level < 1 || result.level > 9) return;
    const auto level = static_cast<std::size_t>(result.level - 1);
    add(m_sinceStart[level], result);
    add(m_allTime[level], result);
    write();
    if (changed) changed();
}

void Statistics::reset()
{
    m_sinceStart = {};
    m_allTime = {};
    m_keep = true; // the player asked: a fresh file replaces whatever was there
    // Cleared before write, which sets it anew if this save fails too.
    m_problem.clear();
    write();
    if (changed) changed();
}

void Statistics::write()
{
    if (!m_keep) return;
    std::string error;
    if (writeWholeFile(m_file, statisticsText(m_allTime), error)) return;
    // Said once: until the player resets, the games of this run are counted in memory only.
    m_keep = false;
    m_problem = "the statistics file " + echo(m_file) + " cannot be written: " + error;
    m_err << "tavix: " << m_problem << "\n";
}

} // namespace app
