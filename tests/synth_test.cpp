// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real MIDI output without a sound device: the synthesizer rendered offline (pitch, level,
// note-off, silence, soundfont search), and the device played through ALSA with no sound server
// reachable (idle, waking, failing opens).

#include "platform/synth/soundfont.h"
#include "platform/synth/synthengine.h"
#include "platform/synth/synthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <signal.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using midi::SynthEngine;

// The rate of PulseAudio's default; PipeWire's graph runs at 48 kHz.
constexpr int Rate = 44100;
// One step of 16-bit output: anything quieter is silence to every listener.
constexpr float Inaudible = 1.0f / 32768;

std::uint32_t noteOn(int note, int channel = 1)
{
    return 127u << 16 | unsigned(note) << 8 | (0x90u + unsigned(channel - 1));
}

std::uint32_t noteOff(int note, int channel = 1) { return unsigned(note) << 8 | (0x80u + unsigned(channel - 1)); }

// Interleaved stereo, rendered in blocks as the note cache does.
std::vector<float> renderStereo(SynthEngine &engine, double seconds)
{
    const int frames = int(seconds * engine.sampleRate());
    std::vector<float> out(2 * std::size_t(frames));
    for (int done = 0; done < frames; done += 256) engine.render(out.data() + 2 * done, std::min(256, frames - done));
    return out;
}

