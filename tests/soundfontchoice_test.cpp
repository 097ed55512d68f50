// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a soundfont the player names can play the game, told from small files made here.
#include "app/soundchoice.h"
#include "app/settingsfile.h"
#include "platform/midi/midiout.h"
#include "platform/midi/outputchoice.h"
#include "platform/synth/soundfont.h"
#include "platform/synth/synthengine.h"
#include "tests/support/soundfontfile.h"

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

using namespace testsupport;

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

// A soundfont's fault in the program's words.
std::string said(const std::optional<midi::SoundFontFault> &fault)
{
    midi::DeviceFailure failure;
    failure.kind = midi::DeviceFailure::Kind::Synth;
    failure.synth.soundFont = fault;
    return app::describe(failure);
}

// `count` INFO entries of one kind, each holding `text`.
Bytes infoEntries(int count, const Bytes &text)
{
    Bytes out;
    const Bytes entry = chunk("ICMT", text);
    out.reserve(entry.size() * std::size_t(count));
    for (int i = 0; i < count; ++i) out += entry;
    return out;
}

// FluidSynth judges: what it loads with a piano at bank 0, program 0 plays, and everything else
// is refused with its cause and the file named. Hostile files among them are answered at once
// (each load is timed and its memory measured by the benches, not here).
TEST_F(SoundFontChoice, FluidSynthJudgesWhatPlays)
{
    using Kind = midi::SoundFontFault::Kind;
    const Bytes whole = soundFontFile();
    struct Case {
        const char *name;
        Bytes file; // empty: no file at all
        std::optional<Kind> fault; // nothing: it plays
        const char *words = ""; // part of the reason, in the program's words
    };
    const Case cases[] = {
        {"the piano alone", whole, {}},
        {"a whole set, the piano last", soundFontFile(with([](SoundFontSpec &m) {
             m.presets = {{128, 0}, {0, 46}, {0, 0}};
         })),
            {}},
        {"SoundFont 3", soundFontFile(with([](SoundFontSpec &m) { m.version = 3; })), {}},
        {"more INFO entries", soundFontFile(with([](SoundFontSpec &m) {
             m.infoMore = chunk("ICRD", "2026") + chunk("ISFT", Bytes("x:y\0", 4));
         })),
            {}},
        // 800 presets at bank 0, program 0, all starting at the same zone: FluidSynth gives the
        // zones to the last, the others have none.
        {"800 piano presets over the same zones", soundFontFile(with([](SoundFontSpec &m) {
             m.presets.assign(800, {0, 0});
             m.zonesPerPreset = 0;
             m.presets.push_back({0, 0});
         })),
            {}},
        // As many zones as the format's 16-bit indices allow, 81 for each of 800 pianos.
        {"800 piano presets of 81 zones each", soundFontFile(with([](SoundFontSpec &m) {
             m.presets.assign(800, {0, 0});
             m.zonesPerPreset = 81;
         })),
            {}},
        {"no file", {}, Kind::Missing, "there is no soundfont file "},
        {"a wave file", chunk("RIFF", "WAVE" + chunk("data", Bytes(8, '\0'))), Kind::NotSoundFont,
            " is not a soundfont (no SF2 or SF3 header)"},
        {"a text file", "[sound]\nsoundfont=x\n", Kind::NotSoundFont, " is not a soundfont"},
        {"three bytes", "RIF", Kind::NotSoundFont, " is not a soundfont"},
        {"cut short", whole.substr(0, whole.size() - 10), Kind::Refused, "cannot load "},
        {"no INFO list", soundFontFile(with([](SoundFontSpec &m) { m.info = false; })), Kind::Refused},
        {"SoundFont 1", soundFontFile(with([](SoundFontSpec &m) { m.version = 1; })), Kind::Refused},
        {"no samples", soundFontFile(with([](SoundFontSpec &m) { m.samples = false; })), Kind::Refused},
        {"no preset list", soundFontFile(with([](SoundFontSpec &m) { m.presetList = false; })), Kind::Refused},
        {"an odd-sized INFO entry", soundFontFile(with([](SoundFontSpec &m) { m.infoMore = chunk("ICMT", "abc"); })),
            Kind::Refused},
        {"a table left out", soundFontFile(with([](SoundFontSpec &m) { m.leaveOut = "pbag"; })), Kind::Refused},
        {"a table cut short", soundFontFile(with([](SoundFontSpec &m) { m.cutShort = "shdr"; })), Kind::Refused},
        {"zones that start past the last", soundFontFile(with([](SoundFontSpec &m) { m.firstBag = 5; })),
            Kind::Refused},
        {"a list that runs past the file", chunk("RIFF", "sfbk" + Bytes("LIST") + le(4000, 4) + "INFO"),
            Kind::Refused},
        {"no piano", soundFontFile(with([](SoundFontSpec &m) {
             m.presets = {{0, 46}, {128, 0}, {1, 0}};
         })),
            Kind::NoPiano, " is not a General MIDI soundfont (it has no Acoustic Grand Piano, bank 0 program 0)"},
        {"no preset at all", soundFontFile(with([](SoundFontSpec &m) { m.presets = {}; })), Kind::NoPiano},
        // FluidSynth refuses an empty entry at its first read; the file is refused before that.
        {"320,000 empty INFO entries", soundFontFile(with([](SoundFontSpec &m) {
             m.infoMore = infoEntries(320000, "");
         })),
            Kind::Crowded, " is damaged (its INFO list is longer than any soundfont's)"},
        // FluidSynth would read these for half a minute, its time growing with their square.
        {"250,000 short INFO entries", soundFontFile(with([](SoundFontSpec &m) {
             m.infoMore = infoEntries(250000, "ab");
         })),
            Kind::Crowded},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.file.empty() ? (m_dir / "absent.sf2").string() : write("tried.sf2", c.file);
        testing::internal::CaptureStderr();
        const auto fault = midi::checkSoundFont(path);
        midi::SynthFailure failure;
        const bool opened = bool(midi::SynthEngine::open({path}, 44100, failure));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "FluidSynth and GLib are kept quiet";
        EXPECT_EQ(opened, !c.fault) << "the check and the synthesizer agree";
        if (!c.fault) {
            EXPECT_FALSE(fault) << said(fault);
            continue;
        }
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->kind, *c.fault);
        EXPECT_EQ(fault->path, path);
        const std::string words = said(fault);
        EXPECT_NE(words.find(c.words), std::string::npos) << words;
        EXPECT_NE(words.find(path), std::string::npos) << words << ": the reason names the file";
        EXPECT_EQ(words.find('\n'), std::string::npos) << words;
    }
    EXPECT_EQ(midi::checkSoundFont(m_dir.string())->kind, Kind::Folder);
    if (std::filesystem::exists("/usr/share/sounds/sf2/FluidR3_GM.sf2")) {
        EXPECT_FALSE(midi::checkSoundFont("/usr/share/sounds/sf2/FluidR3_GM.sf2"));
    }
}

