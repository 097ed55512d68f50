// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound as the game's stream plays it: notes rendered once and mixed must sound as the
// synthesizer playing the same events live, and the stream player must keep a server's queue
// right when events rewrite it, when it idles, and when the server goes away and comes back.

#include "platform/synth/notemixer.h"
#include "platform/synth/soundfont.h"
#include "platform/synth/streamplayer.h"
#include "platform/synth/synthengine.h"
#include "platform/synth/synthnotes.h"

#include <gtest/gtest.h>

#include <set>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using midi::NoteMixer;
using midi::StreamPlayer;

constexpr std::int64_t block = midi::NoteSource::BlockFrames;

std::uint32_t on(int key, int channel = 0) { return 0x7F0090u | unsigned(key) << 8 | unsigned(channel); }
std::uint32_t off(int key, int channel = 0) { return 0x80u | unsigned(key) << 8 | unsigned(channel); }

struct Event {
    std::int64_t frame;
    std::uint32_t message;
};

// ---- Notes rendered once and mixed, against the live synthesizer ----

class MixedNotes : public ::testing::Test {
protected:
    void SetUp() override
    {
        midi::SynthFailure failure;
        m_live = midi::SynthEngine::open(midi::defaultSoundFontCandidates(), 44100, failure);
        m_rendering = midi::SynthEngine::open(midi::defaultSoundFontCandidates(), 44100, failure);
        ASSERT_TRUE(m_live && m_rendering) << "no soundfont loads";
    }

    // The synthesizer playing the events itself: each takes effect at the block it falls in.
    std::vector<float> live(const std::vector<Event> &events, std::int64_t frames)
    {
        std::vector<float> out(std::size_t(frames) * 2);
        std::size_t next = 0;
        for (std::int64_t at = 0; at < frames; at += block) {
            while (next < events.size() && events[next].frame <= at) m_live->shortMessage(events[next++].message);
            m_live->render(out.data() + at * 2, int(block));
        }
        return out;
    }

    // The same events through the mixer, mixed in uneven stretches as a stream asks for them.
    std::vector<float> mixed(const std::vector<Event> &events, std::int64_t frames)
    {
        midi::SynthNotes notes(*m_rendering);
        NoteMixer mixer(notes);
        std::vector<float> out(std::size_t(frames) * 2);
        std::size_t next = 0;
        const std::int64_t steps[] = {1000, 37, 2205, 4410};
        for (std::int64_t at = 0, i = 0; at < frames; ++i) {
            const std::int64_t length = std::min(steps[i % 4], frames - at);
            while (next < events.size() && events[next].frame < at + length) {
                mixer.play(events[next].message, events[next].frame);
                ++next;
            }
            mixer.mix(out.data() + at * 2, at, int(length));
            at += length;
        }
        return out;
    }

    std::unique_ptr<midi::SynthEngine> m_live, m_rendering;
};

