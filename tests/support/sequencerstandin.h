// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/midi/sequencer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A stand-in for the kernel's ALSA sequencer: it holds a machine's ports and writes down every
// port created, every connection and every event sent, with the tick it was sent at.
namespace seqtest {

using midi::SequencerPort;

constexpr unsigned In = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
constexpr unsigned Out = SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;

// What the stand-in holds and what it was asked.
struct Kernel {
    std::vector<SequencerPort> ports;
    int openError = 0; // a negative errno makes opening fail
    int createResult = 5; // our port's number, or a negative errno
    int connectResult = 0;
    std::function<std::uint32_t()> clock = [] { return 0u; };

    struct Created {
        std::string name;
        unsigned capability, type;
    };
    std::vector<Created> created;
    std::vector<std::string> connections; // "ourPort>client:port"
    struct Sent {
        std::uint32_t tick;
        snd_seq_event_t event;
        std::vector<unsigned char> sysex;
    };
    std::vector<Sent> sent;
    int opens = 0, closes = 0;
    std::size_t sentBeforeClose = 0;
};

// One client of the stand-in.
class StandIn final : public midi::Sequencer {
public:
    explicit StandIn(std::shared_ptr<Kernel> kernel) : m_kernel(std::move(kernel)) { ++m_kernel->opens; }
    ~StandIn() override
    {
        ++m_kernel->closes;
        m_kernel->sentBeforeClose = m_kernel->sent.size();
    }
    std::vector<SequencerPort> ports() override { return m_kernel->ports; }
    int createPort(const std::string &name, unsigned capability, unsigned type) override
    {
        m_kernel->created.push_back({name, capability, type});
        return m_kernel->createResult;
    }
    int connectTo(int ourPort, int client, int port) override
    {
        if (m_kernel->connectResult == 0)
            m_kernel->connections.push_back(
                std::to_string(ourPort) + ">" + std::to_string(client) + ":" + std::to_string(port));
        return m_kernel->connectResult;
    }
    int send(const snd_seq_event_t &event) override
    {
        std::vector<unsigned char> sysex;
        if (event.type == SND_SEQ_EVENT_SYSEX) {
            const auto *bytes = static_cast<const unsigned char *>(event.data.ext.ptr);
            sysex.assign(bytes, bytes + event.data.ext.len);
        }
        m_kernel->sent.push_back({m_kernel->clock(), event, sysex});
        return 0;
    }

private:
    std::shared_ptr<Kernel> m_kernel;
};

// Opens clients of the stand-in; fails as `kernel->openError` says.
midi::SequencerOpener standIn(std::shared_ptr<Kernel> kernel);

// A sent event as a line: "ch1 on36 v127", "ch1 cc7=100", "sysex F0 7E 7F 09 01 F7".
std::string text(const Kernel::Sent &sent);
// Every event sent from the `from`th on, as lines.
std::vector<std::string> lines(const Kernel &kernel, std::size_t from = 0);

// A machine with the system's ports, a MIDI through port, a keyboard with an output and an
// input, two synthesizer programs, a sampler with a colon in its name and a private port.
std::shared_ptr<Kernel> machine();

} // namespace seqtest
