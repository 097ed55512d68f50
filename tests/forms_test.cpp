// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/engineseams.h"
#include "tests/support/probeform.h"
#include "tests/support/testgame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::string nameAt(const frmTavix &board, QPoint p)
{
    const forms::Control *c = board.controlAt(p);
    if (!c) return "none";
    return c->Index < 0 ? c->Name : c->Name + "(" + std::to_string(c->Index) + ")";
}

TEST(HitTesting, FrontMostShownControlTakesThePress)
{
    TestGame game;
    const struct {
        QPoint at;
        const char *control;
    } cases[] = {
        // The cut-off corners belong to whatever lies beneath the board.
        {{5, 5}, "none"},
        {{363, 5}, "none"},
        {{5, 362}, "none"},
        {{363, 362}, "none"},
        {{50, 50}, "none"},
        {{60, 60}, "imgRed(2)"},
        // The one-pixel seams go to the pad in front: yellow, blue, red, green.
        {{184, 100}, "imgBlue(2)"},
        {{184, 300}, "imgYellow(2)"},
        {{100, 184}, "imgRed(2)"},
        {{300, 184}, "imgYellow(2)"},
        {{184, 250}, "imgYellow(2)"},
        // Captions lie in front of the pads and swallow their presses.
        {{160, 160}, "Label2"},
        {{190, 200}, "lblLevel(0)"},
        {{198, 210}, "lblLevel(1)"},
        {{189, 189}, "Label5"},
        {{184, 184}, "Label1"},
        // The Level button is in front of the right end of the level shadow.
        {{201, 200}, "imgLevel(0)"},
        {{207, 163}, "imgPower(0)"},
        {{207, 183}, "imgStart(0)"},
        {{130, 350}, "lblEmail"},
        {{240, 360}, "lblEmail"},
        {{241, 360}, "imgYellow(2)"},
        // Outside the window.
        {{369, 100}, "none"},
        {{100, 368}, "none"},
        {{-1, 100}, "none"},
    };
    for (const auto &c : cases) EXPECT_EQ(nameAt(*game.board, c.at), c.control) << c.at.x() << "," << c.at.y();
}

TEST(HitTesting, PictureHoldersAreNeverPressed)
{
    TestGame game;
    for (int y = 0; y < 368; ++y) {
        for (int x = 0; x < 369; ++x) {
            const forms::Control *c = game.board->controlAt({x, y});
            if (!c || c->Index < 0) continue;
            const bool isPad =
                c->Name == "imgRed" || c->Name == "imgGreen" || c->Name == "imgBlue" || c->Name == "imgYellow";
            ASSERT_EQ(c->Index, isPad ? 2 : (c->Name == "lblLevel" ? c->Index : 0))
                << c->Name << " at " << x << "," << y;
        }
    }
}

TEST(Capture, ReleaseGoesToThePressedControlAndClicksOnlyInsideIt)
{
    TestGame game;
    auto &start = game.board->imgStart;
    game.host.at(1100, forms::FormEvent::press(at::Start, forms::vbLeftButton));
    game.host.at(1200, forms::FormEvent::release({300, 300}, forms::vbLeftButton));
    game.run();
    EXPECT_EQ(start[0].Picture.get().cacheKey(), start[2].Picture.get().cacheKey()); // released look again
    EXPECT_TRUE(game.midi->messages.empty()) << "a release outside the button starts no game";
}

TEST(Capture, OnlyTheLeftButtonClicks)
{
    TestGame game;
    auto &start = game.board->imgStart;
    game.host.at(1100, forms::FormEvent::press(at::Start, forms::vbRightButton));
    game.run();
    EXPECT_EQ(start[0].Picture.get().cacheKey(), start[1].Picture.get().cacheKey()) << "pressed look while held";
    game.host.at(1200, forms::FormEvent::release(at::Start, forms::vbRightButton));
    game.run();
    EXPECT_EQ(start[0].Picture.get().cacheKey(), start[2].Picture.get().cacheKey());
    EXPECT_TRUE(game.midi->messages.empty());
}

TEST(DoEvents, NestsToTheBoundAndLosesNothing)
{
    Probe p;
    int handled = 0, deepest = 0;
    p.form.onPress = [&] {
        ++handled;
        deepest = std::max(deepest, p.engine.depth());
        p.engine.DoEvents();
    };
    for (int i = 0; i < 100; ++i) p.events.push_back(forms::FormEvent::press({10, 10}, forms::vbLeftButton));
    p.engine.DoEvents();
    EXPECT_EQ(handled, 100);
    EXPECT_EQ(deepest, forms::Engine::MaxDepth);
    EXPECT_TRUE(p.events.empty());
}

