// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/midi/outputchoice.h"

#include "platform/midi/sequencer.h"
#include "platform/synth/synthesizer.h"

namespace midi {
namespace {

// Turns the player's choice of port or soundfont into an opener that makes the output later, and
// lists the ports there are to choose from. A chosen port or soundfont is checked at once, while
// the returned opener does the real opening and reports its own failure each time it is called.
// The kind is set here before the attempt, so `failure` means something only when the returned
// device is null.
std::unique_ptr<Device> openSynthDeviceWith(const Synthesizer::Options &options, DeviceFailure &failure)
{
    failure.kind = DeviceFailure::Kind::Synth;
    return Synthesizer::open(options, failure.synth);
}

} // namespace

std::unique_ptr<Device> openSynthDevice(DeviceFailure &failure) { return openSynthDeviceWith({}, failure); }

DeviceOpener chooseOutput(const OutputChoice &choice, DeviceFailure &failure)
{
    return chooseOutput(choice, failure, openAlsaSequencer);
}

DeviceOpener chooseOutput(const OutputChoice &choice, DeviceFailure &failure, const SequencerOpener &openSequencer)
{
    // A port wins over a soundfont: with both set, the soundfont is not even checked.
    if (!choice.midiPort.empty()) {
        failure.kind = DeviceFailure::Kind::Port;
        auto sequencer = openSequencer(failure.port);
        if (!sequencer) return {};
        const auto ports = sequencer->ports();
        const SequencerPort *port = findPort(ports, choice.midiPort, failure.port);
        if (!port) return {};
        // By number from now on: the port checked is the port opened.
        return sequencerOutput(addressOf(*port), openSequencer);
    }
    if (!choice.soundFont.empty()) {
        if (auto fault = checkSoundFont(choice.soundFont)) {
            failure.kind = DeviceFailure::Kind::Synth;
            failure.synth.soundFont = std::move(fault);
            return {};
        }
        // The path is copied into the lambda because the opener can outlive `choice` and may be
        // called more than once.
        return [soundFont = choice.soundFont](DeviceFailure &why) -> std::unique_ptr<Device> {
            Synthesizer::Options options;
            options.soundFonts = {soundFont};
            return openSynthDeviceWith(options, why);
        };
    }
    // With nothing chosen there is no check here, so a missing default soundfont shows up only
    // when the output opens.
    return openSynthDevice;
}

std::string defaultSoundFont()
{
    for (const std::string &candidate : defaultSoundFontCandidates())
        if (isSoundFontFile(candidate)) return candidate;
    return {};
}

bool notePorts(std::vector<NotePort> &ports, PortFault &fault)
{
    auto sequencer = openAlsaSequencer(fault);
    if (!sequencer) return false;
    // Entries are added after those `ports` already holds; without a sequencer it is left as it
    // was.
    for (const SequencerPort &port : writablePorts(*sequencer))
        ports.push_back({addressOf(port), port.clientName, port.portName});
    return true;
}

bool listNotePorts(std::string &table, PortFault &fault) { return listNotePorts(table, fault, openAlsaSequencer); }

bool listNotePorts(std::string &table, PortFault &fault, const SequencerOpener &openSequencer)
{
    auto sequencer = openSequencer(fault);
    if (!sequencer) return false;
    // Overwrites the caller's text, where notePorts appends to its list.
    table = portTable(writablePorts(*sequencer));
    return true;
}

} // namespace midi
