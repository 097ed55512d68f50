// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/synth/synthesizer.h"

#include <algorithm>

namespace midi {

// Opens the first output that works and an engine at its sample rate, then chains engine, notes
// and mixer for the output's thread to play.
Synthesizer::Synthesizer(std::unique_ptr<SoundOutput> output, std::unique_ptr<SynthEngine> engine)
    : m_engine(std::move(engine)), m_notes(*m_engine), m_mixer(m_notes), m_output(std::move(output))
{
    // Comes last: from here the output's thread may use the mixer, and the engine through it.
    m_output->start(m_mixer);
}

std::unique_ptr<Synthesizer> Synthesizer::open(const Options &options, SynthFailure &failure)
{
    failure = {};
    // An empty list fails here too, before any output is opened.
    if (std::none_of(options.soundFonts.begin(), options.soundFonts.end(), isSoundFontFile)) {
        failure.soundFont = SoundFontFault{SoundFontFault::Kind::NoneFound, {}, {}, options.soundFonts};
        return nullptr;
    }
    std::unique_ptr<SoundOutput> output;
    // Once one output has opened, later calls do nothing; an empty opener leaves no fault.
    const auto tryOutput = [&](const Options::Opener &open) {
        OutputFault fault;
        if (!output && open) output = open(options, fault);
        if (!output && open) failure.outputs.push_back(std::move(fault));
    };
    if (options.soundServer) {
        tryOutput(options.pipeWire);
        tryOutput(options.soundServerStream);
    }
    tryOutput(options.card);
    // The synthesizer renders at the output's own rate, so that nothing resamples on the way.
    auto engine =
        SynthEngine::open(options.soundFonts, output ? output->sampleRate() : SoundOutput::DefaultRate, failure);
    // The engine was tried even without an output, so `failure` can hold both reasons.
    if (!engine || !output) return nullptr;
    // Drops faults left by outputs that failed before one opened.
    failure = {};
    return std::make_unique<Synthesizer>(std::move(output), std::move(engine));
}

} // namespace midi
