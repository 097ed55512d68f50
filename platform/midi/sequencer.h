// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/midi/midiout.h"
#include "platform/midi/outputchoice.h"

#include <alsa/asoundlib.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The MIDI output to another client's port of the ALSA sequencer, and the choice of that port.
namespace midi {

// One port of another client of the ALSA sequencer.
struct SequencerPort {
    int client = 0;
    int port = 0;
    std::string clientName;
    std::string portName;
    unsigned capability = 0; // SND_SEQ_PORT_CAP_*
    unsigned type = 0; // SND_SEQ_PORT_TYPE_*
};

// The few calls of the ALSA sequencer that the port output makes, so that tests can stand in
// for the kernel. Results are 0 (or a port number) on success and a negative errno on failure,
// as libasound gives them.
class Sequencer {
public:
    // Closes the client; the kernel removes its port and the port's connections with it.
    virtual ~Sequencer() = default;
    // Every port of every client but this one.
    virtual std::vector<SequencerPort> ports() = 0;
    // Creates a port of this client; returns its number.
    virtual int createPort(const std::string &name, unsigned capability, unsigned type) = 0;
    // Subscribes the other port to everything our port sends.
    virtual int connectTo(int ourPort, int client, int port) = 0;
    // Hands the event to the kernel, which delivers it at once, without blocking.
    virtual int send(const snd_seq_event_t &event) = 0;
};

// openAlsaSequencer (outputchoice.h): the system's ALSA sequencer (/dev/snd/seq), as an
// output-only client named "Tavix" that never blocks. Prints nothing: libasound's own error
// reports are muted.

// The port's address, CLIENT:PORT by number.
std::string addressOf(const SequencerPort &port);

// Whether the port takes notes from us: a subscribable input that is not the system's own.
bool acceptsNotes(const SequencerPort &port);

// The ports that acceptsNotes, in the sequencer's order.
std::vector<SequencerPort> writablePorts(Sequencer &sequencer);

// The ports as a table for people: address, client name, port name; a line saying so if there
// are none.
std::string portTable(const std::vector<SequencerPort> &ports);

// Finds the port named by `address` among `ports` (all of them, so that a port that takes no
// notes is told apart from one that does not exist): CLIENT:PORT or CLIENT, where CLIENT is the
// client's number or name (or the start of exactly one client's name) and PORT the port's
// number; CLIENT alone names its first port that takes notes. The port found takes notes; on
// failure returns null with why in `fault`.
const SequencerPort *findPort(const std::vector<SequencerPort> &ports, const std::string &address, PortFault &fault);

// The MIDI output as an ALSA sequencer port connected to another client's port: a hardware
// synthesizer's, or another program's. Every short message goes out at once as the matching
// sequencer event, straight to the connected port (no queue, no scheduling).
//
// Opens a client, connects a port of it to the port named by `address` and resets the device
// there, since a port that the game did not reset may be in any state another program left it
// in: the state of a General MIDI device after reset, channel 1 playing Acoustic Grand Piano.
// Closing ends every note it started. On failure returns null with why in `fault`; nothing is
// printed.
std::unique_ptr<Device> openSequencerDevice(
    const std::string &address, const SequencerOpener &openSequencer, PortFault &fault);

// The default output for --midi-port: the port at `address`, opened when midiOutOpen asks.
DeviceOpener sequencerOutput(std::string address, SequencerOpener openSequencer = openAlsaSequencer);

} // namespace midi
