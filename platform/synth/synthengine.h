// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/synth/presetsubset.h"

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
// Of the presets themselves only those two are taken in, until a channel selects another.
// It renders on demand into the caller's buffer. Used from one thread at a time (the sound
// output's, through SynthNotes); a message takes effect at the start of the next render call.
class SynthEngine {
public:
    // Output gain. FluidSynth's default of 0.2 is quiet; at 0.9 (13 dB louder) one velocity-127
    // piano note peaks near -9.5 dBFS, and even all five of the game's notes struck together
    // stay below full scale.
    static constexpr double Gain = 0.9;

    // Which presets FluidSynth takes in: only the piano and the drum kit at first (then the whole
    // file once a channel selects a program they are not), or every one from the start.
    enum class Presets { Played, Every };

    // Loads the first candidate that is a whole soundfont FluidSynth can load, to render at
    // `sampleRate`. On failure returns null and gives a one-line reason. Prints nothing:
    // FluidSynth's own log is kept quiet. Both kinds of `presets` sound the same, sample for
    // sample, and succeed or fail alike; Played takes 9 MB less with a whole General MIDI set.
    static std::unique_ptr<SynthEngine> open(const std::vector<std::string> &soundFontCandidates, int sampleRate,
        std::string &whyNot, Presets presets = Presets::Played);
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
    // How many presets FluidSynth holds, in every soundfont loaded.
    int presetCount() const;

private:
    SynthEngine() = default;
    // Whether the preset the channel plays is the bank and program it selected.
    bool playsItsProgram(int channel) const;

    // What the synth's first soundfont was loaded from, if a view; it outlives the synth.
    std::unique_ptr<const PresetSubset> m_view;
    // The synth refers to its settings, so it goes first.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> m_settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> m_synth{nullptr, delete_fluid_synth};
    std::string m_soundFont;
    int m_soundFontId = 0;
    int m_sampleRate = 0;
    bool m_drumsSelected = false;
    bool m_wholeLoaded = false;
};

} // namespace midi
