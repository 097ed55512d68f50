// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/midi/sequencer.h"

#include "platform/synth/shortmessage.h"
#include "platform/synth/soundoutput.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cerrno>
#include <charconv>
#include <optional>
#include <utility>

namespace midi {
namespace {

class AlsaSequencer final : public Sequencer {
public:
    explicit AlsaSequencer(snd_seq_t *handle) : m_handle(handle) { }
    ~AlsaSequencer() override { snd_seq_close(m_handle); }
    AlsaSequencer(const AlsaSequencer &) = delete;
    AlsaSequencer &operator=(const AlsaSequencer &) = delete;

    std::vector<SequencerPort> ports() override
    {
        std::vector<SequencerPort> found;
        snd_seq_client_info_t *client = nullptr;
        snd_seq_port_info_t *port = nullptr;
        snd_seq_client_info_alloca(&client);
        snd_seq_port_info_alloca(&port);
        const int self = snd_seq_client_id(m_handle);
        snd_seq_client_info_set_client(client, -1);
        while (snd_seq_query_next_client(m_handle, client) >= 0) {
            const int id = snd_seq_client_info_get_client(client);
            if (id == self) continue;
            snd_seq_port_info_set_client(port, id);
            snd_seq_port_info_set_port(port, -1);
            while (snd_seq_query_next_port(m_handle, port) >= 0) {
                found.push_back({id, snd_seq_port_info_get_port(port), snd_seq_client_info_get_name(client),
                    snd_seq_port_info_get_name(port), snd_seq_port_info_get_capability(port),
                    snd_seq_port_info_get_type(port)});
            }
        }
        return found;
    }

    int createPort(const std::string &name, unsigned capability, unsigned type) override
    {
        return snd_seq_create_simple_port(m_handle, name.c_str(), capability, type);
    }

    int connectTo(int ourPort, int client, int port) override
    {
        return snd_seq_connect_to(m_handle, ourPort, client, port);
    }

