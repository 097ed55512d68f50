// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/midi/sequencerdevice.h"

#include "platform/midi/sequencerports.h"

#include <array>
#include <utility>

namespace midi {
namespace {

// Universal Non-Real-Time, all devices, General MIDI System On.
constexpr std::array<unsigned char, 6> GmSystemOn{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7};

constexpr int BankSelect = 0, Volume = 7, Pan = 10, BankSelectFine = 32, ResetAllControllers = 121, AllNotesOff = 123;

snd_seq_event_t controller(int channel, int number, int value)
{
    snd_seq_event_t event;
    snd_seq_ev_clear(&event);
    snd_seq_ev_set_controller(&event, channel, number, value);
    return event;
}

// The sequencer event for a channel message; type SND_SEQ_EVENT_NONE for anything else.
snd_seq_event_t eventFor(std::uint32_t message)
{
    const int status = int(message & 0xFF);
    const int data1 = int((message >> 8) & 0x7F);
    const int data2 = int((message >> 16) & 0x7F);
    const int channel = status & 0x0F;
    snd_seq_event_t event;
    snd_seq_ev_clear(&event);
    event.type = SND_SEQ_EVENT_NONE;
    switch (status & 0xF0) {
    case 0x80: snd_seq_ev_set_noteoff(&event, channel, data1, data2); break;
    case 0x90: snd_seq_ev_set_noteon(&event, channel, data1, data2); break;
    case 0xA0: snd_seq_ev_set_keypress(&event, channel, data1, data2); break;
    case 0xB0: snd_seq_ev_set_controller(&event, channel, data1, data2); break;
    case 0xC0: snd_seq_ev_set_pgmchange(&event, channel, data1); break;
    case 0xD0: snd_seq_ev_set_chanpress(&event, channel, data1); break;
    case 0xE0: snd_seq_ev_set_pitchbend(&event, channel, (data1 | data2 << 7) - 8192); break;
    default: break; // system messages, or no status byte at all
    }
    return event;
}

} // namespace

SequencerDevice::SequencerDevice(std::unique_ptr<Sequencer> sequencer, int ourPort)
    : m_sequencer(std::move(sequencer)), m_port(ourPort)
{ }

SequencerDevice::~SequencerDevice()
{
    // Note by note first: some receivers ignore All Notes Off (in omni mode, for one).
    for (std::size_t i = 0; i < m_sounding.size(); ++i) {
        if (!m_sounding[i]) continue;
        snd_seq_event_t event;
        snd_seq_ev_clear(&event);
        snd_seq_ev_set_noteoff(&event, int(i / 128), int(i % 128), 0);
        send(event);
    }
    for (int channel = 0; channel < 16; ++channel) {
        if (!(m_channelsUsed & (1u << channel))) continue;
        auto event = controller(channel, AllNotesOff, 0);
        send(event);
    }
}

void SequencerDevice::reset()
{
    // A GM device takes a while over System On, and may drop what follows meanwhile; what
    // follows only repeats the state the reset sets, for a device that ignores System On.
    // The first note comes when the player presses Start, long after.
    std::array<unsigned char, GmSystemOn.size()> bytes = GmSystemOn;
    snd_seq_event_t event;
    snd_seq_ev_clear(&event);
    snd_seq_ev_set_sysex(&event, bytes.size(), bytes.data());
    send(event);
    for (const auto &[number, value] : {std::pair{BankSelect, 0}, std::pair{BankSelectFine, 0}}) {
        event = controller(0, number, value);
        send(event);
    }
    snd_seq_ev_clear(&event);
    snd_seq_ev_set_pgmchange(&event, 0, 0);
    send(event);
    // Reset All Controllers ends a held sustain pedal and a bend; it leaves volume and pan alone.
    for (const auto &[number, value] :
        {std::pair{ResetAllControllers, 0}, std::pair{Volume, 100}, std::pair{Pan, 64}}) {
        event = controller(0, number, value);
        send(event);
    }
}

void SequencerDevice::shortMessage(std::uint32_t message)
{
    snd_seq_event_t event = eventFor(message);
    if (event.type == SND_SEQ_EVENT_NONE) return;
    const int channel = int(message & 0x0F);
    m_channelsUsed |= std::uint16_t(1u << channel);
    const std::size_t key = std::size_t(channel) * 128 + event.data.note.note;
    if (event.type == SND_SEQ_EVENT_NOTEON && event.data.note.velocity > 0) m_sounding.set(key);
    if (event.type == SND_SEQ_EVENT_NOTEOFF || (event.type == SND_SEQ_EVENT_NOTEON && event.data.note.velocity == 0))
        m_sounding.reset(key);
    send(event);
}

void SequencerDevice::send(snd_seq_event_t &event)
{
    snd_seq_ev_set_source(&event, m_port);
    snd_seq_ev_set_subs(&event);
    snd_seq_ev_set_direct(&event);
    // A failure (the other client has gone) is not reported, as with any MIDI output: the game
    // goes on in silence.
    m_sequencer->send(event);
}

std::unique_ptr<Device> openSequencerDevice(
    const std::string &address, const SequencerOpener &openSequencer, std::string &whyNot)
{
    auto sequencer = openSequencer(whyNot);
    if (!sequencer) return nullptr;
    const auto ports = sequencer->ports();
    const SequencerPort *target = findPort(ports, address, whyNot);
    if (!target) return nullptr;
    const int ourPort = sequencer->createPort("Tavix", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
        SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    if (ourPort < 0) {
        whyNot = std::string("cannot create an ALSA sequencer port: ") + snd_strerror(ourPort);
        return nullptr;
    }
    if (const int result = sequencer->connectTo(ourPort, target->client, target->port); result < 0) {
        whyNot = "cannot connect to the ALSA sequencer port " + std::to_string(target->client) + ":" +
            std::to_string(target->port) + " (" + target->clientName + "): " + snd_strerror(result);
        return nullptr;
    }
    auto device = std::make_unique<SequencerDevice>(std::move(sequencer), ourPort);
    device->reset();
    return device;
}

DeviceOpener sequencerOutput(std::string address, SequencerOpener openSequencer)
{
    return [address = std::move(address), openSequencer = std::move(openSequencer)](
               std::string &whyNot) { return openSequencerDevice(address, openSequencer, whyNot); };
}

} // namespace midi
