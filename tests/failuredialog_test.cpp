// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that says why the program could not start: the title and the advice each cause gets.
#include "app/failuredialog.h"
#include "app/soundchoice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The dialog names the cause and says what to do about that cause: a soundfont's advice points
// where it was chosen, a port's to the ports; only a missing output sends the player to the
// sound server (a refused soundfont did, before).
TEST(FailureDialog, EachCauseGetsItsOwnAdvice)
{
    using Kind = app::SoundFailure::Kind;
    const std::string settings = "/home/p/.config/tavix/tavix.conf";
    midi::OutputChoice chosen, fromSetting, none, port;
    chosen.soundFont = fromSetting.soundFont = "/sf/x.sf2";
    fromSetting.soundFontOrigin = "chosen by the setting soundfont in " + settings;
    port.midiPort = "128:0";
    struct Case {
        const char *name;
        app::SoundFailure failure;
        const char *title;
        const char *advice; // in the details, after the reason
        const char *notSaid;
    };
    const Case cases[] = {
        {"a soundfont from the command line", {Kind::SoundFont, "the soundfont /sf/x.sf2 is damaged", chosen, settings},
            "Tavix: soundfont", "without --soundfont", "sound server"},
        {"a soundfont from the setting", {Kind::SoundFont, "cannot load /sf/x.sf2", fromSetting, settings},
            "Tavix: soundfont", "Change the soundfont setting in /home/p/.config/tavix/tavix.conf", "sound server"},
        {"no soundfont of the system's", {Kind::SoundFont, "no General MIDI soundfont found", none, settings},
            "Tavix: soundfont", "fluid-soundfont-gm", "sound server"},
        {"a port", {Kind::MidiPort, "there is no ALSA sequencer port 128:0", port, settings}, "Tavix: MIDI port",
            "tavix --list-midi-ports", "sound server"},
        {"no sequencer", {Kind::NoSequencer, "cannot open the ALSA sequencer", port, settings},
            "Tavix: no MIDI sequencer", "modprobe snd-seq", "sound server"},
        {"no output", {Kind::NoOutput, "the sound server did not answer", none, settings}, "Tavix: no sound",
            "sound server (PipeWire or PulseAudio)", "soundfont"},
        {"a reason that ends in a full stop", {Kind::NoOutput, "the server said: refused.", none, settings},
            "Tavix: no sound", "sound server (PipeWire or PulseAudio)", "soundfont"},
    };
    for (const auto &c : cases) {
        const app::FailureText text = app::failureText(c.failure);
        EXPECT_EQ(text.title.toStdString(), c.title) << c.name;
        const std::string details = text.details.toStdString();
        std::string reason = c.failure.why.substr(1);
        if (reason.ends_with('.')) reason.pop_back();
        EXPECT_EQ(details.find(reason + ".\n\n"), 1u) << c.name << ": the reason, as one sentence: " << details;
        EXPECT_NE(details.find(c.advice), std::string::npos) << c.name << ": " << details;
        EXPECT_EQ(details.substr(details.find("\n\n")).find(c.notSaid), std::string::npos) << c.name << ": " << details;
    }
}

// A theme the program does not have is a start-up failure like the sound's: the dialog gives the
// reason as a sentence and names the themes there are and the settings file.
TEST(FailureDialog, NamesTheMissingThemeAndTheThemesThereAre)
{
    const app::FailureText text =
        app::themeFailureText("there is no theme 'plaid' (tavix --list-themes lists them)", "/c/t.conf");
    EXPECT_EQ(text.title.toStdString(), "Tavix: theme");
    const std::string details = text.details.toStdString();
    EXPECT_EQ(details.find("There is no theme 'plaid' (tavix --list-themes lists them).\n\n"), 0u) << details;
    for (const char *name : {"classic", "modern", "high-contrast"})
        EXPECT_NE(details.find(name), std::string::npos) << name << ": " << details;
    EXPECT_NE(details.find("/c/t.conf"), std::string::npos) << details;
}

} // namespace
