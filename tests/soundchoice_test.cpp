// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's choice of sound at start-up: the command line, the settings file, and what is
// said and done when the choice cannot be played.
#include "app/soundchoice.h"
#include "platform/midi/midiout.h"
#include "tests/support/sequencerstandin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace seqtest;

class SoundChoice : public ::testing::Test {
protected:
    SoundChoice() { std::filesystem::create_directories(m_dir); }
    ~SoundChoice() override
    {
        std::filesystem::remove_all(m_dir);
        midi::setDefaultOutput({});
    }
    // The settings as read from a file holding `text`.
    app::Settings settings(const std::string &text)
    {
        std::ofstream(m_file) << text;
        return file();
    }
    // The settings as read from the file there is now, if any.
    app::Settings file() const
    {
        std::ostringstream unsaid;
        return app::readSettings(m_file.string(), unsaid);
    }
    const std::filesystem::path m_dir =
        std::filesystem::temp_directory_path() / ("tavix-settings-" + std::to_string(::getpid()));
    const std::filesystem::path m_file = m_dir / "tavix.conf";
};

app::Options options(const char *soundFont, const char *midiPort)
{
    app::Options o;
    o.soundFont = soundFont;
    o.midiPort = midiPort;
    return o;
}

TEST_F(SoundChoice, TheCommandLineComesFirstThenTheSetting)
{
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    struct Case {
        const char *name;
        const char *soundFont, *midiPort; // on the command line
        const char *file; // the settings file; nullptr: there is none
        std::string expectSoundFont;
        bool fromSetting;
    };
    const std::string dir = m_dir.string();
    const Case cases[] = {
        {"nothing chosen", "", "", nullptr, "", false},
        {"no soundfont set", "", "", "[window]\nx=1\n", "", false},
        {"an empty setting", "", "", "[sound]\nsoundfont=\n", "", false},
        {"the setting", "", "", "[sound]\nsoundfont=/opt/sf/a.sf2\n", "/opt/sf/a.sf2", true},
        {"a relative setting", "", "", "[sound]\nsoundfont=fonts/../b.sf2\n", dir + "/b.sf2", true},
        {"a setting in the home folder", "", "", "[sound]\nsoundfont=~/sf/c.sf2\n", home + "/sf/c.sf2", true},
        {"a comma in the path", "", "", "[sound]\nsoundfont=/sf/d,e.sf2\n", "/sf/d,e.sf2", true},
        {"--soundfont over the setting", "x.sf2", "", "[sound]\nsoundfont=/opt/sf/a.sf2\n", "x.sf2", false},
        {"--midi-port over the setting", "", "128:0", "[sound]\nsoundfont=/opt/sf/a.sf2\n", "", false},
    };
    for (const auto &c : cases) {
        std::filesystem::remove(m_file);
        const app::Settings read = c.file ? settings(c.file) : file();
        const auto choice = app::outputChoice(options(c.soundFont, c.midiPort), read);
        EXPECT_EQ(choice.soundFont, c.expectSoundFont) << c.name;
        EXPECT_EQ(choice.midiPort, c.midiPort) << c.name;
        EXPECT_EQ(choice.soundFontOrigin, c.fromSetting ? "chosen by the setting soundfont in " + m_file.string() : "")
            << c.name;
    }
}

