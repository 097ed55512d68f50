// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/synth/synthengine.h"

#include "platform/synth/shortmessage.h"
#include "platform/synth/soundfont.h"

namespace midi {
namespace {

constexpr int DrumChannel = 9;

} // namespace

std::unique_ptr<SynthEngine> SynthEngine::open(
    const std::vector<std::string> &soundFontCandidates, int sampleRate, SynthFailure &failure)
{
    quietFluidLog();
    std::unique_ptr<SynthEngine> engine(new SynthEngine);
    engine->m_settings.reset(new_fluid_settings());
    fluid_settings_t *settings = engine->m_settings.get();
    if (!settings) {
        failure.noSynthesizer = true;
        return nullptr;
    }
    // Load only the samples of the presets in use: the piano's at first, 23 MB and 50 ms of CPU
    // instead of 34 MB and 75 ms with the drum kit, or 170 MB and 160 ms for the whole GM set.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    // Pinning those megabytes in RAM is not worth it for a game, and ordinary users' memlock
    // limits refuse it anyway.
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
    fluid_settings_setnum(settings, "synth.gain", Gain);
    // SynthNotes renders one note at a time, from silence: a General MIDI note takes a few
    // voices (the piano two), never 64. Each voice costs about 8 KB whether it plays or not:
    // FluidSynth's 256 cost 3.8 MB, these 64 1.8 MB.
    fluid_settings_setint(settings, "synth.polyphony", 64);
    // One thread at a time: no locks needed inside.
    fluid_settings_setint(settings, "synth.threadsafe-api", 0);
    fluid_settings_setint(settings, "synth.cpu-cores", 1);
    // No reverb or chorus: their effect units run on the sum of every note even in silence, and
    // without them the output is the plain sum of the notes, which lets each note be rendered
    // once and mixed.
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);

    engine->m_synth.reset(new_fluid_synth(settings));
    fluid_synth_t *synth = engine->m_synth.get();
    if (!synth) {
        failure.noSynthesizer = true;
        failure.detail = takeFluidError();
        return nullptr;
    }

    // The first that loads wins; a file that does not gives way to the next one.
    std::optional<SoundFontFault> refused;
    for (const auto &path : soundFontCandidates) {
        if (!isSoundFontFile(path)) continue;
        SoundFontFault fault;
        const int id = loadSoundFont(synth, path, fault);
        if (id == FLUID_FAILED) {
            if (!refused) refused = std::move(fault);
            continue;
        }
        engine->m_soundFont = path;
        engine->m_soundFontId = id;
        engine->m_sampleRate = sampleRate;
        for (int channel = 0; channel < fluid_synth_count_midi_channels(synth); ++channel) {
            if (channel != DrumChannel) fluid_synth_program_select(synth, channel, id, 0, 0);
        }
        return engine;
    }
    failure.soundFont = refused ? std::move(*refused)
                                : SoundFontFault{SoundFontFault::Kind::NoneFound, {}, {}, soundFontCandidates};
    return nullptr;
}

void SynthEngine::shortMessage(std::uint32_t message)
{
    fluid_synth_t *synth = m_synth.get();
    const ShortMessage decoded{message};
    const int data1 = decoded.data1(), data2 = decoded.data2(), channel = decoded.channel();
    if (channel == DrumChannel && !m_drumsSelected && decoded.isChannelMessage()) {
        m_drumsSelected = true;
        fluid_synth_program_select(synth, DrumChannel, m_soundFontId, 128, 0);
    }
    switch (decoded.kind()) {
    case 0x80: fluid_synth_noteoff(synth, channel, data1); break;
    case 0x90: // velocity 0 is a note-off, which FluidSynth does itself
        fluid_synth_noteon(synth, channel, data1, data2);
        break;
    case 0xA0: fluid_synth_key_pressure(synth, channel, data1, data2); break;
    case 0xB0: fluid_synth_cc(synth, channel, data1, data2); break;
    case 0xC0:
        fluid_synth_program_change(synth, channel, data1);
        break;
    case 0xD0: fluid_synth_channel_pressure(synth, channel, data1); break;
    case 0xE0: fluid_synth_pitch_bend(synth, channel, data1 | (data2 << 7)); break;
    default: // 0xF0-0xFF system messages, or no status byte at all
        break;
    }
}

void SynthEngine::silence()
{
    fluid_synth_all_notes_off(m_synth.get(), -1);
    fluid_synth_all_sounds_off(m_synth.get(), -1);
}

void SynthEngine::render(float *out, int frames)
{
    fluid_synth_write_float(m_synth.get(), frames, out, 0, 2, out, 1, 2);
}

} // namespace midi