TEST_F(MixedNotes, SoundAsTheSynthesizerPlayingTheSameEvents)
{
    struct Case {
        const char *name;
        std::vector<Event> events;
    };
    // Notes struck on the synthesizer's blocks; releases anywhere (they take effect at the next
    // block, live as mixed).
    const Case cases[] = {
        {"one note, released mid-block", {{0, on(36)}, {6615 + 10, off(36)}}},
        {"overlapping notes",
            {{640, on(36)}, {3200, on(40)}, {9600, off(36)}, {12800, on(43)}, {14000, off(40)}, {20000, off(43)}}},
        {"the same key struck again while held, then one note-off for both",
            {{0, on(48)}, {4480, on(48)}, {9000, off(48)}}},
        {"a note released as it starts", {{1280, on(26)}, {1280, off(26)}}},
        {"held past the first rendering, ended by all notes off", {{0, on(43)}, {2 * 44100 + 5000, 0x7BB0u}}},
        {"another channel and program", {{0, 0x18C1u}, {64, on(40, 1)}, {64, on(40)}, {9000, off(40, 1)}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::int64_t frames = (c.events.back().frame + 2 * 44100) / block * block;
        const auto expected = live(c.events, frames);
        const auto got = mixed(c.events, frames);
        double signal = 0, error = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            signal += double(expected[i]) * expected[i];
            error += double(expected[i] - got[i]) * (expected[i] - got[i]);
        }
        ASSERT_GT(signal, 0.0);
        // Float sums in another order: far below anything audible (16-bit's own noise is -98 dB).
        EXPECT_LT(10 * std::log10(error / signal + 1e-30), -60.0);
        m_live->silence();
    }
}

// Forwards to the rendered notes, keeping each distinct sound they hand out: one per render.
class Handed final : public midi::NoteSource {
public:
    explicit Handed(midi::NoteSource &notes) : m_notes(notes) { }
    int sampleRate() const override { return m_notes.sampleRate(); }
    std::shared_ptr<const midi::NoteAudio> held(const midi::NoteKey &note, std::int64_t frames) override
    {
        return keep(m_notes.held(note, frames));
    }
    std::shared_ptr<const midi::NoteAudio> released(const midi::NoteKey &note, std::int64_t heldFrames) override
    {
        return keep(m_notes.released(note, heldFrames));
    }
    std::size_t distinct() const { return m_seen.size(); }

private:
    std::shared_ptr<const midi::NoteAudio> keep(std::shared_ptr<const midi::NoteAudio> audio)
    {
        m_seen.insert(audio);
        return audio;
    }
    midi::NoteSource &m_notes;
    std::set<std::shared_ptr<const midi::NoteAudio>> m_seen;
};

TEST_F(MixedNotes, AStretchMixedAgainIsTheSameAsBefore)
{
    midi::SynthNotes rendered(*m_rendering);
    Handed notes(rendered);
    NoteMixer mixer(notes);
    mixer.play(on(36), 0);
    mixer.play(on(40), 3000);
    std::vector<float> first(8820), again(8820);
    mixer.mix(first.data(), 2000, 4410);
    mixer.mix(again.data(), 2000, 4410);
    EXPECT_EQ(first, again);
    // A release mixed in later leaves what comes before it alone.
    mixer.play(off(36), 5000);
    mixer.mix(again.data(), 2000, 4410);
    const std::size_t releaseFrame = std::size_t((5000 + block - 1) / block * block - 2000);
    EXPECT_TRUE(std::equal(first.begin(), first.begin() + 2 * releaseFrame, again.begin()));
    EXPECT_NE(first, again);
    EXPECT_EQ(notes.distinct(), 3u) << "two held notes and one release, each rendered once";
}

// ---- The stream player on a fake server ----

// Each key's held note is a constant level of key / 1000; its release is half that for
// `releaseFrames` (441 unless a test wants a longer tail), then silence.
class LevelNotes final : public midi::NoteSource {
public:
    int sampleRate() const override { return 44100; }
    std::shared_ptr<const midi::NoteAudio> held(const midi::NoteKey &note, std::int64_t frames) override
    {
        auto audio = std::make_shared<midi::NoteAudio>();
        audio->frames.assign(std::size_t(frames) * 2, float(note.key) / 1000);
        return audio;
    }
    std::shared_ptr<const midi::NoteAudio> released(const midi::NoteKey &note, std::int64_t heldFrames) override
    {
        auto audio = std::make_shared<midi::NoteAudio>();
        audio->first = heldFrames;
        audio->frames.assign(std::size_t(releaseFrames) * 2, float(note.key) / 2000);
        audio->whole = true;
        return audio;
    }
    std::int64_t releaseFrames = 441;
};

// A server's queue: what was written where, what has played, and the calls it got.
class FakeServer final : public midi::OutputStream {
public:
    std::int64_t playingFrame() override { return playing; }
    void write(std::int64_t at, const float *frames, int count) override
    {
        EXPECT_LE(at, end) << "a write past the queued end leaves a gap";
        EXPECT_GE(at, playing) << "a write of frames already played";
        if (queue.size() < std::size_t(at + count) * 2) queue.resize(std::size_t(at + count) * 2);
        std::copy(frames, frames + count * 2, queue.begin() + at * 2);
        end = at + count;
        ++writes;
    }
    void setCorked(bool value) override { corked = value; }
    void reconnect() override { ++reconnects; }

    float level(std::int64_t frame) const { return queue.at(std::size_t(frame) * 2); }

    std::vector<float> queue;
    std::int64_t playing = 0;
    std::int64_t end = 0;
    bool corked = true;
    int writes = 0;
    int reconnects = 0;
};

class Player : public ::testing::Test {
protected:
    using Clock = StreamPlayer::Clock;
    static constexpr StreamPlayer::Timing timing{44100, 4410, 88, 88200, 500ms};

    void play(std::uint32_t message, Clock::duration sentAgo = 0s)
    {
        const StreamPlayer::Message m{message, m_now - sentAgo};
        m_player.play({&m, 1}, m_now);
    }
    // Time passes and the server plays it; it then asks for what it played.
    void advance(Clock::duration time)
    {
        m_now += time;
        const std::int64_t frames = std::chrono::duration_cast<std::chrono::microseconds>(time).count() * 441 / 10000;
        if (m_player.state() == StreamPlayer::State::Playing || m_player.state() == StreamPlayer::State::Draining) {
            m_server.playing += frames;
            m_player.writable(frames, m_now);
        }
    }

    Clock::time_point m_now = Clock::time_point() + 1h;
    LevelNotes m_notes;
    NoteMixer m_mixer{m_notes};
    FakeServer m_server;
    StreamPlayer m_player{m_mixer, m_server, timing, m_now};
};

TEST_F(Player, ANoteOnStartsTheCorkedStreamWithTheNoteAtItsFirstFrame)
{
    m_player.streamReady(m_now);
    EXPECT_EQ(m_server.writes, 0);
    play(on(40));
    EXPECT_FALSE(m_server.corked);
    EXPECT_EQ(m_server.end, timing.queuedFrames);
    EXPECT_FLOAT_EQ(m_server.level(0), 0.040f);
    EXPECT_FLOAT_EQ(m_server.level(timing.queuedFrames - 1), 0.040f);
}

TEST_F(Player, EventsRewriteTheQueueFromTheFirstFrameThatCanChangeToItsEnd)
{
    m_player.streamReady(m_now);
    play(on(40));
    advance(20ms); // 882 frames played, the queue topped up to 5292
    const std::int64_t end = m_server.end;
    ASSERT_EQ(end, 882 + timing.queuedFrames);
    // Sent a little before it is handled: still at the first frame that can change.
    play(on(48), 1ms);
    const std::int64_t first = 882 + timing.marginFrames;
    EXPECT_EQ(m_server.end, end) << "a rewrite ends where the queue ended";
    EXPECT_FLOAT_EQ(m_server.level(first - 1), 0.040f) << "nothing before the first changeable frame";
    EXPECT_FLOAT_EQ(m_server.level(first), 0.040f + 0.048f);
    // 5 ms (220 frames) on, the note-off, moved onto the note's grid of blocks, starts the release.
    m_now += 5ms;
    m_server.playing += 220;
    play(off(40));
    const std::int64_t release = (first + 220 + block - 1) / block * block;
    EXPECT_FLOAT_EQ(m_server.level(release - 1), 0.040f + 0.048f);
    EXPECT_FLOAT_EQ(m_server.level(release), 0.020f + 0.048f);
    EXPECT_FLOAT_EQ(m_server.level(release + 441), 0.048f);
}

TEST_F(Player, SilenceForTheIdleTimePlaysOutAndCorksUntilTheNextNoteOn)
{
    m_player.streamReady(m_now);
    play(on(40));
    advance(100ms);
    play(off(40));
    // The release ends 10 ms after the note-off; 2 s of silence after that, not sooner, the
    // queue is left to play out.
    for (int i = 0; i < 40; ++i) advance(50ms);
    ASSERT_EQ(m_player.state(), StreamPlayer::State::Playing) << "stopped before 2 s of silence";
    for (int i = 0; i < 3 && m_player.state() == StreamPlayer::State::Playing; ++i) advance(50ms);
    ASSERT_EQ(m_player.state(), StreamPlayer::State::Draining) << "still playing after 2 s of silence";
    const std::int64_t end = m_server.end;
    advance(50ms);
    EXPECT_EQ(m_server.end, end) << "a draining queue is not topped up";
    m_player.underflow(m_now);
    EXPECT_TRUE(m_server.corked);
    m_server.playing = end; // it played everything before it ran dry

    play(on(43));
    EXPECT_FALSE(m_server.corked);
    EXPECT_FLOAT_EQ(m_server.level(end - 1), 0.0f);
    EXPECT_FLOAT_EQ(m_server.level(end), 0.043f) << "the note comes first after the silence";
    EXPECT_EQ(m_server.end, end + timing.queuedFrames);
}

TEST_F(Player, AfterTheServerCameBackOnlyWhatStillSoundsIsHeardAtItsOwnLevel)
{
    m_player.streamReady(m_now);
    play(on(36));
    advance(100ms);
    play(off(36));
    advance(50ms);
    const std::int64_t lostAt = m_server.playing;
    m_player.streamLost(m_now);

    // While the server is away: a note played out, and one still held when it returns.
    advance(300ms);
    play(on(40)); // asks for the server again
    advance(150ms);
    play(off(40));
    play(on(43));
    advance(150ms);
    play(on(48)); // within half a second of the last attempt: no second one
    EXPECT_EQ(m_server.reconnects, 1);
    advance(400ms);
    play(off(48));
    advance(100ms);

    FakeServer again;
    m_server = again;
    m_player.streamReady(m_now);
    // The new stream starts where the clock has got to, 1.1 s after the loss.
    EXPECT_NEAR(double(m_player.base() - lostAt), 1.1 * 44100, 2.0);
    ASSERT_FALSE(m_server.corked) << "a note still sounds: the stream plays at once";
    // Only the held note, at its own level: none of the others, late or piled up.
    EXPECT_FLOAT_EQ(m_server.level(0), 0.043f);
    EXPECT_FLOAT_EQ(m_server.level(timing.queuedFrames - 1), 0.043f);
}

TEST_F(Player, SilenceRewritesWhatIsQueuedAsSilence)
{
    m_player.streamReady(m_now);
    play(on(40));
    advance(20ms);
    m_player.silence(m_now);
    const std::int64_t first = m_server.playing + timing.marginFrames;
    EXPECT_FLOAT_EQ(m_server.level(first - 1), 0.040f);
    for (std::int64_t frame = first; frame < m_server.end; ++frame) ASSERT_EQ(m_server.level(frame), 0.0f) << frame;
}

TEST_F(Player, AfterAStallWhatWasDueMeanwhileIsDroppedAndTheStreamPlaysOn)
{
    // After the program was stopped (SIGSTOP, a suspended laptop), no note's tail plays late,
    // and running dry while playing is not the end of a drain: the stream stays uncorked.
    m_notes.releaseFrames = 44100;
    m_player.streamReady(m_now);
    play(on(40));
    advance(100ms);
    play(off(40)); // a tail of a second, of which the queue holds the first 100 ms
    // Stopped for 10 s: the server plays everything queued, runs dry and says so; it may also
    // ask for more before the program hears of the underflow.
    m_now += 10s;
    m_server.playing = m_server.end;
    const std::int64_t resumed = m_server.end;
    m_player.underflow(m_now);
    EXPECT_FALSE(m_server.corked);
    ASSERT_EQ(m_player.state(), StreamPlayer::State::Playing);
    m_player.writable(timing.queuedFrames, m_now);
    // The tail was due 10 s ago, and the silence since counts as idle: nothing more is queued.
    for (std::int64_t frame = resumed; frame < m_server.end; ++frame)
        ASSERT_EQ(m_server.level(frame), 0.0f)
            << "the tail plays late, " << frame - resumed << " frames after the stall";

    // The next note is heard at once, at its own level.
    play(on(43));
    EXPECT_FALSE(m_server.corked);
    EXPECT_FLOAT_EQ(m_server.level(resumed + timing.marginFrames), 0.043f);
    EXPECT_FLOAT_EQ(m_server.level(m_server.end - 1), 0.043f);
}

// After a stall the timeline moves on to the clock once the clock is more than 50 ms past what
// was written, which no one hears as late; a shorter gap plays on from where it was.
struct StallCase {
    const char *name;
    std::chrono::milliseconds pastTheEnd;
    std::int64_t dropped; // frames of the timeline skipped
};

class PlayerStall : public Player, public ::testing::WithParamInterface<StallCase> { };

TEST_P(PlayerStall, DropsWhatWasDueOnlyOnceTheClockIsMoreThan50msAhead)
{
    m_notes.releaseFrames = 44100;
    m_player.streamReady(m_now);
    play(on(40));
    advance(100ms);
    play(off(40)); // a tail of a second; 100 ms more are queued
    // The server plays all that is queued and runs dry, while the clock goes on past it.
    m_now += 100ms + GetParam().pastTheEnd;
    m_server.playing = m_server.end;
    const std::int64_t resumed = m_server.end;
    m_player.underflow(m_now);
    m_player.writable(timing.queuedFrames, m_now);
    EXPECT_EQ(m_player.base(), GetParam().dropped);
    EXPECT_FLOAT_EQ(m_server.level(resumed), 0.020f) << "the tail still sounds after the gap";
}

// The same when a note arrives before the server asks for more: the timeline moves on first, and
// the note is heard at the stream's next frame, not a stall's length late on the old timeline.
TEST_P(PlayerStall, ANoteAfterItMovesTheTimelineOnFirst)
{
    m_notes.releaseFrames = 44100;
    m_player.streamReady(m_now);
    play(on(40));
    advance(100ms);
    play(off(40));
    m_now += 100ms + GetParam().pastTheEnd;
    m_server.playing = m_server.end;
    play(on(43));
    EXPECT_EQ(m_player.base(), GetParam().dropped);
}

INSTANTIATE_TEST_SUITE_P(Gaps, PlayerStall,
    ::testing::Values(
        StallCase{"Of30ms", 30ms, 0}, StallCase{"Of49ms", 49ms, 0}, StallCase{"Of200ms", 200ms, 44100 / 5}),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