// A choice that cannot be played ends the program in one line, and is kept with its kind for the
// dialog, which gives each kind its own advice.
TEST_F(SoundChoice, AChoiceThatCannotBePlayedEndsTheProgramWithOneLine)
{
    using Kind = app::SoundFailure::Kind;
    struct Case {
        const char *name;
        app::Options options;
        std::string settingsText;
        int sequencerError; // a negative errno: the sequencer does not open
        Kind kind;
        std::string err;
    };
    const std::string playable = "/usr/share/sounds/sf2/FluidR3_GM.sf2"; // fluid-soundfont-gm
    const Case cases[] = {
        {"a soundfont that is not there", options("/no/such.sf2", ""), "", 0, Kind::SoundFont,
            "tavix: there is no soundfont file /no/such.sf2\n"},
        {"a setting that names no soundfont", options("", ""), "[sound]\nsoundfont=/etc/hostname\n", 0, Kind::SoundFont,
            "tavix: /etc/hostname is not a soundfont (no SF2 or SF3 header); chosen by the setting soundfont in " +
                m_file.string() + "\n"},
        // Not the file named before the NUL, which would play.
        {"a setting with a NUL", options("", ""), "[sound]\nsoundfont=" + playable + "\\0.bak\n", 0,
            Kind::SoundFont,
            "tavix: there is no soundfont file " + playable + "?.bak; chosen by the setting soundfont in " +
                m_file.string() + "\n"},
        {"a port that is not there", options("", "128:9"), "", 0, Kind::MidiPort,
            "tavix: there is no ALSA sequencer port 128:9 (tavix --list-midi-ports lists the ports that take "
            "notes)\n"},
        {"a port and no sequencer", options("", "128:0"), "", -ENOENT, Kind::NoSequencer,
            "tavix: cannot open the ALSA sequencer: No such file or directory\n"},
    };
    for (const auto &c : cases) {
        auto kernel = machine();
        kernel->openError = c.sequencerError;
        std::ostringstream out, err;
        EXPECT_EQ(app::chooseSound(c.options, settings(c.settingsText), out, err, standIn(kernel)), 1) << c.name;
        EXPECT_EQ(err.str(), c.err) << c.name;
        EXPECT_EQ(out.str(), "") << c.name;
        ASSERT_TRUE(app::soundFailure()) << c.name;
        EXPECT_EQ(app::soundFailure()->kind, c.kind) << c.name;
        EXPECT_EQ("tavix: " + app::soundFailure()->why + "\n", c.err) << c.name;
        EXPECT_TRUE(kernel->created.empty()) << c.name << ": no port was opened for a choice that failed";
    }
    std::ostringstream out, err;
    EXPECT_EQ(app::chooseSound(options("", "128:0"), file(), out, err, standIn(machine())), std::nullopt);
    EXPECT_FALSE(app::soundFailure()) << "a choice that plays leaves no failure behind from before";
}

