// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <alsa/asoundlib.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// Opens a sequencer client; on failure returns null and says why in `whyNot`.
using SequencerOpener = std::function<std::unique_ptr<Sequencer>(std::string &whyNot)>;

// The system's ALSA sequencer (/dev/snd/seq), as an output-only client named "Tavix" that never
// blocks. Prints nothing: libasound's own error reports are muted.
std::unique_ptr<Sequencer> openAlsaSequencer(std::string &whyNot);

// libasound prints every failure to stderr ("ALSA lib ... cannot find card '0'"), which on a
// machine without a sound card buries the one line of reason the caller prints. This replaces
// its process-wide error handler with one that says nothing. Safe to call more than once.
void muteAlsaErrors();

} // namespace midi
