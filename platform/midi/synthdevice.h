// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/midi/mididevice.h"
#include "platform/midi/notemixer.h"
#include "platform/midi/soundfont.h"
#include "platform/midi/soundoutput.h"
#include "platform/midi/synthengine.h"
#include "platform/midi/synthnotes.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace midi {

struct SynthDeviceOptions {
    // Soundfonts to try, best first.
    std::vector<std::string> soundFonts = defaultSoundFontCandidates();
    // Silence after which the sound stream stops until the next note-on.
    std::chrono::milliseconds idleTime{2000};
    // Play through the sound server (PulseAudio, or PipeWire's PulseAudio service) when one
    // runs; otherwise, or when false, through the ALSA device `alsaDevice`.
    bool soundServer = true;
    std::string alsaDevice = "default";
};

// The real MIDI output: an embedded General MIDI synthesizer (FluidSynth, without reverb and
// chorus) whose notes are rendered once each (SynthNotes) and mixed (NoteMixer) on the sound
// output's thread, which plays them on the sound server's stream or the sound card. A message
// never waits for that thread.
class SynthDevice final : public Device {
public:
    SynthDevice(std::unique_ptr<SoundOutput> output, std::unique_ptr<SynthEngine> engine);
    // Silences every voice at once and ends the stream; never waits for the server or the card.
    ~SynthDevice() override = default;

    void shortMessage(std::uint32_t message) override { m_output->post(message); }

    // Whether the sound stream plays now (false while stopped for idleness).
    bool streamIsOpen() const { return m_output->isPlaying(); }
    // "PulseAudio" or "ALSA".
    const char *outputName() const { return m_output->name(); }

private:
    // In this order, so that the output (whose thread uses the rest) goes first.
    std::unique_ptr<SynthEngine> m_engine;
    SynthNotes m_notes;
    NoteMixer m_mixer;
    std::unique_ptr<SoundOutput> m_output;
};

// Opens the output with the default soundfonts. On failure (no soundfont, no audio device)
// returns null with a one-line reason in `whyNot`, printing nothing.
std::unique_ptr<Device> openSynthDevice(std::string &whyNot);

// The same with chosen options. The soundfont is looked for before any audio is touched, so a
// missing soundfont fails the same way with or without a sound device.
std::unique_ptr<SynthDevice> openSynthDeviceWith(const SynthDeviceOptions &options, std::string &whyNot);

} // namespace midi
