// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a soundfont the player names can play the game, told from small files made here.
#include "app/soundoutput.h"
#include "platform/midi/midiout.h"
#include "platform/midi/outputchoice.h"
#include "platform/synth/soundfont.h"
#include "platform/synth/synthengine.h"

#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::string;

// `value` in `size` little-endian bytes; past four bytes, zeros.
Bytes le(std::uint32_t value, int size)
{
    Bytes out;
    for (int i = 0; i < size; ++i) out += char(i < 4 ? (value >> (8 * i)) & 0xFF : 0);
    return out;
}

Bytes chunk(const char *id, const Bytes &data)
{
    return std::string(id, 4) + le(std::uint32_t(data.size()), 4) + data + (data.size() % 2 ? Bytes(1, '\0') : "");
}

Bytes list(const char *type, const Bytes &chunks) { return chunk("LIST", std::string(type, 4) + chunks); }

Bytes name(const char *text)
{
    Bytes out(text);
    out.resize(20, '\0');
    return out;
}

// How a made soundfont differs from a whole one: one preset, a piano, whose one zone plays a
// short sample.
struct Make {
    std::vector<std::pair<int, int>> presets{{0, 0}}; // bank, program
    int version = 2;
    bool info = true, samples = true, presetList = true;
    const char *leaveOut = ""; // a table of the preset list
    const char *cutShort = ""; // a table one byte short of whole records
    int firstBag = 0; // the first preset's zone index (past the last one: broken)
    Bytes before; // chunks before the preset list's tables
    Bytes infoMore; // further INFO entries
};

// A whole soundfont changed by `change`.
template<typename Change>
Make with(Change change)
{
    Make m;
    change(m);
    return m;
}

Bytes soundFont(const Make &m)
{
    Bytes phdr;
    for (std::size_t i = 0; i < m.presets.size(); ++i) {
        const auto [bank, program] = m.presets[i];
        phdr += name("preset") + le(program, 2) + le(bank, 2) + le(i == 0 ? m.firstBag : 0, 2) + le(0, 12);
    }
    phdr += name("EOP") + le(0, 2) + le(0, 2) + le(1, 2) + le(0, 12);
    const std::pair<const char *, Bytes> tables[] = {
        {"phdr", phdr},
        {"pbag", le(0, 4) + le(1, 2) + le(0, 2)},
        {"pmod", Bytes(10, '\0')},
        {"pgen", le(41, 2) + le(0, 2) + le(0, 4)}, // the instrument
        {"inst", name("piano") + le(0, 2) + name("EOI") + le(1, 2)},
        {"ibag", le(0, 4) + le(1, 2) + le(0, 2)},
        {"imod", Bytes(10, '\0')},
        {"igen", le(53, 2) + le(0, 2) + le(0, 4)}, // the sample
        {"shdr",
            name("sine") + le(0, 4) + le(100, 4) + le(10, 4) + le(90, 4) + le(44100, 4) + le(60, 1) + le(0, 1) +
                le(0, 2) + le(1, 2) + name("EOS") + Bytes(26, '\0')},
    };
    Bytes pdta = m.before;
    for (const auto &[id, data] : tables) {
        if (std::string_view(id) == m.leaveOut) continue;
        pdta += chunk(id, std::string_view(id) == m.cutShort ? data.substr(0, data.size() - 1) : data);
    }
    Bytes body = "sfbk";
    if (m.info)
        body +=
            list("INFO", chunk("ifil", le(m.version, 2) + le(1, 2)) + chunk("INAM", Bytes("Test\0\0", 6)) + m.infoMore);
    if (m.samples) body += list("sdta", chunk("smpl", Bytes(2 * (100 + 46), '\0')));
    if (m.presetList) body += list("pdta", pdta);
    return chunk("RIFF", body);
}

