// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real MIDI output without a sound device: the synthesizer rendered offline (pitch, level,
// note-off, silence, soundfont search), and the sound stream on SDL's dummy driver (idle close,
// reopen, no rendering after close, failing opens).

#include "platform/midi/audiostream.h"
#include "platform/midi/soundfont.h"
#include "platform/midi/synthdevice.h"
#include "platform/midi/synthengine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

constexpr int rate = SynthEngine::sampleRate;
// One step of 16-bit output: anything quieter is silence to every listener.
constexpr float inaudible = 1.0f / 32768;

std::uint32_t noteOn(int note, int channel = 1)
{
    return 127u << 16 | unsigned(note) << 8 | (0x90u + unsigned(channel - 1));
}

std::uint32_t noteOff(int note, int channel = 1) { return unsigned(note) << 8 | (0x80u + unsigned(channel - 1)); }

// Interleaved stereo, rendered in the stream's buffer size as the audio callback does.
std::vector<float> renderStereo(SynthEngine &engine, double seconds)
{
    const int frames = int(seconds * rate);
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
double fundamental(const std::vector<float> &x, double lowestHz, double highestHz)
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

std::vector<float> slice(const std::vector<float> &x, double fromSeconds, double toSeconds)
{
    return {x.begin() + std::ptrdiff_t(fromSeconds * rate), x.begin() + std::ptrdiff_t(toSeconds * rate)};
}

std::unique_ptr<SynthEngine> openDefaultEngine()
{
    std::string whyNot;
    auto engine = SynthEngine::open(midi::defaultSoundFontCandidates(), whyNot);
    // The project's setup installs fluid-soundfont-gm; without it this must fail, not skip.
    EXPECT_TRUE(engine) << whyNot;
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
};

void PrintTo(const PadNote &pad, std::ostream *out) { *out << "note " << pad.note << " (" << pad.hz << " Hz)"; }

class SynthPitch : public ::testing::TestWithParam<PadNote> { };

TEST_P(SynthPitch, SoundsAtItsPitchAudiblyAndUnclipped)
{
    auto engine = openDefaultEngine();
    ASSERT_TRUE(engine);
    engine->shortMessage(noteOn(GetParam().note));
    const auto sound = renderStereo(*engine, 0.5);

    const double hz = fundamental(slice(mono(sound), 0.1, 0.5), 30, 400);
    EXPECT_NEAR(hz / GetParam().hz, 1.0, 0.02) << "heard " << hz << " Hz";
    // Clearly audible at normal volume (louder than -12 dBFS), and below full scale.
    EXPECT_GT(peak(sound), 0.25f);
    EXPECT_LT(peak(sound), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(GameNotes, SynthPitch,
    ::testing::Values(
        PadNote{26, 36.71}, PadNote{36, 65.41}, PadNote{40, 82.41}, PadNote{43, 98.00}, PadNote{48, 130.81}),
    [](const auto &row) { return "note" + std::to_string(row.param.note); });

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

    // Once C2's release and reverb have died away, what sounds is C3 alone, sample for sample.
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
    EXPECT_LT(peak(renderStereo(*both, 0.3)), inaudible);
}

TEST(SynthNotes, SilenceEndsEveryVoiceAtOnce)
{
    auto engine = openDefaultEngine();
    ASSERT_TRUE(engine);
    for (int note : {26, 36, 40, 43, 48}) engine->shortMessage(noteOn(note));
    engine->shortMessage(noteOn(60, 2));
    renderStereo(*engine, 0.3);
    ASSERT_GT(engine->activeVoiceCount(), 0);

    engine->silence();
    renderStereo(*engine, 256.0 / rate);
    EXPECT_EQ(engine->activeVoiceCount(), 0);
    renderStereo(*engine, 2.0); // the reverb's tail
    EXPECT_LT(peak(renderStereo(*engine, 0.3)), inaudible);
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
    struct Case {
        std::vector<std::string> candidates;
        std::string opened; // empty: the open fails with `reason`
        std::string reason;
    };
    const Case cases[] = {
        {{missing}, "", "no General MIDI soundfont found (looked in " + missing + ")"},
        {{missing, notes, folder}, "",
            "no General MIDI soundfont found (looked in " + missing + ", " + notes + ", " + folder + ")"},
        {{}, "", "no General MIDI soundfont found (looked in )"},
        {{broken}, "", "no usable General MIDI soundfont: cannot load " + broken},
        {{truncated}, "", "no usable General MIDI soundfont: cannot load " + truncated},
        {{missing, notes, broken, m_real}, m_real, ""},
        {{m_real, missing}, m_real, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.candidates));
        std::string whyNot;
        testing::internal::CaptureStderr();
        const auto engine = SynthEngine::open(c.candidates, whyNot);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        if (c.opened.empty()) {
            EXPECT_FALSE(engine);
            EXPECT_EQ(whyNot.substr(0, c.reason.size()), c.reason) << whyNot;
            EXPECT_EQ(whyNot.find('\n'), std::string::npos);
        } else {
            ASSERT_TRUE(engine) << whyNot;
            EXPECT_EQ(engine->soundFont(), c.opened);
        }
    }
}

TEST_F(SoundFontSearch, DeviceOpenFailsOnAMissingSoundfontWithItsReason)
{
    // A working (dummy) audio driver: only the soundfont can make this fail.
    ASSERT_TRUE(midi::waitForAudioRelease(5s));
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    std::string whyNot;
    midi::SynthDeviceOptions options;
    options.soundFonts = {path("missing.sf2")};
    EXPECT_FALSE(midi::openSynthDeviceWith(options, whyNot));
    EXPECT_EQ(whyNot, "no General MIDI soundfont found (looked in " + path("missing.sf2") + ")");
}

// ---- The sound stream on SDL's dummy driver ----

class DummyAudio : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(midi::waitForAudioRelease(5s)); }
    void TearDown() override { EXPECT_TRUE(midi::waitForAudioRelease(5s)); }
    ScopedEnv m_driver{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(DummyAudio, StreamClosesAfterSilenceAndReopensOnWake)
{
    std::atomic<int> calls{0};
    std::atomic<bool> loud{true};
    std::string whyNot;
    auto stream = midi::AudioStream::open(
        [&](float *out, int frames) {
            ++calls;
            std::fill_n(out, 2 * frames, loud ? 0.25f : 0.0f);
        },
        150ms, whyNot);
    ASSERT_TRUE(stream) << whyNot;
    EXPECT_TRUE(stream->isDeviceOpen());
    ASSERT_TRUE(waitUntil([&] { return calls > 0; }, 2s));

    // Sound keeps the device open well past the idle time.
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(stream->isDeviceOpen());

    // Silence closes it, and a closed stream renders nothing.
    loud = false;
    ASSERT_TRUE(waitUntil([&] { return !stream->isDeviceOpen(); }, 3s));
    std::this_thread::sleep_for(100ms);
    const int closedCalls = calls;
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(calls, closedCalls);

    // A wake opens it again and rendering resumes.
    loud = true;
    stream->wake();
    EXPECT_TRUE(waitUntil([&] { return stream->isDeviceOpen() && calls > closedCalls; }, 2s));
}

TEST_F(DummyAudio, NothingIsRenderedOnceTheStreamIsDestroyed)
{
    std::atomic<int> calls{0};
    std::string whyNot;
    auto stream = midi::AudioStream::open(
        [&](float *out, int frames) {
            ++calls;
            std::fill_n(out, 2 * frames, 0.25f);
        },
        10s, whyNot);
    ASSERT_TRUE(stream) << whyNot;
    ASSERT_TRUE(waitUntil([&] { return calls > 2; }, 2s));
    stream.reset(); // the device is still running while it closes in the background
    const int atClose = calls;
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(calls, atClose);
}

TEST_F(DummyAudio, DeviceReopensItsStreamOnNoteOnAndClosesWhileNotesSound)
{
    midi::SynthDeviceOptions options;
    options.idleTime = 100ms;
    std::string whyNot;
    auto device = midi::openSynthDeviceWith(options, whyNot);
    ASSERT_TRUE(device) << whyNot;
    ASSERT_TRUE(waitUntil([&] { return !device->streamIsOpen(); }, 3s));

    device->shortMessage(0x00002480); // a note-off alone plays nothing: the stream stays closed
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(device->streamIsOpen());

    device->shortMessage(0x007F2490);
    EXPECT_TRUE(waitUntil([&] { return device->streamIsOpen(); }, 2s));
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(device->streamIsOpen()) << "closed while the note sounds";
    // Closing while the note sounds and the audio thread renders it.
    device.reset();
}

TEST_F(DummyAudio, OpeningLeavesTheProgramsSignalHandlingAlone)
{
    // SDL's audio brings up its event subsystem, which would catch SIGINT and SIGTERM for itself
    // and so keep the game from ending on them.
    std::string whyNot;
    auto device = midi::openSynthDevice(whyNot);
    ASSERT_TRUE(device) << whyNot;
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction action { };
        sigaction(signal, nullptr, &action);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
    }
}

