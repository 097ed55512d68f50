// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/soundoutput.h"

#include "app/echo.h"
#include "platform/midi/midiout.h"
#include "platform/synth/soundfont.h"
#include "platform/synth/soundoutput.h"
#include "platform/synth/synthengine.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <ostream>
#include <system_error>

namespace app {
namespace {

// The longest reason said in one line.
constexpr std::size_t lineLimit = 1000;

std::optional<SoundFailure> g_failure;

SoundFailure failure(
    SoundFailure::Kind kind, const std::string &why, const midi::OutputChoice &choice, const std::string &settings)
{
    const std::string line = withEchoes(why, {choice.soundFont, choice.midiPort, settings});
    return {kind, echo(line, lineLimit), choice, settings};
}

// The chosen output, opened when the board loads; when it does not open, why is said in terms
// of what the player can change. When loading the soundfont alone fails too, the soundfont is
// the cause, whatever became of the audio.
midi::DeviceOpener withReasons(midi::DeviceOpener opener, midi::OutputChoice choice, std::string settings)
{
    return [opener = std::move(opener), choice = std::move(choice), settings = std::move(settings)](
               std::string &whyNot) -> std::unique_ptr<midi::Device> {
        auto device = opener(whyNot);
        if (device) return device;
        SoundFailure::Kind kind = SoundFailure::Kind::NoOutput;
        if (!choice.midiPort.empty()) {
            kind = SoundFailure::Kind::MidiPort;
        } else {
            const auto candidates =
                choice.soundFont.empty() ? midi::defaultSoundFontCandidates() : std::vector{choice.soundFont};
            std::string soundFontWhyNot;
            // Any rate: only rendering depends on it.
            if (!midi::SynthEngine::open(candidates, midi::SoundOutput::DefaultRate, soundFontWhyNot)) {
                kind = SoundFailure::Kind::SoundFont;
                whyNot = soundFontWhyNot;
                if (!choice.soundFontOrigin.empty()) whyNot += "; " + choice.soundFontOrigin;
            }
        }
        g_failure = failure(kind, whyNot, choice, settings);
        whyNot = g_failure->why;
        return nullptr;
    };
}

// What chooseSound settled on; the opener is empty until a choice that plays.
struct Chosen {
    midi::DeviceOpener opener;
    midi::OutputChoice choice;
    std::string settings;
};
Chosen g_chosen;

// Makes `opener` the default output, with the reasons of the choice settled on.
void makeDefault(midi::DeviceOpener opener)
{
    midi::setDefaultOutput(withReasons(std::move(opener), g_chosen.choice, g_chosen.settings));
}

} // namespace

std::string settingsFile()
{
    // $XDG_CONFIG_HOME, or ~/.config when it is not set.
    return (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tavix/tavix.conf")
        .toStdString();
}

midi::OutputChoice outputChoice(const Options &options, const Settings &settings)
{
    midi::OutputChoice choice;
    choice.midiPort = options.midiPort;
    choice.soundFont = options.soundFont;
    if (!choice.midiPort.empty() || !choice.soundFont.empty()) return choice;
    if (!settings.midiPort.empty()) {
        choice.midiPort = settings.midiPort;
        return choice;
    }
    if (settings.soundFont.empty()) return choice;

    QString soundFont = QString::fromStdString(settings.soundFont);
    if (soundFont.startsWith(QLatin1String("~/")))
        soundFont = QDir::home().filePath(soundFont.mid(2));
    else
        soundFont = QFileInfo(QString::fromStdString(settings.file)).dir().filePath(soundFont);
    choice.soundFont = QDir::cleanPath(soundFont).toStdString();
    choice.soundFontOrigin = "chosen by the setting soundfont in " + echo(settings.file);
    return choice;
}

std::optional<int> chooseSound(const Options &options, const Settings &settings, std::ostream &out, std::ostream &err,
    const midi::SequencerOpener &openSequencer)
{
    g_failure.reset();
    g_chosen = {};
    std::string whyNot;
    if (options.action == Options::Action::ListMidiPorts) {
        std::string table;
        if (!midi::listNotePorts(table, whyNot, openSequencer)) {
            err << "tavix: " << echo(whyNot, lineLimit) << "\n";
            return 1;
        }
        out << table << std::flush;
        return 0;
    }
    const midi::OutputChoice choice = outputChoice(options, settings);
    // Whether the sequencer opened, to tell a missing sequencer from a missing port.
    const auto sequencerOpened = std::make_shared<bool>(false);
    const midi::SequencerOpener noting = [openSequencer, sequencerOpened](std::string &why) {
        auto sequencer = openSequencer(why);
        *sequencerOpened = sequencer != nullptr;
        return sequencer;
    };
    auto output = midi::chooseOutput(choice, whyNot, noting);
    if (!output) {
        using Kind = SoundFailure::Kind;
        const Kind kind = choice.midiPort.empty() ? Kind::SoundFont
            : *sequencerOpened                    ? Kind::MidiPort
                                                  : Kind::NoSequencer;
        g_failure = failure(kind, whyNot, choice, settings.file);
        err << "tavix: " << g_failure->why << "\n";
        return 1;
    }
    g_chosen = {std::move(output), choice, settings.file};
    makeDefault(g_chosen.opener);
    return std::nullopt;
}

EarlyOutput::EarlyOutput()
{
    if (!g_chosen.opener) return;
    // The thread only opens: why a failure happened is made out, and said, at midiOutOpen, on
    // the board's thread, as before.
    try {
        m_opening = std::make_shared<std::future<Opened>>(std::async(std::launch::async, [opener = g_chosen.opener] {
            Opened opened;
            opened.device = opener(opened.whyNot);
            return opened;
        }));
    } catch (const std::system_error &) {
        return; // no thread to be had: midiOutOpen opens the output itself
    }
    makeDefault([opening = m_opening, opener = g_chosen.opener](std::string &whyNot) {
        if (!opening->valid()) return opener(whyNot);
        Opened opened = opening->get();
        whyNot = std::move(opened.whyNot);
        return std::move(opened.device);
    });
}

EarlyOutput::~EarlyOutput()
{
    if (!m_opening) return;
    if (m_opening->valid()) m_opening->get(); // never taken: closed here
    makeDefault(g_chosen.opener);
}

const std::optional<SoundFailure> &soundFailure() { return g_failure; }

} // namespace app