class SoundFontChoice : public ::testing::Test {
protected:
    std::string write(const std::string &name, const Bytes &bytes)
    {
        const auto path = m_dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    std::filesystem::path m_dir = [] {
        auto dir = std::filesystem::temp_directory_path() / ("tavix-sf-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }();
    ~SoundFontChoice() override { std::filesystem::remove_all(m_dir); }
};

TEST_F(SoundFontChoice, AWholeFileThatHoldsAPianoAtBankZeroProgramZeroIsPlayable)
{
    struct Case {
        const char *name;
        Make make;
    };
    const Case cases[] = {
        {"the piano alone", {}},
        {"a whole set, the piano last", with([](Make &m) {
             m.presets = {{128, 0}, {0, 46}, {0, 0}};
         })},
        {"SoundFont 3", with([](Make &m) { m.version = 3; })},
        {"more INFO entries",
            with([](Make &m) { m.infoMore = chunk("ICRD", "2026") + chunk("ISFT", Bytes("x:y\0", 4)); })},
    };
    for (const auto &c : cases) {
        const std::string path = write("ok.sf2", soundFont(c.make));
        EXPECT_EQ(midi::soundFontProblem(path), "") << c.name;
        std::string whyNot;
        EXPECT_TRUE(midi::SynthEngine::open({path}, 44100, whyNot))
            << c.name << ": what passes, FluidSynth loads: " << whyNot;
    }
    if (std::filesystem::exists("/usr/share/sounds/sf2/FluidR3_GM.sf2")) {
        EXPECT_EQ(midi::soundFontProblem("/usr/share/sounds/sf2/FluidR3_GM.sf2"), "");
    }
}

TEST_F(SoundFontChoice, AnythingElseIsRefusedWithTheReason)
{
    const Bytes whole = soundFont({});
    struct Case {
        const char *name;
        Bytes file; // empty: no file at all
        const char *problem;
    };
    const Case cases[] = {
        {"no file", {}, "there is no soundfont file "},
        {"a wave file", chunk("RIFF", "WAVE" + chunk("data", Bytes(8, '\0'))),
            " is not a soundfont (no SF2 or SF3 header)"},
        {"a text file", "[sound]\nsoundfont=x\n", " is not a soundfont (no SF2 or SF3 header)"},
        {"three bytes", "RIF", " is not a soundfont (no SF2 or SF3 header)"},
        {"cut short", whole.substr(0, whole.size() - 10), " is damaged (its size does not match its header)"},
        {"no version", soundFont(with([](Make &m) { m.info = false; })),
            " is damaged (it does not start with its INFO list)"},
        {"SoundFont 1", soundFont(with([](Make &m) { m.version = 1; })),
            " is a SoundFont 1 file; only versions 2 and 3 play"},
        {"no samples", soundFont(with([](Make &m) { m.samples = false; })),
            " is damaged (no sample list follows its INFO list)"},
        {"no preset list", soundFont(with([](Make &m) { m.presetList = false; })),
            " is damaged (no preset list follows its samples)"},
        {"an odd-sized INFO entry", soundFont(with([](Make &m) { m.infoMore = chunk("ICMT", "abc"); })),
            " is damaged (its INFO entry ICMT has an odd size)"},
        {"another chunk among the tables", soundFont(with([](Make &m) { m.before = chunk("xxxx", "ab"); })),
            " is damaged (its table phdr is missing, out of order or cut)"},
        {"a table left out", soundFont(with([](Make &m) { m.leaveOut = "pbag"; })),
            " is damaged (its table pbag is missing, out of order or cut)"},
        {"a table cut short", soundFont(with([](Make &m) { m.cutShort = "shdr"; })),
            " is damaged (its table shdr is missing, out of order or cut)"},
        {"a list that runs past the file", chunk("RIFF", "sfbk" + Bytes("LIST") + le(4000, 4) + "INFO"), " is damaged"},
        {"no piano", soundFont(with([](Make &m) {
             m.presets = {{0, 46}, {128, 0}, {1, 0}};
         })),
            " is not a General MIDI soundfont (it has no Acoustic Grand Piano, bank 0 program 0)"},
        {"no preset at all", soundFont(with([](Make &m) { m.presets = {}; })), " is not a General MIDI soundfont"},
    };
    for (const auto &c : cases) {
        const std::string path = c.file.empty() ? (m_dir / "absent.sf2").string() : write("bad.sf2", c.file);
        const std::string problem = midi::soundFontProblem(path);
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
        EXPECT_NE(problem.find(path), std::string::npos) << c.name << ": the reason names the file";
    }
    EXPECT_NE(midi::soundFontProblem(m_dir.string()).find("is a folder"), std::string::npos);
}

// The synthesizer plays the file chosen and no other: one that passes the check but that
// FluidSynth cannot load fails the output's opening by name, instead of giving way to the
// system's soundfont; and one that fails the check is refused before anything opens, with
// where it was chosen.
TEST_F(SoundFontChoice, TheOutputPlaysTheChosenFileOrNothing)
{
    midi::OutputChoice choice;
    // Whole in its parts, but its one preset's zones start past the last zone.
    choice.soundFont = write("broken.sf2", soundFont(with([](Make &m) { m.firstBag = 5; })));
    ASSERT_EQ(midi::soundFontProblem(choice.soundFont), "");
    std::string whyNot;
    const auto output = midi::chooseOutput(choice, whyNot);
    ASSERT_TRUE(output) << whyNot;
    EXPECT_FALSE(output(whyNot));
    EXPECT_NE(whyNot.find("cannot load " + choice.soundFont), std::string::npos) << whyNot;

    choice.soundFont = (m_dir / "gone.sf2").string();
    choice.soundFontOrigin = "chosen by the setting soundfont in /home/p/.config/tavix/tavix.conf";
    whyNot.clear();
    EXPECT_FALSE(midi::chooseOutput(choice, whyNot));
    EXPECT_EQ(whyNot, "there is no soundfont file " + choice.soundFont + "; " + choice.soundFontOrigin);
}

// An output that does not open when the board loads says why by its cause. A soundfont that
// passes the check but that FluidSynth refuses is named, with where it was chosen, even where no
// sound server runs either (it was taken for a missing sound server); with one that loads, the
// output is the cause.
TEST_F(SoundFontChoice, AnOutputThatDoesNotOpenNamesItsCause)
{
    using Kind = app::SoundFailure::Kind;
    // No sound server and no sound card: ALSA's default device is a card that cannot exist.
    ::setenv("PULSE_SERVER", "unix:/nonexistent/tavix-no-sound-server", 1);
    const std::string alsaConfig = write("asound.conf", "pcm.!default { type hw card 99 }\n");
    ::setenv("ALSA_CONFIG_PATH", alsaConfig.c_str(), 1);
    const std::string broken = write("broken.sf2", soundFont(with([](Make &m) { m.firstBag = 5; })));
    const std::string whole = write("whole.sf2", soundFont({}));
    const std::string settings = write("tavix.conf", "[sound]\nsoundfont=broken.sf2\n");
    struct Case {
        const char *name;
        const char *soundFont; // on the command line
        Kind kind;
        std::string reasonStart, reasonEnd;
    };
    const Case cases[] = {
        {"refused, from the setting", "", Kind::SoundFont, "no usable General MIDI soundfont: cannot load " + broken,
            "; chosen by the setting soundfont in " + settings},
        {"refused, from the command line", broken.c_str(), Kind::SoundFont,
            "no usable General MIDI soundfont: cannot load " + broken, ")"},
        {"a soundfont that loads", whole.c_str(), Kind::NoOutput, "the sound server (PulseAudio or PipeWire)", ""},
    };
    for (const auto &c : cases) {
        app::Options options;
        options.soundFont = c.soundFont;
        std::ostringstream out, err;
        ASSERT_EQ(app::chooseSound(options, app::readSettings(settings, err), out, err), std::nullopt)
            << c.name << ": " << err.str();
        HMIDIOUT handle = 0;
        EXPECT_NE(midiOutOpen(&handle, MIDI_MAPPER), MMSYSERR_NOERROR) << c.name;
        ASSERT_TRUE(app::soundFailure()) << c.name;
        EXPECT_EQ(app::soundFailure()->kind, c.kind) << c.name << ": " << midiOutOpenError();
        EXPECT_TRUE(midiOutOpenError().starts_with(c.reasonStart)) << c.name << ": " << midiOutOpenError();
        EXPECT_TRUE(midiOutOpenError().ends_with(c.reasonEnd)) << c.name << ": " << midiOutOpenError();
        EXPECT_EQ(app::soundFailure()->why, midiOutOpenError()) << c.name;
    }
    midi::setDefaultOutput({});
    ::unsetenv("PULSE_SERVER");
    ::unsetenv("ALSA_CONFIG_PATH");
}

// Sets the environment variables for the test's lifetime (nullptr unsets one), and sets them back.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::initializer_list<std::pair<const char *, const char *>> values)
    {
        for (const auto &[name, value] : values) {
            const char *was = std::getenv(name);
            m_saved.emplace_back(name, was ? std::optional<std::string>(was) : std::nullopt);
            value ? ::setenv(name, value, 1) : ::unsetenv(name);
        }
    }
    ~ScopedEnvironment()
    {
        for (const auto &[name, value] : m_saved) value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

// The files tried, in their order, in each of the data folders; FluidSynth's own default (an
// absolute path of its build) comes after the first two.
const char *const SoundFontFiles[] = {"sounds/sf2/default-GM.sf2", "sounds/sf2/FluidR3_GM.sf2",
    "soundfonts/default.sf2", "soundfonts/FluidR3_GM.sf2", "sounds/sf3/default-GM.sf3", "sounds/sf2/TimGM6mb.sf2"};

// FluidSynth's own default soundfont, as the library was built; empty when it names none.
std::string fluidSynthDefault()
{
    fluid_settings_t *settings = new_fluid_settings();
    char *path = nullptr;
    std::string result;
    if (settings && fluid_settings_dupstr(settings, "synth.default-soundfont", &path) == FLUID_OK && path)
        result = path;
    fluid_free(path);
    delete_fluid_settings(settings);
    return result;
}

TEST(SoundFontSearch, LooksInTheDataFoldersOfTheEnvironment)
{
    struct Case {
        const char *name;
        const char *dataHome, *home, *dataDirs;
        std::vector<std::string> folders; // most important first
    };
    const Case cases[] = {
        {"nothing set: the home's and the system's defaults", nullptr, "/home/p", nullptr,
            {"/home/p/.local/share", "/usr/local/share", "/usr/share"}},
        {"empty is not set", "", "/home/p", "", {"/home/p/.local/share", "/usr/local/share", "/usr/share"}},
        {"a sandbox's folders, in their order", "/home/p/.var/app/org.tavix.Tavix/data", "/home/p",
            "/app/share:/usr/share:/run/host/share",
            {"/home/p/.var/app/org.tavix.Tavix/data", "/app/share", "/usr/share", "/run/host/share"}},
        {"relative and empty entries are passed over", "share", "/home/p", "rel/share::/opt/share/:",
            {"/home/p/.local/share", "/opt/share"}},
        {"no home", nullptr, nullptr, "/usr/share", {"/usr/share"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedEnvironment environment{{"XDG_DATA_HOME", c.dataHome}, {"HOME", c.home}, {"XDG_DATA_DIRS", c.dataDirs}};
        // Each file in every folder before the next file, FluidSynth's default after the second
        // file; each path once, where it comes first.
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < std::size(SoundFontFiles); ++i) {
            if (i == 2) expected.push_back(fluidSynthDefault());
            for (const std::string &folder : c.folders) expected.push_back(std::filesystem::path(folder) / SoundFontFiles[i]);
        }
        std::vector<std::string> once;
        for (const std::string &path : expected) {
            if (!path.empty() && std::find(once.begin(), once.end(), path) == once.end()) once.push_back(path);
        }
        EXPECT_EQ(midi::defaultSoundFontCandidates(), once);
    }
}

// The manual page and the README name the soundfont files the program tries, in its order (the
// manual page once named only the second).
TEST(SoundFontSearch, TheDocumentsNameTheFilesTriedInOrder)
{
    const std::vector<std::string> files(std::begin(SoundFontFiles), std::end(SoundFontFiles));
    for (const char *document : {"/data/tavix.6.in", "/README.md"}) {
        std::ifstream file(std::string(TAVIX_SOURCE_DIR) + document);
        ASSERT_TRUE(file) << document;
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::vector<std::string> named;
        // A file's path below a data folder: not the tail of an absolute path.
        const std::regex path(R"((?:^|[^/\w])((?:sounds/sf[23]|soundfonts)/[\w.\\-]+?\.sf[23]))");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), path); it != std::sregex_iterator(); ++it) {
            std::string name = std::regex_replace((*it)[1].str(), std::regex(R"(\\-)"), "-");
            if (std::find(named.begin(), named.end(), name) == named.end()) named.push_back(name);
        }
        EXPECT_EQ(named, files) << document;
    }
}

} // namespace