// A chosen soundfont that cannot play is refused before anything opens, with where it was chosen.
TEST_F(SoundFontChoice, AChosenFileThatCannotPlayIsRefusedAtOnce)
{
    const std::string gone = (m_dir / "gone.sf2").string();
    const std::string settings = write("tavix.conf", "[sound]\nsoundfont=gone.sf2\n");
    std::ostringstream out, err;
    EXPECT_EQ(app::chooseSound({}, app::readSettings(settings, err), out, err), 1);
    EXPECT_EQ(err.str(), "tavix: there is no soundfont file " + gone + "; chosen by the setting soundfont in " +
            settings + "\n");
    ASSERT_TRUE(app::soundFailure());
    EXPECT_EQ(app::soundFailure()->kind, app::SoundFailure::Kind::SoundFont);
}

// An output that does not open when the board loads says why by the cause the synthesizer
// reports: a chosen soundfont that stopped loading since it was checked (replaced meanwhile) is
// named, with where it was chosen, even where no sound server runs either; with one that loads,
// the output is the cause.
TEST_F(SoundFontChoice, AnOutputThatDoesNotOpenNamesItsCause)
{
    using Kind = app::SoundFailure::Kind;
    // No sound server and no sound card: ALSA's default device is a card that cannot exist.
    ::setenv("PULSE_SERVER", "unix:/nonexistent/tavix-no-sound-server", 1);
    ::setenv("PIPEWIRE_REMOTE", "/nonexistent/tavix-no-pipewire", 1);
    const std::string alsaConfig = write("asound.conf", "pcm.!default { type hw card 99 }\n");
    ::setenv("ALSA_CONFIG_PATH", alsaConfig.c_str(), 1);
    const std::string replaced = write("replaced.sf2", soundFontFile());
    const std::string whole = write("whole.sf2", soundFontFile());
    const std::string settings = write("tavix.conf", "[sound]\nsoundfont=replaced.sf2\n");
    const Bytes broken = soundFontFile(with([](SoundFontSpec &m) { m.firstBag = 5; }));
    struct Case {
        const char *name;
        const char *soundFont; // on the command line
        Kind kind;
        std::string reasonStart, reasonEnd;
    };
    const Case cases[] = {
        {"replaced, from the setting", "", Kind::SoundFont,
            "no usable General MIDI soundfont: cannot load " + replaced, "; chosen by the setting soundfont in " + settings},
        {"replaced, from the command line", replaced.c_str(), Kind::SoundFont,
            "no usable General MIDI soundfont: cannot load " + replaced, ")"},
        {"a soundfont that loads", whole.c_str(), Kind::NoOutput,
            "PipeWire did not answer: ", ""},
    };
    for (const auto &c : cases) {
        std::ofstream(replaced, std::ios::binary) << soundFontFile();
        app::Options options;
        options.soundFont = c.soundFont;
        std::ostringstream out, err;
        ASSERT_EQ(app::chooseSound(options, app::readSettings(settings, err), out, err), std::nullopt)
            << c.name << ": " << err.str();
        std::ofstream(replaced, std::ios::binary) << broken;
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
    ::unsetenv("PIPEWIRE_REMOTE");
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
