// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/synth/synthfailure.h"

#include <fluidsynth.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace midi {

// One General MIDI synthesizer (FluidSynth) with a GM soundfont loaded, in the state of a GM
// device after reset: every channel plays program 0 (channel 10 the standard drum kit), so
// channel 1 sounds Acoustic Grand Piano without any program change. Only the piano's samples
// are loaded at first; another program's (the drum kit's too) when a channel first selects it.
// It renders on demand into the caller's buffer. Used from one thread at a time (the sound
// output's, through SynthNotes); a message takes effect at the start of the next render call.
class SynthEngine {
public:
    // Output gain. FluidSynth's default of 0.2 is quiet; at 0.9 (13 dB louder) one velocity-127
    // piano note peaks near -9.5 dBFS, and even all five of the game's notes struck together
    // stay below full scale.
    static constexpr double Gain = 0.9;

    // Loads the first candidate that can play the game (loadSoundFont), to render at
    // `sampleRate`; a candidate that is no soundfont file at all is passed over. On failure
    // returns null with why in `failure`: the first candidate refused, or that none was a
    // soundfont file. Prints nothing: FluidSynth's own log is kept quiet.
    static std::unique_ptr<SynthEngine> open(
        const std::vector<std::string> &soundFontCandidates, int sampleRate, SynthFailure &failure);
    // A MIDI short message: status byte in bits 0-7, data bytes in bits 8-15 and 16-23. Channel
    // voice messages are played; system messages and stray data bytes are ignored.
    void shortMessage(std::uint32_t message);
    // Ends every note on every channel at once: all notes off, then all sound off.
    void silence();
    // Renders `frames` frames of interleaved stereo (left, right) into `out`.
    void render(float *out, int frames);

    int activeVoiceCount() const { return fluid_synth_get_active_voice_count(m_synth.get()); }
    const std::string &soundFont() const { return m_soundFont; }
    int sampleRate() const { return m_sampleRate; }

private:
    SynthEngine() = default;

    // The synth refers to its settings, so it goes first.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> m_settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> m_synth{nullptr, delete_fluid_synth};
    std::string m_soundFont;
    int m_soundFontId = 0;
    int m_sampleRate = 0;
    bool m_drumsSelected = false;
};

} // namespace midi
