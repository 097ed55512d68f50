// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/synth/device.h"
#include "platform/synth/notemixer.h"
#include "platform/synth/soundfont.h"
#include "platform/synth/soundoutput.h"
#include "platform/synth/synthengine.h"
#include "platform/synth/synthnotes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace midi {

// The built-in General MIDI synthesizer (FluidSynth, without reverb and chorus) whose notes are
// rendered once each (SynthNotes) and mixed (NoteMixer) on the sound output's thread, which
// plays them on the sound server's stream or the sound card. A message never waits for that
// thread.
class Synthesizer final : public Device {
public:
    // The sound output's own options (the idle time, the ALSA device) and the synthesizer's.
    struct Options : SoundOutput::Options {
        // Soundfonts to try, best first.
        std::vector<std::string> soundFonts = defaultSoundFontCandidates();
        // Play through the sound server when one runs: PipeWire's own stream where a PipeWire
        // daemon answers, else the PulseAudio stream (PulseAudio, or PipeWire's PulseAudio
        // service); otherwise, or when false, through the ALSA device `alsaDevice`.
        bool soundServer = true;
        // How each output opens, in the order tried; tests stand in for the servers here.
        using Opener = std::function<std::unique_ptr<SoundOutput>(const SoundOutput::Options &, OutputFault &)>;
        Opener pipeWire = openPipeWireOutput, soundServerStream = openPulseOutput, card = openAlsaOutput;
    };

    // On failure (no soundfont, no audio device) returns null with why in `failure`, printing
    // nothing. The soundfont is looked for before any audio is touched, so a missing soundfont
    // fails the same way with or without a sound device; one that does not load is the cause
    // whatever became of the outputs.
    static std::unique_ptr<Synthesizer> open(const Options &options, SynthFailure &failure);
    Synthesizer(std::unique_ptr<SoundOutput> output, std::unique_ptr<SynthEngine> engine);
    // Silences every voice at once and ends the stream; never waits for the server or the card.
    ~Synthesizer() override = default;

    // A MIDI short message (status in bits 0-7, data in 8-15 and 16-23), played at once.
    void shortMessage(std::uint32_t message) override { m_output->post(message); }
    // Whether the sound stream plays now (false while stopped for idleness).
    bool isPlaying() const { return m_output->isPlaying(); }
    // "PipeWire", "PulseAudio" or "ALSA".
    const char *outputName() const { return m_output->name(); }

private:
    // In this order, so that the output (whose thread uses the rest) goes first.
    std::unique_ptr<SynthEngine> m_engine;
    SynthNotes m_notes;
    NoteMixer m_mixer;
    std::unique_ptr<SoundOutput> m_output;
};

} // namespace midi