// A path of any length repeated in the reason comes back cut short: a soundfont path of 100 MB
// in the settings made a line of 100 MB (the file is now read only up to 64 KiB, and the command
// line takes one argument of up to 128 KiB).
TEST_F(SoundChoice, AHugePathIsRepeatedCutShort)
{
    const std::string huge = "/" + std::string(60'000, 'x') + ".sf2";
    struct Case {
        const char *name;
        app::Options options;
        std::string settingsText;
        std::string lineEnd;
    };
    const Case cases[] = {
        {"in the setting", options("", ""), "[sound]\nsoundfont=" + huge + "\n",
            "…; chosen by the setting soundfont in " + m_file.string() + "\n"},
        {"on the command line", options(huge.c_str(), ""), "", "…\n"},
    };
    for (const auto &c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(app::chooseSound(c.options, settings(c.settingsText), out, err), 1) << c.name;
        const std::string line = err.str();
        EXPECT_LT(line.size(), 600u) << c.name << ": " << line.substr(0, 600);
        EXPECT_TRUE(line.starts_with("tavix: there is no soundfont file /xxx"))
            << c.name << ": " << line.substr(0, 600);
        EXPECT_TRUE(line.ends_with(c.lineEnd)) << c.name << ": " << line.substr(0, 600);
        EXPECT_EQ(line.find('\n'), line.size() - 1) << c.name;
    }
}

// A settings file that cannot be read is passed over with one line, and the choice is made as
// without it; one the command line makes unneeded (the theme and the sound chosen there) is not
// read at all.
TEST_F(SoundChoice, AnUnreadableSettingsFileIsPassedOver)
{
    std::filesystem::remove(m_file);
    ASSERT_EQ(::mkfifo(m_file.c_str(), 0600), 0);
    ::alarm(20); // a read that blocks ends the test
    std::ostringstream out, err;
    const app::Options nothing = options("", "");
    EXPECT_EQ(app::chooseSound(nothing, app::settingsFor(nothing, m_file.string(), err), out, err), std::nullopt);
    EXPECT_EQ(err.str(), "tavix: ignoring the settings file " + m_file.string() + ": it is a named pipe\n");
    err.str("");
    app::Options both = options("", "128:0");
    both.theme = "modern";
    EXPECT_EQ(app::chooseSound(both, app::settingsFor(both, m_file.string(), err), out, err, standIn(machine())),
        std::nullopt);
    EXPECT_EQ(err.str(), "");
    ::alarm(0);
    EXPECT_FALSE(app::soundFailure());
}

TEST_F(SoundChoice, AChosenPortBecomesTheOutputThatTheGameOpens)
{
    auto kernel = machine();
    std::ostringstream out, err;
    ASSERT_EQ(app::chooseSound(options("", "Midi Through"), file(), out, err, standIn(kernel)), std::nullopt)
        << err.str();
    EXPECT_TRUE(kernel->connections.empty()) << "the port opens with the output, not before";
    HMIDIOUT handle = 0;
    ASSERT_EQ(midiOutOpen(&handle, MIDI_MAPPER), MMSYSERR_NOERROR) << midiOutOpenError();
    EXPECT_EQ(kernel->connections, std::vector<std::string>{"5>14:0"});
    midiOutShortMsg(handle, 0x007F2490);
    EXPECT_EQ(lines(*kernel).back(), "ch1 on36 v127");
    midiOutClose(handle);
    EXPECT_EQ(kernel->closes, kernel->opens);
    EXPECT_EQ(out.str() + err.str(), "");
    EXPECT_FALSE(app::soundFailure());

    // The sequencer gone by the time the board opens its output: the port is the cause.
    kernel->openError = -ENOENT;
    EXPECT_NE(midiOutOpen(&handle, MIDI_MAPPER), MMSYSERR_NOERROR);
    ASSERT_TRUE(app::soundFailure());
    EXPECT_EQ(app::soundFailure()->kind, app::SoundFailure::Kind::MidiPort);
    EXPECT_EQ(app::soundFailure()->why, midiOutOpenError());
}

// The output opened ahead, while the window gets ready, is the one the board's Load takes: opened
// once, on a thread of its own, and reported as an output opened at Load is when it fails.
TEST_F(SoundChoice, TheOutputOpenedAheadIsTheOneTheBoardTakes)
{
    auto kernel = machine();
    std::thread::id openedOn;
    const midi::SequencerOpener noting = [&kernel, &openedOn](midi::PortFault &why) {
        openedOn = std::this_thread::get_id();
        return standIn(kernel)(why);
    };
    std::ostringstream out, err;
    ASSERT_EQ(app::chooseSound(options("", "Midi Through"), file(), out, err, noting), std::nullopt);
    const int checks = kernel->opens; // choosing looked at the port
    HMIDIOUT handle = 0;
    {
        const app::EarlyOutput early;
        ASSERT_EQ(midiOutOpen(&handle, MIDI_MAPPER), MMSYSERR_NOERROR) << midiOutOpenError();
        EXPECT_EQ(kernel->opens, checks + 1);
        EXPECT_NE(openedOn, std::this_thread::get_id());
        midiOutShortMsg(handle, 0x007F2490);
        EXPECT_EQ(lines(*kernel).back(), "ch1 on36 v127");
        midiOutClose(handle);
        // Taken once: the next open opens anew, here.
        ASSERT_EQ(midiOutOpen(&handle, MIDI_MAPPER), MMSYSERR_NOERROR);
        EXPECT_EQ(openedOn, std::this_thread::get_id());
        midiOutClose(handle);
    }
    EXPECT_EQ(kernel->closes, kernel->opens);
    EXPECT_FALSE(app::soundFailure());

    // Never taken (the window did not come up): closed when the program goes on without it.
    {
        const app::EarlyOutput early;
    }
    EXPECT_EQ(kernel->opens, checks + 3);
    EXPECT_EQ(kernel->closes, kernel->opens);

    // Failing ahead, it fails at Load with the reason and report of a failure there.
    kernel->openError = -ENOENT;
    const app::EarlyOutput early;
    EXPECT_NE(midiOutOpen(&handle, MIDI_MAPPER), MMSYSERR_NOERROR);
    ASSERT_TRUE(app::soundFailure());
    EXPECT_EQ(app::soundFailure()->kind, app::SoundFailure::Kind::MidiPort);
    EXPECT_EQ(app::soundFailure()->why, midiOutOpenError());
    EXPECT_NE(midiOutOpenError().find(strerror(ENOENT)), std::string::npos) << midiOutOpenError();
}

TEST_F(SoundChoice, ListingThePortsPrintsTheTableOrWhyThereIsNone)
{
    auto kernel = machine();
    app::Options list;
    list.action = app::Options::Action::ListMidiPorts;
    std::ostringstream out, err;
    EXPECT_EQ(app::chooseSound(list, file(), out, err, standIn(kernel)), 0);
    EXPECT_TRUE(out.str().starts_with("Port   Client name  ")) << out.str();
    EXPECT_NE(out.str().find("\n128:0  FLUID Synth (4711)  Synth input port (4711:0)\n"), std::string::npos);
    EXPECT_EQ(err.str(), "");

    kernel->openError = -ENOENT;
    out.str("");
    EXPECT_EQ(app::chooseSound(list, file(), out, err, standIn(kernel)), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "tavix: cannot open the ALSA sequencer: No such file or directory\n");
}

} // namespace