TEST_F(DummyAudio, OpenFailsQuietlyWithAReasonWhenNoAudioDriverWorks)
{
    struct Case {
        const char *driver;
        const char *alsaDevice;
    };
    // An unknown driver, and ALSA on a PCM that does not exist (libasound reports it on stderr
    // unless its handler is replaced).
    for (const Case c : {Case{"tavix-no-such-driver", nullptr}, Case{"alsa", "tavix_no_such_pcm"}}) {
        SCOPED_TRACE(c.driver);
        ScopedEnv driver("SDL_AUDIODRIVER", c.driver);
        ScopedEnv alsaDevice("AUDIODEV", c.alsaDevice);
        ScopedEnv server("PULSE_SERVER", "unix:/nonexistent/tavix-no-sound-server");
        std::string whyNot;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(midi::openSynthDevice(whyNot));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        // Every output tried is named, with its own reason.
        const std::string card = "the sound card (through SDL audio) did not open: ";
        EXPECT_EQ(whyNot.rfind("the sound server (PulseAudio or PipeWire) did not answer: ", 0), 0u) << whyNot;
        ASSERT_NE(whyNot.find("; " + card), std::string::npos) << whyNot;
        EXPECT_GT(whyNot.size(), whyNot.find(card) + card.size()) << whyNot;
        EXPECT_EQ(whyNot.find('\n'), std::string::npos);
    }
}

} // namespace
