// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random timelines of input: presses on the board and its buttons, fast bursts that nest the
// handlers to the bound, and now and then the window manager's close.
//
//   TAVIX_TIMELINES=N       how many timelines (300 unless set)
//   TAVIX_TIMELINES_SEED=S  which ones: timeline i of seed S is always the same
#include "tests/support/gamehelpers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::uint64_t envNumber(const char *name, std::uint64_t fallback)
{
    const char *value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

struct Click {
    std::uint32_t tick;
    std::uint32_t hold;
    QPoint at;
    int button;
};

struct Timeline {
    std::vector<Click> clicks;
    std::optional<std::uint32_t> close; // the window manager's close
};

Timeline draw(std::uint64_t seed, std::uint64_t index, std::uint32_t from)
{
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
        static_cast<std::uint32_t>(index), static_cast<std::uint32_t>(index >> 32)};
    std::mt19937 random(seq);
    const QPoint targets[] = {at::Red, at::Green, at::Blue, at::Yellow, at::Black, at::Start, at::Level, at::Power,
        at::Link, {124, 25}, {5, 5}, {160, 160}};
    Timeline t;
    // One timeline in four is a fast clicker, whose presses nest the handlers to the bound.
    const std::uint32_t gaps = random() % 4 ? 700 : 40;
    std::uint32_t tick = from;
    const int presses = 50 + static_cast<int>(random() % 250);
    for (int i = 0; i < presses; ++i) {
        tick += random() % gaps;
        // Power is rare, so that most timelines play on.
        std::size_t which = random() % std::size(targets);
        if (targets[which] == at::Power && random() % 8) which = 0;
        const int button = random() % 6 ? forms::vbLeftButton : forms::vbRightButton;
        t.clicks.push_back({tick, 5 + static_cast<std::uint32_t>(random() % 300), targets[which], button});
    }
    if (random() % 16 == 0) t.close = from + static_cast<std::uint32_t>(random() % (tick - from + 1));
    return t;
}

// The release tick of the first left click on Power that no other press overlaps: from then on
// the program must be over.
std::optional<std::uint32_t> firstCleanPowerClick(const Timeline &t)
{
    std::optional<std::uint32_t> first;
    for (const Click &p : t.clicks) {
        if (p.at != at::Power || p.button != forms::vbLeftButton) continue;
        bool alone = true;
        for (const Click &o : t.clicks) {
            if (&o != &p && !(o.tick + o.hold < p.tick || p.tick + p.hold < o.tick)) alone = false;
        }
        if (alone && (!first || p.tick + p.hold < *first)) first = p.tick + p.hold;
    }
    return first;
}

// What went wrong in one played timeline; empty when nothing did.
std::string faultsOf(const TestGame &game, const Timeline &t)
{
    std::ostringstream out;
    const frmTavix &b = *game.board;
    for (const auto code : b.AiNotes)
        if (code < 0 || code > 3) out << "a sequence slot holds " << code << "; ";
    for (const auto code : b.PlayerNotes)
        if (code < 0 || code > 3) out << "an entry slot holds " << code << "; ";
    if (b.Level < 1 || b.Level > 9) out << "level " << b.Level << "; ";
    if (b.GameOver != True && b.GameOver != False) out << "GameOver is neither True nor False; ";

    const auto &midi = *game.midi;
    std::map<int, int> sounding; // key: note-ons not yet ended
    for (const auto &m : midi.messages) {
        const int key = keyOf(m);
        if ((m.value & 0xF0) == 0x90) ++sounding[key];
        if ((m.value & 0xF0) == 0x80 && --sounding[key] < 0) out << "a note-off of key " << key << " with no note-on; ";
    }
    std::optional<std::uint32_t> endBy = firstCleanPowerClick(t);
    if (t.close && (!endBy || *t.close < *endBy)) endBy = t.close;
    if (game.endStatus) {
        if (*game.endStatus != 0) out << "ended with status " << *game.endStatus << "; ";
        if (midi.closes != 1) out << "the output was closed " << midi.closes << " times; ";
        for (const auto &m : midi.messages)
            if (m.tick > midi.closeTick)
                out << "a message at " << m.tick << " after the close at " << midi.closeTick << "; ";
        if (endBy && midi.closeTick > *endBy)
            out << "a close due at " << *endBy << " was served at " << midi.closeTick << "; ";
    } else {
        // Every handler has returned: every note that began has ended.
        for (const auto &[key, n] : sounding)
            if (n != 0) out << n << " note(s) of key " << key << " still sounding at the end; ";
        if (endBy) out << "a close due at " << *endBy << " was never served; ";
    }
    return out.str();
}

// Nothing is read or written outside the 73 slots (the sanitizer build checks every index), the
// record stays sane, every note-on has its note-off by the end unless the output was closed,
// nothing sounds after the close, and a close request ends the program when it arrives.
TEST(Timelines, RandomInputKeepsTheRecordSaneEndsEveryNoteAndClosesAtOnce)
{
    const std::uint64_t seed = envNumber("TAVIX_TIMELINES_SEED", 20261222);
    const std::uint64_t count = envNumber("TAVIX_TIMELINES", 300);
    std::uint64_t faulty = 0, ended = 0;
    int deepest = 0;
    const auto began = std::chrono::steady_clock::now();
    for (std::uint64_t i = 0; i < count; ++i) {
        TestGame game;
        const Timeline t = draw(seed, i, game.now());
        for (const Click &c : t.clicks) game.click(c.tick, c.at, c.hold, c.button);
        if (t.close) game.host.at(*t.close, forms::FormEvent::close());
        game.run();
        deepest = std::max(deepest, game.engine->deepest());
        ended += game.endStatus.has_value();
        const std::string faults = faultsOf(game, t);
        if (!faults.empty() && ++faulty <= 5)
            ADD_FAILURE() << "timeline " << i << " of seed " << seed << ": " << faults;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf(
        "%llu timelines of seed %llu: %llu faulty, %llu ended by a close, deepest nesting %d; %.0f timelines/s\n",
        static_cast<unsigned long long>(count), static_cast<unsigned long long>(seed),
        static_cast<unsigned long long>(faulty), static_cast<unsigned long long>(ended), deepest,
        seconds > 0 ? static_cast<double>(count) / seconds : 0.0);
    EXPECT_EQ(faulty, 0u);
    EXPECT_GE(deepest, forms::Engine::MaxDepth) << "the fast clickers reach the nesting bound";
}

} // namespace
