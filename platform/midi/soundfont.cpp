// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/midi/soundfont.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

namespace midi {
namespace {

// FluidSynth's compiled-in default soundfont (Debian builds it with the sf3 link), or empty.
std::string fluidSynthDefault()
{
    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(
        new_fluid_settings(), &delete_fluid_settings);
    if (!settings) return {};
    char *path = nullptr;
    if (fluid_settings_dupstr(settings.get(), "synth.default-soundfont", &path) != FLUID_OK || !path) return {};
    std::string result(path);
    fluid_free(path);
    return result;
}

// fluid_is_soundfont reports every file it refuses on FluidSynth's error log, which prints to
// stderr unless a handler is set; here a refusal is an answer, not an error. The handler that
// was set (FluidSynth's own, or the synthesizer's) is set again afterwards.
bool isSoundFontQuietly(const std::string &path)
{
    const fluid_log_function_t previous = fluid_set_log_function(
        FLUID_ERR, [](int, const char *, void *) {}, nullptr);
    const bool answer = fluid_is_soundfont(path.c_str());
    fluid_set_log_function(FLUID_ERR, previous, nullptr);
    return answer;
}

} // namespace

std::vector<std::string> defaultSoundFontCandidates()
{
    std::vector<std::string> candidates{
        "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        fluidSynthDefault(),
        "/usr/share/soundfonts/default.sf2",
        "/usr/share/soundfonts/FluidR3_GM.sf2",
        "/usr/share/sounds/sf3/default-GM.sf3",
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
    };
    std::vector<std::string> unique;
    for (auto &path : candidates) {
        if (!path.empty() && std::find(unique.begin(), unique.end(), path) == unique.end())
            unique.push_back(std::move(path));
    }
    return unique;
}

SoundFontFile checkSoundFont(const std::string &path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return SoundFontFile::Missing;
    std::ifstream file(path, std::ios::binary);
    if (!file) return SoundFontFile::Missing;
    // A RIFF chunk of type sfbk, looked for before FluidSynth is asked: it hands any other RIFF
    // file to libinstpatch to identify, which leaks doing so, although only SF2 and SF3 files play.
    std::array<unsigned char, 12> head{};
    if (!file.read(reinterpret_cast<char *>(head.data()), head.size()) || std::memcmp(head.data(), "RIFF", 4) != 0 ||
        std::memcmp(head.data() + 8, "sfbk", 4) != 0 || !isSoundFontQuietly(path))
        return SoundFontFile::NotSoundFont;
    // The RIFF chunk's size (little-endian, after its 4-byte tag) counts everything after its
    // 8-byte head.
    const auto size = std::filesystem::file_size(path, error);
    if (error) return SoundFontFile::Damaged;
    const std::uint64_t riffSize = std::uint64_t(head[4]) | std::uint64_t(head[5]) << 8 | std::uint64_t(head[6]) << 16 |
        std::uint64_t(head[7]) << 24;
    return riffSize + 8 == size ? SoundFontFile::Whole : SoundFontFile::Damaged;
}

std::string noSoundFontFound(const std::vector<std::string> &candidates)
{
    std::string looked;
    for (const auto &path : candidates) {
        const SoundFontFile file = checkSoundFont(path);
        if (file == SoundFontFile::Whole || file == SoundFontFile::Damaged) return {};
        looked += (looked.empty() ? "" : ", ") + path;
    }
    return "no General MIDI soundfont found (looked in " + looked + ")";
}

} // namespace midi