std::vector<float> mono(const std::vector<float> &stereo)
{
    std::vector<float> out(stereo.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
    return out;
}

float peak(const std::vector<float> &samples)
{
    float level = 0;
    for (float sample : samples) level = std::max(level, std::fabs(sample));
    return level;
}

double rms(const std::vector<float> &samples)
{
    double sum = 0;
    for (float sample : samples) sum += double(sample) * sample;
    return std::sqrt(sum / double(samples.size()));
}

// The fundamental of a periodic sound in Hz, from its normalized square difference function
// (McLeod): the first lag whose peak comes within 90 % of the highest peak is the period. The
// strongest spectral line is often the second harmonic, and the fundamental of a low piano note
// can be weak; the waveform's period stays that of the fundamental all the same.
double fundamental(const std::vector<float> &x, double lowestHz, double highestHz, int rate = Rate)
{
    const auto shortest = std::size_t(rate / highestHz);
    const auto longest = std::size_t(rate / lowestHz);
    const std::size_t window = x.size() - longest - 1;
    std::vector<double> nsdf(longest + 2, 0.0);
    for (std::size_t lag = shortest - 1; lag <= longest + 1; ++lag) {
        double product = 0, energy = 0;
        for (std::size_t i = 0; i < window; ++i) {
            product += double(x[i]) * x[i + lag];
            energy += double(x[i]) * x[i] + double(x[i + lag]) * x[i + lag];
        }
        nsdf[lag] = energy > 0 ? 2 * product / energy : 0;
    }
    double highest = 0;
    for (std::size_t lag = shortest; lag <= longest; ++lag) highest = std::max(highest, nsdf[lag]);
    for (std::size_t lag = shortest; lag <= longest; ++lag) {
        const double a = nsdf[lag - 1], b = nsdf[lag], c = nsdf[lag + 1];
        if (b >= a && b >= c && b >= 0.9 * highest) {
            const double shift = (a - 2 * b + c) != 0 ? 0.5 * (a - c) / (a - 2 * b + c) : 0;
            return rate / (double(lag) + shift);
        }
    }
    return 0;
}

std::vector<float> slice(const std::vector<float> &x, double fromSeconds, double toSeconds, int rate)
{
    return {x.begin() + std::ptrdiff_t(fromSeconds * rate), x.begin() + std::ptrdiff_t(toSeconds * rate)};
}

std::unique_ptr<SynthEngine> openDefaultEngine(int rate = Rate)
{
    midi::SynthFailure failure;
    auto engine = SynthEngine::open(midi::defaultSoundFontCandidates(), rate, failure);
    // The project's setup installs fluid-soundfont-gm; without it this must fail, not skip.
    EXPECT_TRUE(engine) << "no soundfont loads";
    return engine;
}

// Sets (or with no value, removes) an environment variable for the scope.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const char *value) : m_name(name)
    {
        if (const char *old = std::getenv(name)) m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char *m_name;
    std::optional<std::string> m_old;
};

bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// ---- The synthesizer, rendered offline ----

struct PadNote {
    int note;
    double hz;
    int rate;
};

void PrintTo(const PadNote &pad, std::ostream *out)
{
    *out << "note " << pad.note << " (" << pad.hz << " Hz) at " << pad.rate << " Hz";
}

class SynthPitch : public ::testing::TestWithParam<PadNote> { };

TEST_P(SynthPitch, SoundsAtItsPitchAudiblyAndUnclipped)
{
    // Rendered at the output's rate, heard at that rate: a synthesizer left at another rate
    // would play every note out of tune.
    const PadNote pad = GetParam();
    auto engine = openDefaultEngine(pad.rate);
    ASSERT_TRUE(engine);
    engine->shortMessage(noteOn(pad.note));
    const auto sound = renderStereo(*engine, 0.5);

    const double hz = fundamental(slice(mono(sound), 0.1, 0.5, pad.rate), 30, 400, pad.rate);
    EXPECT_NEAR(hz / pad.hz, 1.0, 0.02) << "heard " << hz << " Hz";
    // Clearly audible at normal volume (louder than -12 dBFS), and below full scale.
    EXPECT_GT(peak(sound), 0.25f);
    EXPECT_LT(peak(sound), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(GameNotes, SynthPitch,
    ::testing::Values(PadNote{26, 36.71, 44100}, PadNote{36, 65.41, 44100}, PadNote{40, 82.41, 44100},
        PadNote{43, 98.00, 44100}, PadNote{48, 130.81, 44100}, PadNote{26, 36.71, 48000}, PadNote{48, 130.81, 48000}),
    [](const auto &row) { return "note" + std::to_string(row.param.note) + "at" + std::to_string(row.param.rate); });

TEST(SynthLevel, AllGameNotesAtOnceStayBelowFullScale)
{
    // Nested presses overlap notes; even all of them together must not clip.
    auto engine = openDefaultEngine();
    ASSERT_TRUE(engine);
    for (int note : {26, 36, 40, 43, 48}) engine->shortMessage(noteOn(note));
    EXPECT_LT(peak(renderStereo(*engine, 1.0)), 1.0f);
}

TEST(SynthNotes, NoteOffEndsOnlyItsKeyAndLeavesSilenceAfterTheTail)
{
    auto both = openDefaultEngine();
    auto alone = openDefaultEngine(); // the reference: the upper key without the lower one
    ASSERT_TRUE(both && alone);
    both->shortMessage(noteOn(36));
    both->shortMessage(noteOn(48));
    alone->shortMessage(noteOn(48));
    const auto before = renderStereo(*both, 0.3);
    renderStereo(*alone, 0.3);
    ASSERT_GT(peak(before), 0.25f);

    // Once C2's release has died away, what sounds is C3 alone, sample for sample.
    both->shortMessage(noteOff(36));
    renderStereo(*both, 2.0);
    renderStereo(*alone, 2.0);
    const auto remaining = renderStereo(*both, 0.4);
    const auto reference = renderStereo(*alone, 0.4);
    ASSERT_GT(rms(reference), 0.005) << "C3 should still be sounding";
    std::vector<float> difference(remaining.size());
    std::transform(remaining.begin(), remaining.end(), reference.begin(), difference.begin(), std::minus<>());
    EXPECT_LT(rms(difference), 0.01 * rms(reference));
    EXPECT_NEAR(fundamental(mono(remaining), 30, 400) / 130.81, 1.0, 0.02);

    both->shortMessage(noteOff(48));
    renderStereo(*both, 2.0);
    EXPECT_LT(peak(renderStereo(*both, 0.3)), Inaudible);
}

TEST(SynthNotes, SilenceEndsEveryVoiceAtOnce)
{
    auto engine = openDefaultEngine();
    ASSERT_TRUE(engine);
    for (int note : {26, 36, 40, 43, 48}) engine->shortMessage(noteOn(note));
    engine->shortMessage(noteOn(60, 2));
    engine->shortMessage(noteOn(38, 10)); // the drum kit, loaded when channel 10 is first used
    renderStereo(*engine, 0.3);
    ASSERT_GT(engine->activeVoiceCount(), 0);

    engine->silence();
    renderStereo(*engine, 256.0 / Rate);
    EXPECT_EQ(engine->activeVoiceCount(), 0);
    EXPECT_LT(peak(renderStereo(*engine, 0.3)), Inaudible);
}

TEST(SynthNotes, TheDrumChannelPlaysTheDrumKit)
{
    // Only the piano is loaded at first; channel 10 still sounds its kit, as on a GM device.
    auto engine = openDefaultEngine();
    ASSERT_TRUE(engine);
    engine->shortMessage(noteOn(38, 10)); // acoustic snare
    EXPECT_GT(peak(renderStereo(*engine, 0.3)), 0.1f);
}

// ---- Programs other than the piano ----

// The whole soundfont is loaded (only the samples wait until a program is played): a program
// change on any channel plays that program, not the piano.
TEST(SynthNotes, AProgramChangePlaysThatProgram)
{
    struct Case {
        const char *what;
        int channel, program, note;
    };
    const Case cases[] = {{"violin", 1, 40, 60}, {"violin on channel 3", 3, 40, 67}, {"brush kit", 10, 40, 38}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto plain = openDefaultEngine(), changed = openDefaultEngine();
        ASSERT_TRUE(plain && changed);
        changed->shortMessage((0xC0u + unsigned(c.channel - 1)) | unsigned(c.program) << 8);
        for (SynthEngine *engine : {plain.get(), changed.get()}) engine->shortMessage(noteOn(c.note, c.channel));
        const auto sound = renderStereo(*changed, 0.5);
        EXPECT_GT(peak(sound), 0.05f);
        EXPECT_FALSE(sound == renderStereo(*plain, 0.5)) << "the program change changed nothing";
    }
}

// ---- Finding the soundfont ----

class SoundFontSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() / ("tavix-synth-test-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_dir / "folder.sf2");
        std::ofstream(m_dir / "notes.sf2") << "not a soundfont";
        // The RIFF/sfbk header of a soundfont with nothing behind it: found, but not loadable.
        std::ofstream(m_dir / "broken.sf2", std::ios::binary)
            << std::string("RIFF\x04\x00\x00\x00sfbkLIST", 16) << std::string(64, '\0');
        for (const auto &path : midi::defaultSoundFontCandidates()) {
            if (std::filesystem::is_regular_file(path)) {
                m_real = path;
                break;
            }
        }
        ASSERT_FALSE(m_real.empty()) << "no GM soundfont installed (fluid-soundfont-gm)";
        // The real soundfont's first 64 KiB, its header's size made to match: whole by its
        // header, damaged inside, so FluidSynth's loaders see it (and libinstpatch complains).
        std::string head(65536, '\0');
        std::ifstream(m_real, std::ios::binary).read(head.data(), std::streamsize(head.size()));
        const std::uint32_t size = std::uint32_t(head.size() - 8);
        for (int i = 0; i < 4; ++i) head[std::size_t(4 + i)] = char((size >> (8 * i)) & 0xFF);
        std::ofstream(m_dir / "truncated.sf2", std::ios::binary) << head;
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string path(const char *name) const { return (m_dir / name).string(); }

    std::filesystem::path m_dir;
    std::string m_real;
};

TEST_F(SoundFontSearch, OpensTheFirstLoadableCandidateAndSaysWhyWhenNoneIs)
{
    const std::string missing = path("missing.sf2");
    const std::string notes = path("notes.sf2");
    const std::string folder = path("folder.sf2");
    const std::string broken = path("broken.sf2");
    const std::string truncated = path("truncated.sf2");
    using Kind = midi::SoundFontFault::Kind;
    struct Case {
        std::vector<std::string> candidates;
        std::string opened; // empty: the open fails for `kind`, naming `named`
        Kind kind;
        std::string named;
    };
    const Case cases[] = {
        {{missing}, "", Kind::NoneFound, ""},
        {{missing, notes, folder}, "", Kind::NoneFound, ""},
        {{}, "", Kind::NoneFound, ""},
        {{broken}, "", Kind::Refused, broken},
        {{truncated, broken}, "", Kind::Refused, truncated}, // the first refused is the reason
        {{missing, notes, broken, m_real}, m_real, {}, ""},
        {{m_real, missing}, m_real, {}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.candidates));
        midi::SynthFailure failure;
        testing::internal::CaptureStderr();
        const auto engine = SynthEngine::open(c.candidates, Rate, failure);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        if (c.opened.empty()) {
            EXPECT_FALSE(engine);
            ASSERT_TRUE(failure.soundFont);
            EXPECT_EQ(failure.soundFont->kind, c.kind);
            EXPECT_EQ(failure.soundFont->path, c.named);
            if (c.kind == Kind::NoneFound) {
                EXPECT_EQ(failure.soundFont->lookedIn, c.candidates);
            }
        } else {
            ASSERT_TRUE(engine);
            EXPECT_EQ(engine->soundFont(), c.opened);
        }
    }
}

// ---- The device through ALSA, with no sound server reachable ----

// The server's socket is one that cannot exist, so the device plays through the ALSA device the
// test names, as on a machine with a sound card and no server.
class NoServer : public ::testing::Test {
protected:
    midi::Synthesizer::Options options(const std::string &alsaDevice, std::chrono::milliseconds idle = 2000ms)
    {
        midi::Synthesizer::Options chosen;
        chosen.alsaDevice = alsaDevice;
        chosen.idleTime = idle;
        return chosen;
    }
    ScopedEnv m_server{"PULSE_SERVER", "unix:/nonexistent/tavix-no-sound-server"};
    ScopedEnv m_pipeWire{"PIPEWIRE_REMOTE", "/nonexistent/tavix-no-pipewire"};
};

TEST_F(NoServer, DeviceOpenFailsOnAMissingSoundfontWithItsReason)
{
    // A working device: only the soundfont can make this fail.
    auto chosen = options("null");
    chosen.soundFonts = {"/nonexistent/missing.sf2"};
    midi::SynthFailure failure;
    EXPECT_FALSE(midi::Synthesizer::open(chosen, failure));
    ASSERT_TRUE(failure.soundFont);
    EXPECT_EQ(failure.soundFont->kind, midi::SoundFontFault::Kind::NoneFound);
    EXPECT_EQ(failure.soundFont->lookedIn, chosen.soundFonts);
}

TEST_F(NoServer, TheCardPlaysFromTheFirstNoteOnAndStopsAfterTheIdleTime)
{
    // What the card gets is written to a file (ALSA's file plugin), to be heard afterwards.
    const auto file = std::filesystem::temp_directory_path() / ("tavix-alsa-" + std::to_string(getpid()) + ".raw");
    midi::SynthFailure failure;
    auto device = midi::Synthesizer::open(options("file:'" + file.string() + "',raw", 100ms), failure);
    ASSERT_TRUE(device);
    EXPECT_STREQ(device->outputName(), "ALSA");
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(device->isPlaying()) << "playing before any note";

    device->shortMessage(0x00002480); // a note-off alone plays nothing
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(device->isPlaying());

    device->shortMessage(0x007F2490);
    EXPECT_TRUE(waitUntil([&] { return device->isPlaying(); }, 2s));
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(device->isPlaying()) << "stopped while the note sounds";
    device->shortMessage(0x00002480);
    EXPECT_TRUE(waitUntil([&] { return !device->isPlaying(); }, 5s)) << "still playing long after the release";

    // Struck again, then closed while it sounds.
    device->shortMessage(0x007F2B90);
    EXPECT_TRUE(waitUntil([&] { return device->isPlaying(); }, 2s));
    device.reset();

    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(file);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    EXPECT_GT(peak(samples), 0.25f) << "the card got no note (" << samples.size() << " samples)";
}

TEST_F(NoServer, OpenFailsQuietlyNamingEveryOutputTriedInOrder)
{
    using Output = midi::OutputFault::Output;
    struct Case {
        bool soundServer;
        std::vector<Output> tried;
    };
    // ALSA on a PCM that does not exist (libasound reports it on stderr unless its handler is
    // replaced), after the server, or alone.
    const Case cases[] = {{true, {Output::PipeWire, Output::SoundServer, Output::Card}}, {false, {Output::Card}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.soundServer);
        auto chosen = options("tavix_no_such_pcm");
        chosen.soundServer = c.soundServer;
        midi::SynthFailure failure;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(midi::Synthesizer::open(chosen, failure));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_FALSE(failure.soundFont);
        std::vector<Output> tried;
        for (const auto &fault : failure.outputs) {
            tried.push_back(fault.output);
            EXPECT_EQ(fault.kind, midi::OutputFault::Kind::Refused);
            EXPECT_FALSE(fault.detail.empty()) << "the library's own words are kept";
        }
        EXPECT_EQ(tried, c.tried);
        EXPECT_EQ(failure.outputs.back().device, "tavix_no_such_pcm");
    }
}

// ---- Which output plays ----

// An output that opens at once and plays nothing, named for the server it stands in for.
class StandInOutput final : public midi::SoundOutput {
public:
    explicit StandInOutput(const char *name) : SoundOutput({}), m_name(name) { m_rate = 48000; }
    void start(midi::NoteMixer &) override { }
    const char *name() const override { return m_name; }

private:
    std::int64_t playingFrame() override { return 0; }
    void write(std::int64_t, const float *, int) override { }
    void setCorked(bool) override { }
    void reconnect() override { }
    const char *m_name;
};

// PipeWire's own stream where a PipeWire daemon answers, the sound server's stream next, the card
// last; every output that did not open is named, in the order tried.
TEST(OutputChoice, TheFirstOutputThatAnswersPlays)
{
    using Output = midi::OutputFault::Output;
    struct Case {
        const char *what;
        bool soundServer;
        bool pipeWire, pulse, card; // which answer
        const char *plays; // nullptr: none
        std::vector<Output> failed; // when none plays
    };
    const Case cases[] = {
        {"PipeWire with its PulseAudio service", true, true, true, true, "PipeWire", {}},
        {"PulseAudio", true, false, true, true, "PulseAudio", {}},
        {"a card alone", true, false, false, true, "ALSA", {}},
        {"the card asked for", false, true, true, true, "ALSA", {}},
        {"nothing", true, false, false, false, nullptr, {Output::PipeWire, Output::SoundServer, Output::Card}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        midi::Synthesizer::Options options;
        const auto standIn = [](bool answers, Output output, const char *name) {
            return [=](const midi::SoundOutput::Options &, midi::OutputFault &fault) -> std::unique_ptr<midi::SoundOutput> {
                if (answers) return std::make_unique<StandInOutput>(name);
                fault = {output, midi::OutputFault::Kind::Refused, {}, "Connection refused"};
                return nullptr;
            };
        };
        options.pipeWire = standIn(c.pipeWire, Output::PipeWire, "PipeWire");
        options.soundServerStream = standIn(c.pulse, Output::SoundServer, "PulseAudio");
        options.card = standIn(c.card, Output::Card, "ALSA");
        options.soundServer = c.soundServer;
        midi::SynthFailure failure;
        const auto synthesizer = midi::Synthesizer::open(options, failure);
        ASSERT_EQ(bool(synthesizer), c.plays != nullptr);
        if (synthesizer) {
            EXPECT_STREQ(synthesizer->outputName(), c.plays);
        }
        std::vector<Output> failed;
        for (const auto &fault : failure.outputs) failed.push_back(fault.output);
        EXPECT_EQ(failed, synthesizer ? std::vector<Output>{} : c.failed) << "kept only when nothing opened";
    }
}

} // namespace
