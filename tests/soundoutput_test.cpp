// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's choice of sound at start-up: the command line, the settings file, and what is
// said and done when the choice cannot be played.
#include "app/soundoutput.h"
#include "platform/midi/midiout.h"
#include "tests/support/sequencerstandin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using namespace seqtest;

class SoundChoice : public ::testing::Test {
protected:
    // The members below are initialised before this body runs, so m_dir is already set. A
    // directory that exists already is no error.
    SoundChoice() { std::filesystem::create_directories(m_dir); }
    ~SoundChoice() override
    {
        std::filesystem::remove_all(m_dir);
        midi::setDefaultOutput({});
    }
    // A settings file holding `text`.
    std::string settings(const std::string &text)
    {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the path is returned. Opening it truncates, so a second call replaces the first text.
        std::ofstream(m_file) << text;
        return m_file.string();
    }
    // The process id keeps test processes that run at the same time apart. m_dir must stay
    // declared before m_file, which is built from it.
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
    // getenv gives null when HOME is unset, and a std::string must not be made from null.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    struct Case {
        const char *name;
        const char *soundFont, *midiPort; // on the command line
        const char *file; // the settings file; nullptr: there is none
        std::string expectSoundFont;
        // Whether soundFontOrigin must name the settings file; it stays empty when the command
        // line decided or nothing did.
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
        // Without this, a case with no file would read the text left by the case before it.
        std::filesystem::remove(m_file);
        const std::string file = c.file ? settings(c.file) : m_file.string();
        const auto choice = app::outputChoice(options(c.soundFont, c.midiPort), file);
        EXPECT_EQ(choice.soundFont, c.expectSoundFont) << c.name;
        // The expected port is the command line's in every case, also where the settings file
        // supplies the soundfont.
        EXPECT_EQ(choice.midiPort, c.midiPort) << c.name;
        EXPECT_EQ(choice.soundFontOrigin, c.fromSetting ? "chosen by the setting soundfont in " + file : "") << c.name;
    }
}

TEST_F(SoundChoice, AChoiceThatCannotBePlayedEndsTheProgramWithOneLine)
{
    // One kernel serves all the cases, so the check after the loop covers every one of them.
    auto kernel = machine();
    struct Case {
        const char *name;
        app::Options options;
        const char *settingsText;
        std::string err;
    };
    // Only the case decided by the settings file expects the message to add where the choice came
    // from. It needs /etc/hostname to exist, or the message would be that of the first case.
    const Case cases[] = {
        {"a soundfont that is not there", options("/no/such.sf2", ""), "",
            "tavix: there is no soundfont file /no/such.sf2\n"},
        {"a setting that names no soundfont", options("", ""), "[sound]\nsoundfont=/etc/hostname\n",
            "tavix: /etc/hostname is not a soundfont (no SF2 or SF3 header); chosen by the setting soundfont in " +
                m_file.string() + "\n"},
        {"a port that is not there", options("", "128:9"), "",
            "tavix: there is no ALSA sequencer port 128:9 (tavix --list-midi-ports lists the ports that take "
            "notes)\n"},
    };
    for (const auto &c : cases) {
        std::ostringstream out, err;
        // The result is an optional exit status: 1 ends the program with a failure, 0 ends it
        // after a listing, and nullopt lets it go on to the game.
        EXPECT_EQ(app::chooseSound(c.options, settings(c.settingsText), out, err, standIn(kernel)), 1) << c.name;
        EXPECT_EQ(err.str(), c.err) << c.name;
        EXPECT_EQ(out.str(), "") << c.name;
    }
    EXPECT_TRUE(kernel->created.empty()) << "no port was opened for a choice that failed";
}

TEST_F(SoundChoice, AChosenPortBecomesTheOutputThatTheGameOpens)
{
    auto kernel = machine();
    std::ostringstream out, err;
    // The port is given by its client name here, where the failing case above used numbers. An
    // ASSERT, because the rest needs the output that this call installs.
    ASSERT_EQ(app::chooseSound(options("", "Midi Through"), m_file.string(), out, err, standIn(kernel)), std::nullopt)
        << err.str();
    EXPECT_TRUE(kernel->connections.empty()) << "the port opens with the output, not before";
    HMIDIOUT handle = 0;
    ASSERT_EQ(midiOutOpen(&handle, MIDI_MAPPER), MMSYSERR_NOERROR) << midiOutOpenError();
    EXPECT_EQ(kernel->connections, std::vector<std::string>{"5>14:0"});
    // Read from the low byte up: 0x90 is note on for channel 1, 0x24 is key 36 and 0x7F is
    // velocity 127.
    midiOutShortMsg(handle, 0x007F2490);
    EXPECT_EQ(lines(*kernel).back(), "ch1 on36 v127");
    midiOutClose(handle);
    // Compares the two counts without fixing a number, so every client that was opened, for
    // whatever purpose, must be gone by now.
    EXPECT_EQ(kernel->closes, kernel->opens);
    EXPECT_EQ(out.str() + err.str(), "");
}

TEST_F(SoundChoice, ListingThePortsPrintsTheTableOrWhyThereIsNone)
{
    auto kernel = machine();
    app::Options list;
    list.action = app::Options::Action::ListMidiPorts;
    std::ostringstream out, err;
    EXPECT_EQ(app::chooseSound(list, m_file.string(), out, err, standIn(kernel)), 0);
    EXPECT_TRUE(out.str().starts_with("Port   Client name  ")) << out.str();
    // The line breaks at both ends pin the text to one whole row of the table.
    EXPECT_NE(out.str().find("\n128:0  FLUID Synth (4711)  Synth input port (4711:0)\n"), std::string::npos);
    EXPECT_EQ(err.str(), "");

    kernel->openError = -ENOENT;
    // Drops the table of the first run, so that the check below sees only what the second one
    // prints.
    out.str("");
    EXPECT_EQ(app::chooseSound(list, m_file.string(), out, err, standIn(kernel)), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "tavix: cannot open the ALSA sequencer: No such file or directory\n");
}

} // namespace
