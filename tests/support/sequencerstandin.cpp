// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/sequencerstandin.h"

#include <cstdio>

namespace seqtest {

// Gives tests sequencer clients that work on a Kernel in memory, and turns the events recorded
// there into text. The opener holds a share of the Kernel, so its clients see the same ports and
// add to one record that outlives them. lines() runs text() over that record, and machine()
// supplies the ports to begin with.
midi::SequencerOpener standIn(std::shared_ptr<Kernel> kernel)
{
    return [kernel](midi::PortFault &fault) -> std::unique_ptr<midi::Sequencer> {
        // Looked at on each opening, not when standIn() is called, so a test can change openError
        // between two runs.
        if (kernel->openError < 0) {
            fault.kind = midi::PortFault::Kind::SequencerRefused;
            fault.detail = snd_strerror(kernel->openError);
            return nullptr;
        }
        return std::make_unique<StandIn>(kernel);
    };
}

std::string text(const Kernel::Sent &sent)
{
    const auto &e = sent.event;
    // Events count channels from 0 and the text from 1: channel 0 becomes "ch1 ".
    const auto channel = [](int c) { return "ch" + std::to_string(c + 1) + " "; };
    // "ch1 on36 v127", "ch1 keypress43=69"
    const auto key = [&](const char *what, const char *between) {
        return channel(e.data.note.channel) + what + std::to_string(e.data.note.note) + between +
            std::to_string(e.data.note.velocity);
    };
    switch (e.type) {
    case SND_SEQ_EVENT_NOTEON: return key("on", " v");
    case SND_SEQ_EVENT_NOTEOFF: return key("off", " v");
    case SND_SEQ_EVENT_KEYPRESS: return key("keypress", "=");
    case SND_SEQ_EVENT_CONTROLLER:
        return channel(e.data.control.channel) + "cc" + std::to_string(e.data.control.param) + "=" +
            std::to_string(e.data.control.value);
    case SND_SEQ_EVENT_PGMCHANGE:
        return channel(e.data.control.channel) + "program " + std::to_string(e.data.control.value);
    case SND_SEQ_EVENT_CHANPRESS:
        return channel(e.data.control.channel) + "pressure " + std::to_string(e.data.control.value);
    case SND_SEQ_EVENT_PITCHBEND:
        return channel(e.data.control.channel) + "bend " + std::to_string(e.data.control.value);
    // Reads the copy made by StandIn::send(), because the event itself holds only a pointer into
    // the sender's buffer.
    case SND_SEQ_EVENT_SYSEX: {
        std::string line = "sysex";
        // Room for a space, two hex digits and the closing zero.
        char hex[4];
        for (unsigned char byte : sent.sysex) {
            std::snprintf(hex, sizeof hex, " %02X", byte);
            line += hex;
        }
        return line;
    }
    default: return "type " + std::to_string(e.type);
    }
}

std::vector<std::string> lines(const Kernel &kernel, std::size_t from)
{
    std::vector<std::string> out;
    // Passing an earlier sent.size() as `from` gives just the events since then; a `from` past the
    // end gives no lines.
    for (std::size_t i = from; i < kernel.sent.size(); ++i) out.push_back(text(kernel.sent[i]));
    return out;
}

std::shared_ptr<Kernel> machine()
{
    auto kernel = std::make_shared<Kernel>();
    // In and Out are the port's own directions: notes can be sent to a port with In, so 20:1 takes
    // them and 20:0 does not. The two FLUID Synth clients differ only in the number in their
    // names.
    kernel->ports = {
        {0, 0, "System", "Timer", In | Out, 0},
        {0, 1, "System", "Announce", Out, 0},
        {14, 0, "Midi Through", "Midi Through Port-0", In | Out, SND_SEQ_PORT_TYPE_MIDI_GENERIC},
        {20, 0, "USB Keys", "USB Keys MIDI 1", Out, SND_SEQ_PORT_TYPE_MIDI_GENERIC},
        {20, 1, "USB Keys", "USB Keys MIDI 2", In, SND_SEQ_PORT_TYPE_MIDI_GENERIC},
        {128, 0, "FLUID Synth (4711)", "Synth input port (4711:0)", In, SND_SEQ_PORT_TYPE_SYNTHESIZER},
        {129, 0, "FLUID Synth (4800)", "Synth input port (4800:0)", In, SND_SEQ_PORT_TYPE_SYNTHESIZER},
        {130, 0, "Sampler: main", "in", In, SND_SEQ_PORT_TYPE_APPLICATION},
        {131, 0, "Private", "hidden", In | SND_SEQ_PORT_CAP_NO_EXPORT, SND_SEQ_PORT_TYPE_APPLICATION},
    };
    return kernel;
}

} // namespace seqtest
