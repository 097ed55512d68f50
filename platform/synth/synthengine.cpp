// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/synth/synthengine.h"

#include "platform/synth/soundfont.h"

#include <glib.h>
#include <mutex>

namespace midi {
namespace {

// FluidSynth logs through one process-wide handler per level. The game prints nothing but its
// own reasons, so errors are kept (the last one, per thread) to go into such a reason, and
// everything else is dropped.
thread_local std::string lastFluidError;

void keepError(int, const char *message, void *) { lastFluidError = message ? message : ""; }

void dropMessage(int, const char *, void *) { }

void quietFluidLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const int level : {FLUID_PANIC, FLUID_ERR}) fluid_set_log_function(level, keepError, nullptr);
        for (const int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, dropMessage, nullptr);
    });
}

void dropGLibMessage(const gchar *, GLogLevelFlags, const gchar *, gpointer) { }

constexpr int DrumChannel = 9;

// Loads a soundfont by the name its loader knows it by; FLUID_FAILED with the reason in
// lastFluidError. FluidSynth hands a file its own loader refuses to libinstpatch, which reports
// a damaged file through GLib's log as a CRITICAL line on stderr. While a soundfont loads,
// GLib's default log handler drops everything: the reason goes into the game's own one line.
int load(fluid_synth_t *synth, const std::string &name)
{
    lastFluidError.clear();
    const GLogFunc previous = g_log_set_default_handler(dropGLibMessage, nullptr);
    const int id = fluid_synth_sfload(synth, name.c_str(), 0);
    g_log_set_default_handler(previous, nullptr);
    return id;
}

} // namespace

std::unique_ptr<SynthEngine> SynthEngine::open(
    const std::vector<std::string> &soundFontCandidates, int sampleRate, std::string &whyNot, Presets presets)
{
    quietFluidLog();
    std::unique_ptr<SynthEngine> engine(new SynthEngine);
    engine->m_settings.reset(new_fluid_settings());
    fluid_settings_t *settings = engine->m_settings.get();
    if (!settings) {
        whyNot = "cannot create the synthesizer's settings";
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
        whyNot = "cannot create the synthesizer" + (lastFluidError.empty() ? "" : ": " + lastFluidError);
        return nullptr;
    }
    if (presets == Presets::Played) {
        if (fluid_sfloader_t *loader = PresetSubset::newLoader(settings)) fluid_synth_add_sfloader(synth, loader);
    }

    // The first that loads wins; a damaged or unloadable file gives way to the next one.
    std::string loadError;
    for (const auto &path : soundFontCandidates) {
        const SoundFontFile file = checkSoundFont(path);
        if (file == SoundFontFile::Missing || file == SoundFontFile::NotSoundFont) continue;
        std::string problem = "damaged: its size does not match its header";
        if (file == SoundFontFile::Whole) {
            // The piano and the drum kit, which a GM device plays after reset; any view FluidSynth
            // refuses gives way to the whole file, so a view never makes a file fail.
            auto view = presets == Presets::Played ? PresetSubset::of(path, {{0, 0}, {128, 0}}) : nullptr;
            int id = view ? load(synth, view->name()) : FLUID_FAILED;
            if (id == FLUID_FAILED) {
                view.reset();
                id = load(synth, path);
            }
            if (id != FLUID_FAILED) {
                engine->m_view = std::move(view);
                engine->m_soundFont = path;
                engine->m_soundFontId = id;
                engine->m_sampleRate = sampleRate;
                for (int channel = 0; channel < fluid_synth_count_midi_channels(synth); ++channel) {
                    if (channel != DrumChannel) fluid_synth_program_select(synth, channel, id, 0, 0);
                }
                return engine;
            }
            problem = lastFluidError.empty() ? "FluidSynth refused it" : lastFluidError;
        }
        if (loadError.empty()) loadError = "cannot load " + path + " (" + problem + ")";
    }
    whyNot =
        !loadError.empty() ? "no usable General MIDI soundfont: " + loadError : noSoundFontFound(soundFontCandidates);
    return nullptr;
}

void SynthEngine::shortMessage(std::uint32_t message)
{
    fluid_synth_t *synth = m_synth.get();
    const int status = int(message & 0xFF);
    const int data1 = int((message >> 8) & 0x7F);
    const int data2 = int((message >> 16) & 0x7F);
    const int channel = status & 0x0F;
    if (channel == DrumChannel && !m_drumsSelected && status >= 0x80 && status < 0xF0) {
        m_drumsSelected = true;
        fluid_synth_program_select(synth, DrumChannel, m_soundFontId, 128, 0);
    }
    switch (status & 0xF0) {
    case 0x80: fluid_synth_noteoff(synth, channel, data1); break;
    case 0x90: // velocity 0 is a note-off, which FluidSynth does itself
        fluid_synth_noteon(synth, channel, data1, data2);
        break;
    case 0xA0: fluid_synth_key_pressure(synth, channel, data1, data2); break;
    case 0xB0: fluid_synth_cc(synth, channel, data1, data2); break;
    case 0xC0:
        fluid_synth_program_change(synth, channel, data1);
        if (m_view && !m_wholeLoaded && !playsItsProgram(channel)) {
            // A program the view lacks: FluidSynth put another in its place. The whole file,
            // loaded once on top of the view, has every program the file has from then on.
            m_wholeLoaded = true;
            if (load(synth, m_soundFont) != FLUID_FAILED) fluid_synth_program_change(synth, channel, data1);
        }
        break;
    case 0xD0: fluid_synth_channel_pressure(synth, channel, data1); break;
    case 0xE0: fluid_synth_pitch_bend(synth, channel, data1 | (data2 << 7)); break;
    default: // 0xF0-0xFF system messages, or no status byte at all
        break;
    }
}

bool SynthEngine::playsItsProgram(int channel) const
{
    int soundFont = 0, bank = 0, program = 0;
    fluid_preset_t *preset = fluid_synth_get_channel_preset(m_synth.get(), channel);
    return fluid_synth_get_program(m_synth.get(), channel, &soundFont, &bank, &program) == FLUID_OK && preset &&
        fluid_preset_get_banknum(preset) == bank && fluid_preset_get_num(preset) == program;
}

int SynthEngine::presetCount() const
{
    int presets = 0;
    for (int i = 0; fluid_sfont_t *soundFont = fluid_synth_get_sfont(m_synth.get(), unsigned(i)); ++i) {
        fluid_sfont_iteration_start(soundFont);
        while (fluid_sfont_iteration_next(soundFont)) ++presets;
    }
    return presets;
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
