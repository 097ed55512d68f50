// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/midi/sequencerports.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace midi {
namespace {

// Turns what a user types into one sequencer port, and lists the ports that can be chosen.
// findPort splits the address, findClient settles the client from a number, a whole name or the
// start of a name, and acceptsNotes then decides whether the port will do. The same test filters
// writablePorts, whose result portTable can lay out. Nothing is stored between calls, and failures
// come back as a sentence in whyNot.
constexpr unsigned InputCapability = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;

// Gives a value only when the whole text is a non-negative decimal that fits an int. "20" gives
// 20, while "", "-1", "20a" and an overflowing number give nothing, so the callers treat those as
// part of a name.
std::optional<int> number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::string addressOf(const SequencerPort &port)
{
    return std::to_string(port.client) + ":" + std::to_string(port.port);
}

std::string describe(const SequencerPort &port)
{
    return addressOf(port) + " (" + port.clientName + ": " + port.portName + ")";
}

const std::string ListHint = " (tavix --list-midi-ports lists the ports that take notes)";

// The client that `name` names: its number, its whole name, or the start of one client's name.
std::optional<int> findClient(const std::vector<SequencerPort> &ports, const std::string &name, std::string &whyNot)
{
    // A number is never retried as a name, so a client whose name is "20" can't be reached by
    // typing 20.
    if (const auto id = number(name)) {
        if (std::any_of(ports.begin(), ports.end(), [&](const auto &p) { return p.client == *id; })) return id;
        whyNot = "there is no ALSA sequencer client " + name + ListHint;
        return std::nullopt;
    }
    // A whole name wins before beginnings are compared, so "Synth" stays reachable beside "Synth
    // 2". If two clients share the name, the one listed first is taken.
    for (const auto &port : ports)
        if (port.clientName == name) return port.client;
    std::vector<const SequencerPort *> starts;
    for (const auto &port : ports) {
        // The list has one entry per port, so a client with three ports would otherwise count as
        // three matches and look ambiguous.
        const bool known = std::any_of(starts.begin(), starts.end(), [&](auto *p) { return p->client == port.client; });
        // Every name starts with the empty string, so without the emptiness test ":0" would match
        // every client.
        if (!known && !name.empty() && port.clientName.starts_with(name)) starts.push_back(&port);
    }
    if (starts.size() == 1) return starts.front()->client;
    if (starts.empty()) {
        whyNot = "there is no ALSA sequencer client named '" + name + "'" + ListHint;
    } else {
        whyNot = "'" + name + "' could be any of the ALSA sequencer clients";
        for (const auto *port : starts)
            whyNot +=
                (port == starts.front() ? " " : ", ") + std::to_string(port->client) + " (" + port->clientName + ")";
    }
    return std::nullopt;
}

} // namespace

bool acceptsNotes(const SequencerPort &port)
{
    // Both capability bits must be present, hence the comparison with the mask: a port with only
    // one of them gives a nonzero result but is refused.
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
    // The starting widths are the lengths of the headings "Port" and "Client name", so the
    // unsigned subtractions in row can't wrap below zero.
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

const SequencerPort *findPort(const std::vector<SequencerPort> &ports, const std::string &address, std::string &whyNot)
{
    // The port number follows the last colon; client names may hold colons themselves.
    std::string clientName = address;
    std::optional<int> portNumber;
    if (const auto colon = address.rfind(':'); colon != std::string::npos) {
        // "a:b:1" gives client "a:b" and port 1. In "a:b" the tail is no number, so the whole text
        // remains the client name.
        portNumber = number(std::string_view(address).substr(colon + 1));
        if (portNumber) clientName = address.substr(0, colon);
    }
    const auto client = findClient(ports, clientName, whyNot);
    if (!client) return nullptr;
    const SequencerPort *found = nullptr;
    for (const auto &port : ports) {
        if (port.client != *client) continue;
        // A port asked for by number is found even if it takes no notes, which lets the later
        // check give that as the reason.
        if (portNumber ? port.port == *portNumber : acceptsNotes(port)) {
            found = &port;
            break;
        }
    }
    const std::string where = std::to_string(*client) + (portNumber ? ":" + std::to_string(*portNumber) : "");
    if (!found) {
        whyNot = portNumber ? "there is no ALSA sequencer port " + where + ListHint
                            : "the ALSA sequencer client " + where + " has no port that takes notes" + ListHint;
        return nullptr;
    }
    if (!acceptsNotes(*found)) {
        whyNot = "the ALSA sequencer port " + describe(*found) + " takes no notes" + ListHint;
        return nullptr;
    }
    // This points into the caller's vector, so it's valid only while that vector lives and is not
    // changed.
    return found;
}

} // namespace midi
