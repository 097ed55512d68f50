// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/midi/outputchoice.h"

#include "platform/synth/synthesizer.h"

namespace midi {
namespace {

// The built-in synthesizer, as the output the messages go to.
class SynthDevice final : public Device {
public:
    // Takes over the synthesizer, which lives exactly as long as this device.
    explicit SynthDevice(std::unique_ptr<Synthesizer> synthesizer) : m_synthesizer(std::move(synthesizer)) { }
    void shortMessage(std::uint32_t message) override { m_synthesizer->shortMessage(message); }

private:
    std::unique_ptr<Synthesizer> m_synthesizer;
};

std::unique_ptr<Device> openSynthDeviceWith(const Synthesizer::Options &options, std::string &whyNot)
{
    auto synthesizer = Synthesizer::open(options, whyNot);
    return synthesizer ? std::make_unique<SynthDevice>(std::move(synthesizer)) : nullptr;
}

} // namespace

std::unique_ptr<Device> openSynthDevice(std::string &whyNot) { return openSynthDeviceWith({}, whyNot); }

// A MIDI port wins over a soundfont when both are given. With neither, the synthesizer's defaults
// are used and nothing is checked until the output is opened.
DeviceOpener chooseOutput(const OutputChoice &choice, std::string &whyNot, const SequencerOpener &openSequencer)
{
    if (!choice.midiPort.empty()) {
        // This connection serves only the check and closes when the function returns; the opener
        // is given openSequencer to make its own.
        auto sequencer = openSequencer(whyNot);
        if (!sequencer) return {};
        const auto ports = sequencer->ports();
        const SequencerPort *port = findPort(ports, choice.midiPort, whyNot);
        if (!port) return {};
        // By number from now on: the port checked is the port opened.
        return sequencerOutput(addressOf(*port), openSequencer);
    }
    if (!choice.soundFont.empty()) {
        // An empty answer means the soundfont is usable, so whyNot doubles as the test.
        whyNot = soundFontProblem(choice.soundFont);
        if (!whyNot.empty()) {
            if (!choice.soundFontOrigin.empty()) whyNot += "; " + choice.soundFontOrigin;
            return {};
        }
        // The path is captured by value because the opener can run long after `choice` is gone.
        // Each run opens a new synthesizer with this one soundfont.
        return [soundFont = choice.soundFont](std::string &why) -> std::unique_ptr<Device> {
            Synthesizer::Options options;
            options.soundFonts = {soundFont};
            return openSynthDeviceWith(options, why);
        };
    }
    return openSynthDevice;
}

bool listNotePorts(std::string &table, std::string &whyNot, const SequencerOpener &openSequencer)
{
    auto sequencer = openSequencer(whyNot);
    if (!sequencer) return false;
    // The table is written only once a sequencer has opened; on failure the caller's string keeps
    // its old contents.
    table = portTable(writablePorts(*sequencer));
    return true;
}

} // namespace midi
