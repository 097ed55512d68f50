// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/synth/synthesizer.h"

namespace midi {

Synthesizer::Synthesizer(std::unique_ptr<SoundOutput> output, std::unique_ptr<SynthEngine> engine)
    : m_engine(std::move(engine)), m_notes(*m_engine), m_mixer(m_notes), m_output(std::move(output))
{
    m_output->start(m_mixer);
}

std::unique_ptr<Synthesizer> Synthesizer::open(const Options &options, std::string &whyNot)
{
    whyNot = noSoundFontFound(options.soundFonts);
    if (!whyNot.empty()) return nullptr;
    std::string serverWhyNot, cardWhyNot;
    std::unique_ptr<SoundOutput> output;
    if (options.soundServer) output = openPulseOutput(options, serverWhyNot);
    if (!output) output = openAlsaOutput(options, cardWhyNot);
    // The synthesizer renders at the output's own rate, so that nothing resamples on the way.
    // A soundfont that does not load is the reason given, with or without an output.
    auto engine =
        SynthEngine::open(options.soundFonts, output ? output->sampleRate() : SoundOutput::DefaultRate, whyNot);
    if (!engine) return nullptr;
    if (!output) {
        // Every output tried, in the order tried, each with why it did not open.
        whyNot = options.soundServer
            ? "the sound server (PulseAudio or PipeWire) did not answer: " + serverWhyNot + "; "
            : std::string();
        whyNot += "the sound card (ALSA) did not open: " + cardWhyNot;
        return nullptr;
    }
    return std::make_unique<Synthesizer>(std::move(output), std::move(engine));
}

} // namespace midi
