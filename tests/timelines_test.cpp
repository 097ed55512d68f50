// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random timelines of input: presses of all three buttons on the board and its buttons, some
// released elsewhere, fast bursts that nest the handlers to the bound, Ctrl+Q now and then, and
// now and then the window manager's close.
//
//   TAVIX_TIMELINES=N       how many timelines (300 unless set)
//   TAVIX_TIMELINES_SEED=S  which ones: timeline i of seed S is always the same
#include "tests/support/engineseams.h"
#include "tests/support/gamehelpers.h"
#include "tests/support/inchild.h"

#include <Qt>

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
    QPoint releasedAt;
};

struct Timeline {
    std::vector<Click> clicks;
    std::vector<std::uint32_t> powerKeys; // Ctrl+Q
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
        const int buttons[] = {forms::vbLeftButton, forms::vbRightButton, forms::vbMiddleButton};
        const int button = random() % 6 ? forms::vbLeftButton : buttons[1 + random() % 2];
        // One release in ten lands elsewhere.
        const QPoint releasedAt = random() % 10 ? targets[which] : targets[random() % std::size(targets)];
        t.clicks.push_back({tick, 5 + static_cast<std::uint32_t>(random() % 300), targets[which], button, releasedAt});
        if (random() % 64 == 0) t.powerKeys.push_back(tick + static_cast<std::uint32_t>(random() % gaps));
    }
    if (random() % 16 == 0) t.close = from + static_cast<std::uint32_t>(random() % (tick - from + 1));
    return t;
}

void play(TestGame &game, const Timeline &t)
{
    for (const Click &c : t.clicks) {
        game.host.at(c.tick, forms::FormEvent::press(c.at, c.button));
        game.host.at(c.tick + c.hold, forms::FormEvent::release(c.releasedAt, c.button));
    }
    for (const std::uint32_t tick : t.powerKeys) game.key(tick, Qt::Key_Q, forms::vbCtrlMask, 24);
    if (t.close) game.host.at(*t.close, forms::FormEvent::close());
}

// The first tick from which the program must be over: the release of a left click on Power that
// no other press overlaps, or Ctrl+Q pressed while no button is held.
std::optional<std::uint32_t> firstCleanPowerClick(const Timeline &t)
{
    std::optional<std::uint32_t> first;
    auto held = [&t](std::uint32_t from, std::uint32_t to, const Click *except) {
        for (const Click &o : t.clicks) {
            if (&o != except && !(o.tick + o.hold < from || to < o.tick)) return true;
        }
        return false;
    };
    for (const Click &p : t.clicks) {
        if (p.at != at::Power || p.releasedAt != at::Power || p.button != forms::vbLeftButton) continue;
        if (!held(p.tick, p.tick + p.hold, &p) && (!first || p.tick + p.hold < *first)) first = p.tick + p.hold;
    }
    for (const std::uint32_t tick : t.powerKeys) {
        if (!held(tick, tick, nullptr) && (!first || tick < *first)) first = tick;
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
        play(game, t);
        game.run();
        deepest = std::max(deepest, forms::EngineSeams::deepest(*game.engine));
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

// Jumping the queue only ends the program sooner: played once with the close rule and once with
// every event served in its turn, as under a plain event pump, a timeline gives with the rule a
// prefix of the MIDI messages of the run in turn, tick for tick, and ends no later; a run the
// rule ends is ended in turn as well. Each run has a process of its own, so that both draw the
// same sequences.
struct Played {
    std::uint32_t end = 0; // the close, or the end of the script
    bool closed = false;
    std::string messages; // "tick:message " each
};

Played runOnce(std::uint64_t seed, std::uint64_t i, bool inTurn)
{
    const std::string text = inChild([&] {
        TestGame game;
        if (inTurn) forms::EngineSeams::serveEverythingInTurn(*game.engine);
        play(game, draw(seed, i, game.now()));
        game.run();
        std::ostringstream out;
        out << (game.midi->closes ? game.midi->closeTick : game.now()) << ' ' << game.midi->closes << '\n';
        for (const auto &m : game.midi->messages) out << m.tick << ':' << m.value << ' ';
        return out.str();
    });
    Played r;
    std::istringstream in(text);
    int closes = 0;
    in >> r.end >> closes;
    r.closed = closes > 0;
    in.ignore(1);
    std::getline(in, r.messages);
    return r;
}

TEST(Timelines, TheCloseRuleOnlyEndsWhatTheRunInTurnWouldEndLater)
{
    const std::uint64_t seed = envNumber("TAVIX_TIMELINES_SEED", 20261222);
    const std::uint64_t count = envNumber("TAVIX_TIMELINES", 300);
    std::uint64_t faulty = 0, sooner = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        const Played rule = runOnce(seed, i, false), inTurn = runOnce(seed, i, true);
        std::ostringstream out;
        if (inTurn.messages.compare(0, rule.messages.size(), rule.messages) != 0)
            out << "its messages are no prefix of the run in turn's; ";
        if (rule.end > inTurn.end) out << "it ended at " << rule.end << ", in turn at " << inTurn.end << "; ";
        if (rule.closed && !inTurn.closed) out << "it closed at " << rule.end << ", in turn never; ";
        sooner += rule.end < inTurn.end;
        if (!out.str().empty() && ++faulty <= 5)
            ADD_FAILURE() << "timeline " << i << " of seed " << seed << ": " << out.str();
    }
    std::printf("%llu timelines: %llu ended sooner by the close rule\n", static_cast<unsigned long long>(count),
        static_cast<unsigned long long>(sooner));
    EXPECT_EQ(faulty, 0u);
    EXPECT_GT(sooner, count / 10) << "too few timelines where the rule mattered to tell";
}

} // namespace
