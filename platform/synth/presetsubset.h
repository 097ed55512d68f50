// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fluidsynth.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace midi {

// A soundfont file seen with only some of its presets. FluidSynth keeps about 2.4 KB for each
// zone it loads, 9.4 MB for a whole General MIDI set, although a game plays one or two presets.
// The view is the file's own bytes up to its preset data (INFO and samples at their own
// offsets, so the samples FluidSynth reads later by offset are the file's), then preset data
// holding only the chosen presets and the instruments they use; every sample header is kept,
// so sample numbers stay. FluidSynth reads it by name through newLoader().
class PresetSubset {
public:
    struct Preset {
        int bank, program;
    };

    // The view of a whole SF2 or SF3 file holding those of `presets` it has, or null: when it has
    // none of them, or its preset tables are not what their indices say (FluidSynth is then left
    // to judge the whole file, as without a view). It must outlive the synth that loads it, which
    // reads samples through it while it plays.
    static std::unique_ptr<const PresetSubset> of(const std::string &path, std::initializer_list<Preset> presets);
    ~PresetSubset();
    PresetSubset(const PresetSubset &) = delete;
    PresetSubset &operator=(const PresetSubset &) = delete;

    // The name to load it by: no file's, and this view's alone, while it lives.
    const std::string &name() const { return m_name; }

    // A loader of FluidSynth's own kind that reads a live view by its name, and nothing else; for
    // fluid_synth_add_sfloader, which tries it before the loaders the synth has.
    static fluid_sfloader_t *newLoader(fluid_settings_t *settings);

private:
    PresetSubset() = default;
    friend struct ViewFile;

    std::string m_name;
    std::string m_path;
    std::int64_t m_prefix = 0; // the file's bytes kept, up to its preset list
    std::vector<unsigned char> m_presetList; // the rebuilt pdta LIST chunk, head and all
};

} // namespace midi