TEST(DoEvents, AtTheBoundAWaitingNoteSleepsRatherThanSpins)
{
    Probe p;
    int handled = 0;
    p.form.onPress = [&] {
        ++handled;
        modMidi::PlayNote(36, 1, 127, 100);
    };
    for (int i = 0; i < 80; ++i) p.pressAt(1000);
    modMidi::PlayNote(40, 1, 127, 100);
    EXPECT_EQ(handled, 80);
    EXPECT_LT(p.host.sleeps, 1000);
}

// A close that arrived while a handler kept the processor is served before the press queued just
// ahead of it: that press must not sound after the close arrived.
TEST(DoEvents, ServesACloseBeforeThePressQueuedJustAheadOfIt)
{
    Probe p;
    int presses = 0;
    p.form.onPress = [&] {
        if (++presses == 1) {
            p.host.spend(50); // busy until 1050, while a press and the close arrive
            return;
        }
        modMidi::PlayNote(36, 1, 127, 100);
    };
    p.pressAt(1000);
    p.pressAt(1020);
    p.host.at(1030, forms::FormEvent::close());
    EXPECT_EQ(p.guarded([&] { p.engine.serve(); }), 0);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(p.midi->messages.empty());
}

// A close request taken from the middle of the queue moves the events after it up: whatever the
// dispatcher kept about them by serial number is looked at anew, so an Unload that was cancelled
// leaves every later request to be found where it now is, and nothing else taken for one.
TEST(DoEvents, AfterACancelledCloseTheRequestsBehindItAreFoundAnew)
{
    Probe p;
    p.form.cancelUnload = true;
    p.form.pad.closesForm = true;
    p.form.pad.Click = [&](int) { p.engine.Unload(p.form); };
    int presses = 0;
    p.form.onPress = [&] { ++presses; };
    // Stray right releases around the two requests, so that each is taken from the middle.
    const forms::FormEvent stray = forms::FormEvent::release({10, 10}, forms::vbRightButton);
    for (const forms::FormEvent &e :
        {stray, forms::FormEvent::activate(p.form.pad), stray, forms::FormEvent::activate(p.form.pad), stray})
        p.events.push_back(e);
    EXPECT_EQ(p.guarded([&] { p.engine.DoEvents(); }), std::nullopt);
    EXPECT_EQ(p.form.unloads, 2) << "each request asks the form once";
    EXPECT_EQ(presses, 2) << "each request is one click on the control, and nothing else is";
    EXPECT_TRUE(p.events.empty());
}

// The same when the request is the last event queued: the next event queued takes the serial
// number it had, and must not be taken for a request (here a stray release queued by the
// cancelled Unload's click, which stands for no control).
TEST(DoEvents, AfterACancelledCloseTheEventQueuedNextIsNoRequest)
{
    Probe p;
    p.form.cancelUnload = true;
    p.form.pad.closesForm = true;
    const forms::FormEvent stray = forms::FormEvent::release({10, 10}, forms::vbRightButton);
    int clicks = 0;
    p.form.pad.Click = [&](int) {
        if (++clicks == 1) p.events.push_back(stray);
        p.engine.Unload(p.form);
    };
    p.events.push_back(stray);
    p.events.push_back(forms::FormEvent::activate(p.form.pad));
    EXPECT_EQ(p.guarded([&] { p.engine.DoEvents(); }), std::nullopt);
    EXPECT_EQ(clicks, 1) << "the one request is one click, and the release queued after it none";
    EXPECT_EQ(p.form.unloads, 1);
    EXPECT_TRUE(p.events.empty());
}

