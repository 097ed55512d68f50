// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/probeform.h"

#include <gtest/gtest.h>

namespace {

using Message = midi::Recording::Message;

// Status in the low byte (note-on 0x9n, note-off 0x8n, n the channel less one), then the key,
// then the velocity: every note the game plays, and the last channel.
TEST(MidiMessages, PackStatusKeyAndVelocityForEveryNoteTheGamePlays)
{
    const struct {
        int note, channel, velocity;
        std::uint32_t on, off;
    } cases[] = {
        {26, 1, 127, 0x007F1A90u, 0x00001A80u},
        {36, 1, 127, 0x007F2490u, 0x00002480u},
        {40, 1, 127, 0x007F2890u, 0x00002880u},
        {43, 1, 127, 0x007F2B90u, 0x00002B80u},
        {48, 1, 127, 0x007F3090u, 0x00003080u},
        {60, 16, 1, 0x00013C9Fu, 0x00003C8Fu},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(modMidi::NoteOnMessage(c.note, c.channel, c.velocity), c.on);
        EXPECT_EQ(modMidi::NoteOffMessage(c.note, c.channel), c.off);
    }
}

// A wait ends at the first reading more than its duration after its start reading, wherever
// the start lies relative to the counter's wrap points.
struct EndCase {
    const char *name;
    std::uint32_t start;
    std::int32_t duration;
    std::uint32_t end;
};

const EndCase endCases[] = {
    {"zero", 1000, 0, 1001},
    {"negative", 1000, -5, 1000},
    {"most negative", 1000, INT32_MIN, 1000},
    {"positive", 1000, 200, 1201},
    {"across 2^31", 0x7FFFFF00u, 600, 0x7FFFFF00u + 601},
    {"across 2^32", 0xFFFFFF00u, 600, 0x00000159u},
    {"from the last tick", 0xFFFFFFFFu, 150, 150},
};

class WaitEnd : public testing::TestWithParam<EndCase> { };

TEST_P(WaitEnd, PlayNoteSendsItsNoteOffOnTheEndTick)
{
    const EndCase &c = GetParam();
    Probe p(c.start);
    modMidi::PlayNote(43, 1, 127, c.duration);
    EXPECT_EQ(p.midi->messages, (std::vector<Message>{{c.start, 0x007F2B90u}, {c.end, 0x00002B80u}}));
}

TEST_P(WaitEnd, DelayReturnsOnTheEndTick)
{
    const EndCase &c = GetParam();
    Probe p(c.start);
    modMidi::Delay(c.duration);
    EXPECT_EQ(p.host.time(), c.end);
    EXPECT_TRUE(p.midi->messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Durations, WaitEnd, testing::ValuesIn(endCases), [](const auto &row) {
    std::string n = row.param.name;
    for (char &ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(Waits, SleepInsteadOfPolling)
{
    Probe p;
    modMidi::PlayNote(36, 1, 127, 600);
    modMidi::Delay(600);
    // One sleep per wait on an idle board: a polling wait would read the clock hundreds of times.
    EXPECT_LE(p.host.sleeps, 2);
}

TEST(PlayNote, ServesInputWhileTheNoteIsDueAndNotAfter)
{
    Probe p;
    std::vector<std::uint32_t> served;
    p.form.onPress = [&] { served.push_back(GetTickCount()); };
    p.pressAt(1000); // waiting when the note starts
    p.pressAt(1120); // while it sounds
    p.pressAt(1200); // on its last due tick
    p.pressAt(1201); // on the end tick: the test comes first, so this one waits
    modMidi::PlayNote(36, 1, 127, 200);
    EXPECT_EQ(served, (std::vector<std::uint32_t>{1000, 1120, 1200}));
    EXPECT_EQ(p.midi->messages.back(), (Message{1201, 0x00002480u}));
    p.engine.DoEvents();
    EXPECT_EQ(served.size(), 4u);
}

TEST(PlayNote, NegativeDurationServesNothing)
{
    Probe p;
    int served = 0;
    p.form.onPress = [&] { ++served; };
    p.pressAt(1000);
    p.host.deliverInput();
    modMidi::PlayNote(36, 1, 127, -1);
    EXPECT_EQ(served, 0);
    EXPECT_EQ(p.events.size(), 1u);
}

TEST(Delay, LeavesInputQueuedForTheNextNote)
{
    Probe p;
    std::vector<std::uint32_t> served;
    p.form.onPress = [&] { served.push_back(GetTickCount()); };
    p.pressAt(1050);
    modMidi::Delay(200);
    EXPECT_TRUE(served.empty());
    EXPECT_EQ(p.events.size(), 1u) << "the press reached the queue during the wait";
    // A second wait begins with the press queued, and leaves it there too.
    modMidi::Delay(200);
    EXPECT_TRUE(served.empty());
    modMidi::PlayNote(36, 1, 127, 100); // starts at 1402 and serves the press at once
    EXPECT_EQ(served, (std::vector<std::uint32_t>{1402}));
}

// Input that arrives while a handler runs inside a note is served by that note's event
// processing before the note tests its time again, as a platform's event pump does: here the
// second press arrives after the note's end is due, and is still served inside it.
TEST(PlayNote, ServesInputThatArrivesWhileAHandlerRunsBeforeTestingItsTimeAgain)
{
    Probe p;
    std::vector<std::uint32_t> served;
    p.form.onPress = [&] {
        served.push_back(GetTickCount());
        if (served.size() == 1) p.host.spend(100); // busy until 1150, past the note's end at 1101
    };
    p.pressAt(1050);
    p.pressAt(1120); // arrives while the first handler runs
    modMidi::PlayNote(36, 1, 127, 100);
    EXPECT_EQ(served, (std::vector<std::uint32_t>{1050, 1150}));
    EXPECT_EQ(p.midi->messages.back(), (Message{1150, 0x00002480u})) << "the note ends after both";
}

TEST(PlayNote, NestedNotesOverlapAndEndOnTheirOwnTicks)
{
    Probe p;
    p.form.onPress = [] { modMidi::PlayNote(40, 1, 127, 100); };
    p.pressAt(1100);
    modMidi::PlayNote(36, 1, 127, 300);
    EXPECT_EQ(p.midi->messages,
        (std::vector<Message>{{1000, 0x007F2490u}, {1100, 0x007F2890u}, {1201, 0x00002880u}, {1301, 0x00002480u}}));
}

TEST(PlayNote, OuterNoteEndsAsSoonAsALongHandlerReturns)
{
    Probe p;
    p.form.onPress = [] { modMidi::PlayNote(40, 1, 127, 200); };
    p.pressAt(1100);
    modMidi::PlayNote(36, 1, 127, 150); // due at 1151, but the inner note holds it until 1301
    EXPECT_EQ(p.midi->messages,
        (std::vector<Message>{{1000, 0x007F2490u}, {1100, 0x007F2890u}, {1301, 0x00002880u}, {1301, 0x00002480u}}));
}

TEST(PlayNote, WaitsItsFullTimeWhenTheOutputIsClosed)
{
    Probe p;
    modMidi::CloseMidi();
    modMidi::PlayNote(36, 1, 127, 200);
    EXPECT_EQ(p.host.time(), 1201u);
    EXPECT_TRUE(p.midi->messages.empty());
    EXPECT_EQ(p.midi->closes, 1);
}

TEST(OpenMidi, EndsTheProgramWithAReasonWhenNoOutputOpens)
{
    Probe p;
    midi::setDefaultOutput([](midi::DeviceFailure &why) -> std::unique_ptr<midi::Device> {
        why.kind = midi::DeviceFailure::Kind::Other;
        why.detail = "no audio device";
        return nullptr;
    });
    testing::internal::CaptureStderr();
    const auto status = p.guarded([] { modMidi::OpenMidi(); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "tavix: no MIDI output could be opened: no audio device\n");
    EXPECT_EQ(status, 1);
}

} // namespace
