// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/midi/mididevice.h"
#include "platform/midi/sequencer.h"

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>

namespace midi {

// The MIDI output as an ALSA sequencer port connected to another client's port: a hardware
// synthesizer's, or another program's. Every short message goes out at once as the matching
// sequencer event, straight to the connected port (no queue, no scheduling).
//
// A port that the game did not reset may be in any state another program left it in, so
// opening puts the device in the state of a General MIDI device after reset, channel 1 playing
// Acoustic Grand Piano. Closing ends every note it started.
class SequencerDevice final : public Device {
public:
    // `ourPort` is a port of `sequencer` already connected to the destination.
    SequencerDevice(std::unique_ptr<Sequencer> sequencer, int ourPort);
    // Note-offs for the notes still sounding and All Notes Off, then the client closes.
    ~SequencerDevice() override;

    SequencerDevice(const SequencerDevice &) = delete;
    SequencerDevice &operator=(const SequencerDevice &) = delete;

    void shortMessage(std::uint32_t message) override;
    // General MIDI System On, then channel 1 set to its reset state: bank 0, program 0,
    // controllers reset, volume 100, pan centre.
    void reset();

private:
    void send(snd_seq_event_t &event);

    std::unique_ptr<Sequencer> m_sequencer;
    int m_port;
    std::bitset<16 * 128> m_sounding; // channel * 128 + key
    std::uint16_t m_channelsUsed = 1; // channel 1 is always set up
};

// Opens a client, connects a port of it to the port named by `address` and resets the device
// there. On failure returns null with a one-line reason; nothing is printed.
std::unique_ptr<Device> openSequencerDevice(
    const std::string &address, const SequencerOpener &openSequencer, std::string &whyNot);

// The default output for --midi-port: the port at `address`, opened when midiOutOpen asks.
DeviceOpener sequencerOutput(std::string address, SequencerOpener openSequencer = openAlsaSequencer);

} // namespace midi