// What the dispatcher keeps about a queued event rests on its serial number staying its own
// while it waits, whatever is taken from the front or the middle or pushed at the front.
TEST(EventQueue, EachEventKeepsItsSerialAndItsCountWhileItWaits)
{
    using forms::FormEvent;
    forms::EventQueue q;
    q.push_back(FormEvent::press({1, 1}, forms::vbLeftButton));
    q.push_back(FormEvent::release({2, 2}, forms::vbLeftButton));
    q.push_back(FormEvent::close());
    const auto release = q.serialAt(1), close = q.serialAt(2);
    q.pushFront(FormEvent::release({3, 3}, forms::vbLeftButton));
    EXPECT_EQ(q[q.indexOf(release)].pos, QPointF(2, 2));
    EXPECT_EQ(q[q.indexOf(close)].kind, FormEvent::Kind::Close);
    q.takeFront();
    q.takeFront();
    EXPECT_EQ(q[q.indexOf(release)].pos, QPointF(2, 2));
    EXPECT_TRUE(q.holdsLeftRelease());
    EXPECT_TRUE(q.holdsClose());
    q.takeFront();
    EXPECT_FALSE(q.holdsLeftRelease()) << "every left release taken";
    EXPECT_EQ(q.frontSerial(), close);
    q.push_back(FormEvent::release({4, 4}, forms::vbLeftButton));
    q.push_back(FormEvent::release({5, 5}, forms::vbLeftButton));
    const auto renumbered = q.renumberings();
    EXPECT_EQ(q.takeAt(2).pos, QPointF(5, 5));
    EXPECT_EQ(q.renumberings(), renumbered + 1) << "the last one taken: the next event queued takes its serial";
    EXPECT_EQ(q.takeAt(0).kind, FormEvent::Kind::Close);
    q.push_back(FormEvent::close());
    EXPECT_EQ(q.takeAt(0).pos, QPointF(4, 4));
    EXPECT_EQ(q.renumberings(), renumbered + 1) << "taken from the front: the others keep their serials";
    q.push_back(FormEvent::press({6, 6}, forms::vbLeftButton));
    q.push_back(FormEvent::release({7, 7}, forms::vbLeftButton));
    EXPECT_EQ(q.takeAt(1).pos, QPointF(6, 6));
    EXPECT_EQ(q.renumberings(), renumbered + 2) << "taken from the middle: the ones after it moved up";
    EXPECT_TRUE(q.holdsClose());
    EXPECT_TRUE(q.holdsLeftRelease());
    EXPECT_EQ(q.size(), 2u);
}

// Quick Start clicks from 1010, each nesting the next in its intro, so that the handlers reach
// the bound and the rest wait in the queue; with `power`, a Power click once all are queued.
struct QueuedClicks {
    forms::EngineSeams::Work work;
    int deepest;
    std::uint32_t powerAt;
    std::optional<std::uint32_t> closed;
};

QueuedClicks serveQueuedClicks(std::uint32_t clicks, bool power)
{
    TestGame game;
    for (std::uint32_t i = 0; i < clicks; ++i) game.click(1010 + 2 * i, at::Start, 1);
    const std::uint32_t powerAt = 1010 + 2 * clicks + 100;
    if (power) game.click(powerAt, at::Power);
    game.run();
    return {forms::EngineSeams::work(*game.engine), forms::EngineSeams::deepest(*game.engine), powerAt,
        game.midi->closes ? std::optional(game.midi->closeTick) : std::nullopt};
}

// The close rule looks at each queued event about once, however long the queue: the work per
// served event with thousands queued at the bound is what it is with a hundred, and Power still
// ends the program as it arrives. TAVIX_QUEUED_CLICKS sets the long queue (8,000 unless set).
TEST(DoEvents, ALongQueueCostsPerEventWhatAShortOneDoes)
{
    const char *value = std::getenv("TAVIX_QUEUED_CLICKS");
    const std::uint32_t many = value && *value ? static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10)) : 8000;
    double perEvent[2] = {};
    for (int i = 0; i < 2; ++i) {
        const std::uint32_t clicks = i == 0 ? 100 : many;
        const QueuedClicks drained = serveQueuedClicks(clicks, false);
        EXPECT_EQ(drained.deepest, forms::Engine::MaxDepth) << clicks;
        ASSERT_EQ(drained.work.served, 2 * clicks) << "every press and release was served";
        perEvent[i] = static_cast<double>(drained.work.examined) / static_cast<double>(drained.work.served);
        const QueuedClicks ended = serveQueuedClicks(clicks, true);
        EXPECT_EQ(ended.closed, ended.powerAt + 20) << clicks;
        std::printf("%u clicks: %.2f events examined per event served\n", clicks, perEvent[i]);
    }
    EXPECT_LE(perEvent[1], perEvent[0] * 1.1);
}

TEST(Unload, UnwindsEveryNestedHandler)
{
    Probe p;
    int depthReached = 0, resumed = 0;
    p.form.onPress = [&] {
        ++depthReached;
        if (depthReached == 3) p.events.push_back(forms::FormEvent::close());
        p.engine.DoEvents();
        ++resumed; // no handler goes on once the form is unloaded
    };
    for (int i = 0; i < 3; ++i) p.events.push_back(forms::FormEvent::press({10, 10}, forms::vbLeftButton));
    const auto status = p.guarded([&] { p.engine.DoEvents(); });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(depthReached, 3);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(p.form.unloads, 1);
    EXPECT_EQ(p.display.hides, 1);
    EXPECT_EQ(p.engine.depth(), 0);
}

} // namespace
