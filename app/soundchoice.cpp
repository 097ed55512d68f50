// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/soundchoice.h"

#include "app/echo.h"
#include "app/translation.h"
#include "platform/midi/midiout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <ostream>
#include <system_error>

namespace app {
namespace {

// The longest reason said in one line.
constexpr std::size_t lineLimit = 1000;

// Cleared at the start of each chooseSound, then set in two places: by that call's refusal, or by
// the opener from withReasons when the output fails to open. It has no lock; EarlyOutput's thread
// runs the bare opener, so it never writes here.
std::optional<SoundFailure> g_failure;

QString q(const std::string &text) { return QString::fromStdString(text); }

QString soundFontWords(const midi::SoundFontFault &fault)
{
    using Kind = midi::SoundFontFault::Kind;
    const QString path = q(fault.path);
    switch (fault.kind) {
    // This case alone names a list instead of fault.path: the candidates "/a.sf2" and "/b.sf2"
    // read "(looked in /a.sf2, /b.sf2)".
    case Kind::NoneFound: {
        QStringList looked;
        for (const auto &candidate : fault.lookedIn) looked << q(candidate);
        return translate("SoundChoice", "no General MIDI soundfont found (looked in %1)")
            .arg(looked.join(QStringLiteral(", ")));
    }
    case Kind::Missing: return translate("SoundChoice", "there is no soundfont file %1").arg(path);
    case Kind::Folder: return translate("SoundChoice", "%1 is a folder, not a soundfont").arg(path);
    case Kind::Unreadable: return translate("SoundChoice", "cannot read the soundfont %1").arg(path);
    case Kind::NotSoundFont: return translate("SoundChoice", "%1 is not a soundfont (no SF2 or SF3 header)").arg(path);
    case Kind::Crowded:
        return translate("SoundChoice", "the soundfont %1 is damaged (its INFO list is longer than any soundfont's)")
            .arg(path);
    case Kind::Refused:
        // Both places are filled by one arg call, in a single pass, so a path that itself holds
        // "%2" is not mistaken for the place of the detail.
        return fault.detail.empty()
            ? translate("SoundChoice", "no usable General MIDI soundfont: cannot load %1 (FluidSynth refused it)")
                  .arg(path)
            : translate("SoundChoice", "no usable General MIDI soundfont: cannot load %1 (%2)")
                  .arg(path, q(fault.detail));
    case Kind::NoPiano:
        return translate(
            "SoundChoice", "%1 is not a General MIDI soundfont (it has no Acoustic Grand Piano, bank 0 program 0)")
            .arg(path);
    }
    // Reached only by a value that has no case above. Without a default label the compiler can
    // warn when an enumerator is added and not worded.
    return {};
}

QString outputWords(const midi::OutputFault &fault)
{
    using Output = midi::OutputFault::Output;
    // Without a client there is no detail to quote, so each output has a wording of its own for
    // that case and fault.detail is left out.
    const bool noClient = fault.kind == midi::OutputFault::Kind::NoClient;
    switch (fault.output) {
    case Output::PipeWire:
        return noClient ? translate("SoundChoice", "PipeWire did not answer: cannot set up the PipeWire client")
                        : translate("SoundChoice", "PipeWire did not answer: %1").arg(q(fault.detail));
    case Output::SoundServer:
        return noClient
            ? translate("SoundChoice",
                  "the sound server (PulseAudio or PipeWire) did not answer: cannot set up the PulseAudio client")
            : translate("SoundChoice", "the sound server (PulseAudio or PipeWire) did not answer: %1")
                  .arg(q(fault.detail));
    case Output::Card:
        return noClient
            ? translate("SoundChoice", "the sound card (ALSA) did not open: cannot set up the ALSA output")
            : translate("SoundChoice", "the sound card (ALSA) did not open: cannot open the ALSA device %1: %2")
                  .arg(q(fault.device), q(fault.detail));
    }
    return {};
}

// The cases that fail to settle on a client quote fault.name; those about a port, or a client's
// lack of one, quote fault.address. Keep to the field its case uses when changing a text.
QString portWords(const midi::PortFault &fault)
{
    using Kind = midi::PortFault::Kind;
    switch (fault.kind) {
    case Kind::NoSequencer:
        return translate("SoundChoice", "this machine has no ALSA sequencer (/dev/snd/seq: %1)").arg(q(fault.detail));
    case Kind::SequencerRefused:
        return translate("SoundChoice", "cannot open the ALSA sequencer: %1").arg(q(fault.detail));
    case Kind::NoClientNumbered:
        return translate("SoundChoice",
            "there is no ALSA sequencer client %1 (tavix --list-midi-ports lists the ports that take notes)")
            .arg(q(fault.name));
    case Kind::NoClientNamed:
        return translate("SoundChoice",
            "there is no ALSA sequencer client named '%1' (tavix --list-midi-ports lists the ports that take "
            "notes)")
            .arg(q(fault.name));
    case Kind::AmbiguousClient: {
        QStringList clients;
        // The clients 20 "Foo" and 24 "Bar" become "20 (Foo), 24 (Bar)". The number goes in first
        // because digits cannot hold a place marker; a name with "%1" in it is put in last and not
        // searched again.
        for (const auto &[number, name] : fault.clients) clients << QStringLiteral("%1 (%2)").arg(number).arg(q(name));
        return translate("SoundChoice", "'%1' could be any of the ALSA sequencer clients %2")
            .arg(q(fault.name), clients.join(QStringLiteral(", ")));
    }
    case Kind::NoPort:
        return translate("SoundChoice",
            "there is no ALSA sequencer port %1 (tavix --list-midi-ports lists the ports that take notes)")
            .arg(q(fault.address));
    case Kind::NoNotePort:
        return translate("SoundChoice",
            "the ALSA sequencer client %1 has no port that takes notes (tavix --list-midi-ports lists the "
            "ports that take notes)")
            .arg(q(fault.address));
    case Kind::TakesNoNotes:
        return translate("SoundChoice",
            "the ALSA sequencer port %1 (%2: %3) takes no notes (tavix --list-midi-ports lists the ports that "
            "take notes)")
            .arg(q(fault.address), q(fault.clientName), q(fault.portName));
    case Kind::CannotCreatePort:
        return translate("SoundChoice", "cannot create an ALSA sequencer port: %1").arg(q(fault.detail));
    case Kind::CannotConnect:
        return translate("SoundChoice", "cannot connect to the ALSA sequencer port %1 (%2): %3")
            .arg(q(fault.address), q(fault.clientName), q(fault.detail));
    }
    return {};
}

} // namespace

// Gives the reason at full length; sentence() does the shortening. For a synthesizer failure the
// first cause that applies wins: the soundfont, then the synthesizer itself, then the outputs
// tried. Where no cause was recorded, a general text stands in, so the line does not end up empty.
std::string describe(const midi::DeviceFailure &failure)
{
    using Kind = midi::DeviceFailure::Kind;
    switch (failure.kind) {
    case Kind::NotConfigured: return translate("SoundChoice", "no MIDI output is configured").toStdString();
    case Kind::NotOpen: return translate("SoundChoice", "no MIDI output is open").toStdString();
    case Kind::Other:
        // The detail is passed on as it came, not translated.
        return failure.detail.empty() ? translate("SoundChoice", "the MIDI output did not open").toStdString()
                                      : failure.detail;
    case Kind::Port: return portWords(failure.port).toStdString();
    // Leaves the switch for the synthesizer's causes below.
    case Kind::Synth: break;
    }
    const midi::SynthFailure &synth = failure.synth;
    if (synth.soundFont) return soundFontWords(*synth.soundFont).toStdString();
    if (synth.noSynthesizer)
        return (synth.detail.empty()
                ? translate("SoundChoice", "cannot create the synthesizer")
                : translate("SoundChoice", "cannot create the synthesizer: %1").arg(q(synth.detail)))
            .toStdString();
    // Every output tried, in the order tried, each with why it did not open.
    QStringList outputs;
    for (const auto &output : synth.outputs) outputs << outputWords(output);
    if (outputs.isEmpty()) return translate("SoundChoice", "the MIDI output did not open").toStdString();
    return outputs.join(QStringLiteral("; ")).toStdString();
}

namespace {

// The reason in one line: the layer's failure in words, where a chosen soundfont was chosen,
// and the paths and values it repeats cut short.
std::string sentence(const midi::DeviceFailure &failure, const midi::OutputChoice &choice, const std::string &settings)
{
    std::string why = describe(failure);
    // Only outputChoice sets the origin, and only for a soundfont taken from the settings. One
    // named on the command line, or found on the system, gets no such addition. Only whether the
    // origin is empty counts here; its text is not used.
    if (failure.kind == midi::DeviceFailure::Kind::Synth && failure.synth.soundFont && !choice.soundFontOrigin.empty())
        why = translate("SoundChoice", "%1; chosen by the setting soundfont in %2")
                  .arg(QString::fromStdString(why), QString::fromStdString(echo(settings)))
                  .toStdString();
    // The repeated values are cut first and the whole line after that, so that one long path does
    // not use up lineLimit and push out the reason itself.
    return echo(withEchoes(why, {choice.soundFont, choice.midiPort, settings}), lineLimit);
}

// Sorts failures met when the output is opened. It never gives NoSequencer: that kind comes only
// from the check in chooseSoundWith. A synthesizer failure without a soundfont fault counts as
// NoOutput.
SoundFailure::Kind kindOf(const midi::DeviceFailure &failure)
{
    using Kind = SoundFailure::Kind;
    switch (failure.kind) {
    case midi::DeviceFailure::Kind::Port: return Kind::MidiPort;
    case midi::DeviceFailure::Kind::Synth: return failure.synth.soundFont ? Kind::SoundFont : Kind::NoOutput;
    default: return Kind::NoOutput;
    }
}

// What chooseSound settled on; the opener is empty until a choice that plays.
struct Chosen {
    midi::DeviceOpener opener;
    midi::OutputChoice choice;
    std::string settings;
};
// The openers and the wording set by makeDefault read this when a failure happens, not when they
// are made, so it must be filled in before makeDefault is called.
Chosen g_chosen;

// The chosen output, opened when the board loads; when it does not open, why is kept in terms of
// what the player can change, by the cause the layer reports.
midi::DeviceOpener withReasons(midi::DeviceOpener opener)
{
    // The cause stays in `failure` for the caller as well as being kept in g_failure. A successful
    // open leaves g_failure as it was.
    return [opener = std::move(opener)](midi::DeviceFailure &failure) -> std::unique_ptr<midi::Device> {
        auto device = opener(failure);
        if (device) return device;
        g_failure = SoundFailure{
            kindOf(failure), sentence(failure, g_chosen.choice, g_chosen.settings), g_chosen.choice, g_chosen.settings};
        return nullptr;
    };
}

// Makes `opener` the default output, with the reasons of the choice settled on.
void makeDefault(midi::DeviceOpener opener)
{
    // The same sentence() words the failure here and in withReasons, so both reports give the same
    // reason.
    midi::setFailureWording(
        [](const midi::DeviceFailure &failure) { return sentence(failure, g_chosen.choice, g_chosen.settings); });
    // Pass the bare opener, as g_chosen keeps it: one that already went through withReasons would
    // be wrapped twice and record each failure twice.
    midi::setDefaultOutput(withReasons(std::move(opener)));
}

} // namespace

midi::OutputChoice outputChoice(const Options &options, const Settings &settings)
{
    midi::OutputChoice choice;
    choice.midiPort = options.midiPort;
    choice.soundFont = options.soundFont;
    // Either option on the command line sets aside both settings: a soundfont named there wins
    // over a MIDI port in the settings file.
    if (!choice.midiPort.empty() || !choice.soundFont.empty()) return choice;
    if (!settings.midiPort.empty()) {
        choice.midiPort = settings.midiPort;
        return choice;
    }
    // With nothing chosen anywhere, the choice goes back with all its fields empty.
    if (settings.soundFont.empty()) return choice;

    QString soundFont = QString::fromStdString(settings.soundFont);
    // Only "~/" is expanded: "~/a.sf2" loses two characters and becomes "a.sf2" in the home
    // folder. Anything else goes through the settings file's folder, where filePath returns an
    // absolute path unchanged.
    if (soundFont.startsWith(QLatin1String("~/")))
        soundFont = QDir::home().filePath(soundFont.mid(2));
    else
        soundFont = QFileInfo(QString::fromStdString(settings.file)).dir().filePath(soundFont);
    // Works on the text alone, without looking at the disk: "/home/u/conf/../a.sf2" becomes
    // "/home/u/a.sf2".
    choice.soundFont = QDir::cleanPath(soundFont).toStdString();
    choice.soundFontOrigin = "chosen by the setting soundfont in " + echo(settings.file);
    return choice;
}

namespace {

// chooseSound with the system's sequencer, or the one `openSequencer` opens when not null.
std::optional<int> chooseSoundWith(const Options &options, const Settings &settings, std::ostream &out,
    std::ostream &err, const midi::SequencerOpener *openSequencer)
{
    // Both are cleared first, so that nothing from an earlier call shows up in this one's result.
    g_failure.reset();
    g_chosen = {};
    midi::DeviceFailure failure;
    if (options.action == Options::Action::ListMidiPorts) {
        std::string table;
        // listNotePorts fills in only the port part, and describe() goes by the kind, so the kind
        // is set beforehand.
        failure.kind = midi::DeviceFailure::Kind::Port;
        if (!(openSequencer ? midi::listNotePorts(table, failure.port, *openSequencer)
                            : midi::listNotePorts(table, failure.port))) {
            err << "tavix: " << sentence(failure, {}, {}) << "\n";
            return 1;
        }
        out << table << std::flush;
        return 0;
    }
    const midi::OutputChoice choice = outputChoice(options, settings);
    auto output =
        openSequencer ? midi::chooseOutput(choice, failure, *openSequencer) : midi::chooseOutput(choice, failure);
    if (!output) {
        using Kind = SoundFailure::Kind;
        using PortKind = midi::PortFault::Kind;
        const bool noSequencer = failure.kind == midi::DeviceFailure::Kind::Port &&
            (failure.port.kind == PortKind::NoSequencer || failure.port.kind == PortKind::SequencerRefused);
        // Without a chosen port every refusal counts as SoundFont. With one, a missing or refused
        // sequencer gives NoSequencer, and any other failure, such as a port that is not there,
        // gives MidiPort.
        const Kind kind = choice.midiPort.empty() ? Kind::SoundFont : noSequencer ? Kind::NoSequencer : Kind::MidiPort;
        // The choice is handed over directly because g_chosen is still empty at this point.
        g_failure = SoundFailure{kind, sentence(failure, choice, settings.file), choice, settings.file};
        err << "tavix: " << g_failure->why << "\n";
        return 1;
    }
    // Filled in before makeDefault, which takes a copy of the opener; the one kept here is what
    // EarlyOutput starts from.
    g_chosen = {std::move(output), choice, settings.file};
    makeDefault(g_chosen.opener);
    return std::nullopt;
}

} // namespace

std::optional<int> chooseSound(const Options &options, const Settings &settings, std::ostream &out, std::ostream &err)
{
    return chooseSoundWith(options, settings, out, err, nullptr);
}

std::optional<int> chooseSound(const Options &options, const Settings &settings, std::ostream &out, std::ostream &err,
    const midi::SequencerOpener &openSequencer)
{
    return chooseSoundWith(options, settings, out, err, &openSequencer);
}

EarlyOutput::EarlyOutput()
{
    // No output has been settled on, so there is nothing to open early. m_opening stays null, and
    // the destructor then does nothing.
    if (!g_chosen.opener) return;
    // The thread only opens: why a failure happened is made out, and said, at midiOutOpen, on
    // the board's thread, as before.
    try {
        // The opener is copied into the thread's function, so the thread does not read g_chosen.
        // The future is held by a shared_ptr because it cannot be copied, while the opener made
        // below must be, and because that opener and this object both use it.
        m_opening = std::make_shared<std::future<Opened>>(std::async(std::launch::async, [opener = g_chosen.opener] {
            Opened opened;
            opened.device = opener(opened.failure);
            return opened;
        }));
    } catch (const std::system_error &) {
        return; // no thread to be had: midiOutOpen opens the output itself
    }
    makeDefault([opening = m_opening, opener = g_chosen.opener](midi::DeviceFailure &failure) {
        // The first call finds the future valid and takes its result, waiting if needed; get()
        // leaves it invalid, so the next call opens the output anew.
        if (!opening->valid()) return opener(failure);
        Opened opened = opening->get();
        // Hands over the thread's cause, so that withReasons, which wraps this opener, words and
        // records it on the calling thread.
        failure = std::move(opened.failure);
        return std::move(opened.device);
    });
}

EarlyOutput::~EarlyOutput()
{
    if (!m_opening) return;
    // get() waits for the thread, and dropping its result destroys the device. The future is not
    // guarded, so this must not run while another thread is in midiOutOpen.
    if (m_opening->valid()) m_opening->get(); // never taken: closed here
    // Puts back the opener that knows nothing of the future, for any midiOutOpen after this object
    // is gone.
    makeDefault(g_chosen.opener);
}

// Refers to the global itself, so what it shows changes with the next chooseSound or failed open;
// copy it to keep it.
const std::optional<SoundFailure> &soundFailure() { return g_failure; }

} // namespace app
