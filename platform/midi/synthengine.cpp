// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/midi/synthengine.h"

#include "platform/midi/soundfont.h"

#include <fluidsynth.h>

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
        fluid_set_log_function(FLUID_PANIC, keepError, nullptr);
        fluid_set_log_function(FLUID_ERR, keepError, nullptr);
        fluid_set_log_function(FLUID_WARN, dropMessage, nullptr);
        fluid_set_log_function(FLUID_INFO, dropMessage, nullptr);
        fluid_set_log_function(FLUID_DBG, dropMessage, nullptr);
    });
}

// FluidSynth hands a file its own loader refuses to libinstpatch, which reports a damaged file
// through GLib's log as a CRITICAL line on stderr. While a soundfont loads, GLib's default log
// handler drops everything: the reason goes into the game's own one line instead.
class QuietGLibLog {
public:
    QuietGLibLog()
        : m_previous(g_log_set_default_handler([](const gchar *, GLogLevelFlags, const gchar *, gpointer) {}, nullptr))
    { }
    ~QuietGLibLog() { g_log_set_default_handler(m_previous, nullptr); }
    QuietGLibLog(const QuietGLibLog &) = delete;
    QuietGLibLog &operator=(const QuietGLibLog &) = delete;

private:
    GLogFunc m_previous;
};

constexpr int DrumChannel = 9;

} // namespace

struct SynthEngine::Handles {
    fluid_settings_t *settings = nullptr;
    fluid_synth_t *synth = nullptr;
    std::string soundFont;
    int soundFontId = 0;
    int sampleRate = 0;
    bool drumsSelected = false;

    Handles() = default;
    Handles(const Handles &) = delete;
    Handles &operator=(const Handles &) = delete;
    ~Handles()
    {
        // The synth refers to its settings, so it goes first.
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

SynthEngine::SynthEngine(std::unique_ptr<Handles> handles) : m_handles(std::move(handles)) { }

SynthEngine::~SynthEngine() = default;

std::unique_ptr<SynthEngine> SynthEngine::open(
    const std::vector<std::string> &soundFontCandidates, int sampleRate, std::string &whyNot)
{
    quietFluidLog();
    auto handles = std::make_unique<Handles>();
    handles->settings = new_fluid_settings();
    if (!handles->settings) {
        whyNot = "cannot create the synthesizer's settings";
        return nullptr;
    }
    fluid_settings_t *settings = handles->settings;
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

    handles->synth = new_fluid_synth(settings);
    if (!handles->synth) {
        whyNot = "cannot create the synthesizer" + (lastFluidError.empty() ? "" : ": " + lastFluidError);
        return nullptr;
    }

    // The first that loads wins; a damaged or unloadable file gives way to the next one.
    std::string loadError;
    for (const auto &path : soundFontCandidates) {
        const SoundFontFile file = checkSoundFont(path);
        if (file == SoundFontFile::Missing || file == SoundFontFile::NotSoundFont) continue;
        std::string problem = "damaged: its size does not match its header";
        if (file == SoundFontFile::Whole) {
            lastFluidError.clear();
            const QuietGLibLog quiet;
            const int id = fluid_synth_sfload(handles->synth, path.c_str(), 0);
            if (id != FLUID_FAILED) {
                handles->soundFont = path;
                handles->soundFontId = id;
                handles->sampleRate = sampleRate;
                for (int channel = 0; channel < fluid_synth_count_midi_channels(handles->synth); ++channel) {
                    if (channel != DrumChannel) fluid_synth_program_select(handles->synth, channel, id, 0, 0);
                }
                return std::unique_ptr<SynthEngine>(new SynthEngine(std::move(handles)));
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
    fluid_synth_t *synth = m_handles->synth;
    const int status = int(message & 0xFF);
    const int data1 = int((message >> 8) & 0x7F);
    const int data2 = int((message >> 16) & 0x7F);
    const int channel = status & 0x0F;
    if (channel == DrumChannel && !m_handles->drumsSelected && status >= 0x80 && status < 0xF0) {
        m_handles->drumsSelected = true;
        fluid_synth_program_select(synth, DrumChannel, m_handles->soundFontId, 128, 0);
    }
    switch (status & 0xF0) {
    case 0x80: fluid_synth_noteoff(synth, channel, data1); break;
    case 0x90: // velocity 0 is a note-off, which FluidSynth does itself
        fluid_synth_noteon(synth, channel, data1, data2);
        break;
    case 0xA0: fluid_synth_key_pressure(synth, channel, data1, data2); break;
    case 0xB0: fluid_synth_cc(synth, channel, data1, data2); break;
    case 0xC0: fluid_synth_program_change(synth, channel, data1); break;
    case 0xD0: fluid_synth_channel_pressure(synth, channel, data1); break;
    case 0xE0: fluid_synth_pitch_bend(synth, channel, data1 | (data2 << 7)); break;
    default: // 0xF0-0xFF system messages, or no status byte at all
        break;
    }
}

void SynthEngine::silence()
{
    fluid_synth_all_notes_off(m_handles->synth, -1);
    fluid_synth_all_sounds_off(m_handles->synth, -1);
}

void SynthEngine::render(float *out, int frames)
{
    fluid_synth_write_float(m_handles->synth, frames, out, 0, 2, out, 1, 2);
}

int SynthEngine::activeVoiceCount() const { return fluid_synth_get_active_voice_count(m_handles->synth); }

const std::string &SynthEngine::soundFont() const { return m_handles->soundFont; }

int SynthEngine::sampleRate() const { return m_handles->sampleRate; }

} // namespace midi