    int send(const snd_seq_event_t &event) override
    {
        snd_seq_event_t copy = event;
        const int result = snd_seq_event_output_direct(m_handle, &copy);
        return result < 0 ? result : 0;
    }

private:
    snd_seq_t *m_handle;
};

constexpr unsigned InputCapability = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;

std::optional<int> number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// The client that `name` names: its number, its whole name, or the start of one client's name.
std::optional<int> findClient(const std::vector<SequencerPort> &ports, const std::string &name, PortFault &fault)
{
    fault.name = name;
    if (const auto id = number(name)) {
        if (std::any_of(ports.begin(), ports.end(), [&](const auto &p) { return p.client == *id; })) return id;
        fault.kind = PortFault::Kind::NoClientNumbered;
        return std::nullopt;
    }
    for (const auto &port : ports)
        if (port.clientName == name) return port.client;
    std::vector<const SequencerPort *> starts;
    for (const auto &port : ports) {
        const bool known = std::any_of(starts.begin(), starts.end(), [&](auto *p) { return p->client == port.client; });
        if (!known && !name.empty() && port.clientName.starts_with(name)) starts.push_back(&port);
    }
    if (starts.size() == 1) return starts.front()->client;
    fault.kind = starts.empty() ? PortFault::Kind::NoClientNamed : PortFault::Kind::AmbiguousClient;
    for (const auto *port : starts) fault.clients.emplace_back(port->client, port->clientName);
    return std::nullopt;
}

// Universal Non-Real-Time, all devices, General MIDI System On.
constexpr std::array<unsigned char, 6> GmSystemOn{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7};

constexpr int BankSelect = 0, Volume = 7, Pan = 10, BankSelectFine = 32, ResetAllControllers = 121, AllNotesOff = 123;

std::uint32_t controller(int channel, int number, int value)
{
    return ShortMessage::controller(channel, number, value).value;
}

// The sequencer event for a channel message; type SND_SEQ_EVENT_NONE for anything else.
snd_seq_event_t eventFor(std::uint32_t message)
{
    const ShortMessage decoded{message};
    const int data1 = decoded.data1(), data2 = decoded.data2(), channel = decoded.channel();
    snd_seq_event_t event;
    snd_seq_ev_clear(&event);
    event.type = SND_SEQ_EVENT_NONE;
    switch (decoded.kind()) {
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

// A port of ours connected to the destination, which it found in the state of a General MIDI
// device after reset. Closing ends every note it started.
class SequencerDevice final : public Device {
public:
    SequencerDevice(std::unique_ptr<Sequencer> sequencer, int ourPort)
        : m_sequencer(std::move(sequencer)), m_port(ourPort)
    { }
    SequencerDevice(const SequencerDevice &) = delete;
    SequencerDevice &operator=(const SequencerDevice &) = delete;

    // Note-offs for the notes still sounding and All Notes Off, then the client closes.
    ~SequencerDevice() override
    {
        // Note by note first: some receivers ignore All Notes Off (in omni mode, for one).
        for (std::size_t i = 0; i < m_sounding.size(); ++i)
            if (m_sounding[i]) send(eventFor(ShortMessage::noteOff(int(i / 128), int(i % 128)).value));
        for (int channel = 0; channel < 16; ++channel)
            if (m_channelsUsed & (1u << channel)) send(eventFor(controller(channel, AllNotesOff, 0)));
    }

    void shortMessage(std::uint32_t message) override
    {
        snd_seq_event_t event = eventFor(message);
        if (event.type == SND_SEQ_EVENT_NONE) return;
        const int channel = ShortMessage{message}.channel();
        m_channelsUsed |= std::uint16_t(1u << channel);
        const std::size_t key = std::size_t(channel) * 128 + event.data.note.note;
        if (event.type == SND_SEQ_EVENT_NOTEON || event.type == SND_SEQ_EVENT_NOTEOFF)
            m_sounding.set(key, event.type == SND_SEQ_EVENT_NOTEON && event.data.note.velocity > 0);
        send(event);
    }

    // General MIDI System On, then channel 1 set to its reset state: bank 0, program 0,
    // controllers reset, volume 100, pan centre. A GM device takes a while over System On, and
    // may drop what follows meanwhile; what follows only repeats the state the reset sets, for a
    // device that ignores System On. The first note comes when the player presses Start, long
    // after.
    void reset()
    {
        std::array<unsigned char, GmSystemOn.size()> bytes = GmSystemOn;
        snd_seq_event_t event;
        snd_seq_ev_clear(&event);
        snd_seq_ev_set_sysex(&event, bytes.size(), bytes.data());
        send(event);
        // Reset All Controllers ends a held sustain pedal and a bend; it leaves volume and pan alone.
        for (const std::uint32_t message : {controller(0, BankSelect, 0), controller(0, BankSelectFine, 0), 0xC0u,
                 controller(0, ResetAllControllers, 0), controller(0, Volume, 100), controller(0, Pan, 64)})
            send(eventFor(message));
    }

private:
    void send(snd_seq_event_t event)
    {
        snd_seq_ev_set_source(&event, m_port);
        snd_seq_ev_set_subs(&event);
        snd_seq_ev_set_direct(&event);
        // A failure (the other client has gone) is not reported, as with any MIDI output: the
        // game goes on in silence.
        m_sequencer->send(event);
    }

    std::unique_ptr<Sequencer> m_sequencer;
    int m_port;
    std::bitset<16 * 128> m_sounding; // channel * 128 + key
    std::uint16_t m_channelsUsed = 1; // channel 1 is always set up
};

} // namespace

std::string addressOf(const SequencerPort &port)
{
    return std::to_string(port.client) + ":" + std::to_string(port.port);
}

std::unique_ptr<Sequencer> openAlsaSequencer(PortFault &fault)
{
    muteAlsaErrors();
    snd_seq_t *handle = nullptr;
    const int result = snd_seq_open(&handle, "default", SND_SEQ_OPEN_OUTPUT, SND_SEQ_NONBLOCK);
    if (result < 0) {
        // The kernel's sequencer is /dev/snd/seq; without it (no sound drivers, or a container
        // without the device) libasound reports ENOENT, and ENODEV without the seq module.
        fault.kind = result == -ENOENT || result == -ENODEV ? PortFault::Kind::NoSequencer
                                                            : PortFault::Kind::SequencerRefused;
        fault.detail = snd_strerror(result);
        return nullptr;
    }
    snd_seq_set_client_name(handle, "Tavix");
    return std::make_unique<AlsaSequencer>(handle);
}

bool acceptsNotes(const SequencerPort &port)
{
    return port.client != SND_SEQ_CLIENT_SYSTEM && (port.capability & InputCapability) == InputCapability &&
        !(port.capability & SND_SEQ_PORT_CAP_NO_EXPORT);
}

std::vector<SequencerPort> writablePorts(Sequencer &sequencer)
{
    auto ports = sequencer.ports();
    std::erase_if(ports, [](const auto &port) { return !acceptsNotes(port); });
    return ports;
}

std::string portTable(const std::vector<SequencerPort> &ports)
{
    if (ports.empty()) return "No ALSA sequencer port takes notes.\n";
    std::size_t addressWidth = 4, clientWidth = 11;
    for (const auto &port : ports) {
        addressWidth = std::max(addressWidth, addressOf(port).size());
        clientWidth = std::max(clientWidth, port.clientName.size());
    }
    auto row = [&](const std::string &address, const std::string &client, const std::string &port) {
        return address + std::string(addressWidth - address.size() + 2, ' ') + client +
            std::string(clientWidth - client.size() + 2, ' ') + port + "\n";
    };
    std::string table = row("Port", "Client name", "Port name");
    for (const auto &port : ports) table += row(addressOf(port), port.clientName, port.portName);
    return table;
}

const SequencerPort *findPort(const std::vector<SequencerPort> &ports, const std::string &address, PortFault &fault)
{
    // The port number follows the last colon; client names may hold colons themselves.
    std::string clientName = address;
    std::optional<int> portNumber;
    if (const auto colon = address.rfind(':'); colon != std::string::npos) {
        portNumber = number(std::string_view(address).substr(colon + 1));
        if (portNumber) clientName = address.substr(0, colon);
    }
    const auto client = findClient(ports, clientName, fault);
    if (!client) return nullptr;
    const SequencerPort *found = nullptr;
    for (const auto &port : ports) {
        if (port.client != *client) continue;
        if (portNumber ? port.port == *portNumber : acceptsNotes(port)) {
            found = &port;
            break;
        }
    }
    fault.address = std::to_string(*client) + (portNumber ? ":" + std::to_string(*portNumber) : "");
    if (!found) {
        fault.kind = portNumber ? PortFault::Kind::NoPort : PortFault::Kind::NoNotePort;
        return nullptr;
    }
    if (!acceptsNotes(*found)) {
        fault = {PortFault::Kind::TakesNoNotes, address, addressOf(*found), found->clientName, found->portName, {}, {}};
        return nullptr;
    }
    return found;
}

std::unique_ptr<Device> openSequencerDevice(
    const std::string &address, const SequencerOpener &openSequencer, PortFault &fault)
{
    auto sequencer = openSequencer(fault);
    if (!sequencer) return nullptr;
    const auto ports = sequencer->ports();
    const SequencerPort *target = findPort(ports, address, fault);
    if (!target) return nullptr;
    const int ourPort = sequencer->createPort("Tavix", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
        SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    if (ourPort < 0) {
        fault = {PortFault::Kind::CannotCreatePort, {}, {}, {}, {}, {}, snd_strerror(ourPort)};
        return nullptr;
    }
    if (const int result = sequencer->connectTo(ourPort, target->client, target->port); result < 0) {
        fault = {PortFault::Kind::CannotConnect, address, addressOf(*target), target->clientName, target->portName, {},
            snd_strerror(result)};
        return nullptr;
    }
    auto device = std::make_unique<SequencerDevice>(std::move(sequencer), ourPort);
    device->reset();
    return device;
}

DeviceOpener sequencerOutput(std::string address, SequencerOpener openSequencer)
{
    return [address = std::move(address), openSequencer = std::move(openSequencer)](
               DeviceFailure &failure) -> std::unique_ptr<Device> {
        failure.kind = DeviceFailure::Kind::Port;
        return openSequencerDevice(address, openSequencer, failure.port);
    };
}

} // namespace midi
