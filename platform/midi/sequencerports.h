// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/midi/sequencer.h"

#include <string>
#include <vector>

// Choosing the sequencer port that the notes go to.
namespace midi {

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
// failure returns null and says why in one line.
const SequencerPort *findPort(const std::vector<SequencerPort> &ports, const std::string &address, std::string &whyNot);

} // namespace midi
