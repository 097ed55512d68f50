// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/midi/outputchoice.h"

#include "platform/midi/sequencerdevice.h"
#include "platform/midi/sequencerports.h"
#include "platform/midi/soundfontchoice.h"
#include "platform/midi/synthdevice.h"

namespace midi {

DeviceOpener chooseOutput(const OutputChoice &choice, std::string &whyNot, const SequencerOpener &openSequencer)
{
    if (!choice.midiPort.empty()) {
        auto sequencer = openSequencer(whyNot);
        if (!sequencer) return {};
        const auto ports = sequencer->ports();
        const SequencerPort *port = findPort(ports, choice.midiPort, whyNot);
        if (!port) return {};
        // By number from now on: the port checked is the port opened.
        return sequencerOutput(std::to_string(port->client) + ":" + std::to_string(port->port), openSequencer);
    }
    if (!choice.soundFont.empty()) {
        whyNot = soundFontProblem(choice.soundFont);
        if (!whyNot.empty()) {
            if (!choice.soundFontOrigin.empty()) whyNot += "; " + choice.soundFontOrigin;
            return {};
        }
        return [soundFont = choice.soundFont](std::string &why) -> std::unique_ptr<Device> {
            SynthDeviceOptions options;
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
    table = portTable(writablePorts(*sequencer));
    return true;
}

} // namespace midi
