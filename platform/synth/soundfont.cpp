// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/synth/soundfont.h"

#include <glib.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>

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

// FluidSynth logs through one process-wide handler per level. The game prints nothing but its
// own reasons, so errors are kept (the last one, per thread) to go into such a reason, and
// everything else is dropped.
thread_local std::string lastFluidError;

void keepError(int, const char *message, void *) { lastFluidError = message ? message : ""; }

void dropMessage(int, const char *, void *) { }

void dropGLibMessage(const gchar *, GLogLevelFlags, const gchar *, gpointer) { }

std::uint32_t little32(const unsigned char *bytes)
{
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
        std::uint32_t(bytes[3]) << 24;
}

// The INFO list of a soundfont holds a dozen short entries at most (one comment of up to 64 KB,
// the rest up to 256 bytes each). FluidSynth reads its entries into a list it walks from the
// start for each one, so a file of hundreds of thousands of tiny entries takes it minutes: such a
// file is refused before FluidSynth reads it.
constexpr std::uint32_t LongestInfo = 128 * 1024;

// What keeps FluidSynth from being asked to load the file at all: a file that is not there or
// cannot be read, one that is no SF2 or SF3 file (FluidSynth hands any RIFF file but those to
// libinstpatch to identify, which leaks doing so, so the header is looked at first), and one
// whose INFO list is longer than any soundfont's.
std::optional<SoundFontFault::Kind> fileFault(const std::string &path)
{
    using Kind = SoundFontFault::Kind;
    // No file's name holds a NUL: the system would be asked for the part before it.
    if (path.find('\0') != std::string::npos) return Kind::Missing;
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return Kind::Folder;
    if (!std::filesystem::exists(path, error)) return Kind::Missing;
    std::ifstream file(path, std::ios::binary);
    if (!std::filesystem::is_regular_file(path, error) || !file) return Kind::Unreadable;
    // RIFF, its size, sfbk; then the first list's head, its size and type.
    unsigned char head[24] = {};
    file.read(reinterpret_cast<char *>(head), sizeof head);
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "sfbk", 4) != 0 ||
        !fluid_is_soundfont(path.c_str()))
        return Kind::NotSoundFont;
    if (file && std::memcmp(head + 12, "LIST", 4) == 0 && std::memcmp(head + 20, "INFO", 4) == 0 &&
        little32(head + 16) > LongestInfo)
        return Kind::Crowded;
    return std::nullopt;
}

} // namespace

void quietFluidLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const int level : {FLUID_PANIC, FLUID_ERR}) fluid_set_log_function(level, keepError, nullptr);
        for (const int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, dropMessage, nullptr);
    });
}

std::string takeFluidError() { return std::exchange(lastFluidError, {}); }

int loadSoundFont(fluid_synth_t *synth, const std::string &path, SoundFontFault &fault)
{
    quietFluidLog();
    fault = {SoundFontFault::Kind::Refused, path, {}, {}};
    if (const auto kind = fileFault(path)) {
        fault.kind = *kind;
        return FLUID_FAILED;
    }
    // FluidSynth hands a file its own loader refuses to libinstpatch, which reports a damaged
    // file through GLib's log as a CRITICAL line on stderr. While a soundfont loads, GLib's
    // default log handler drops everything: the reason goes into the game's own one line.
    lastFluidError.clear();
    const GLogFunc previous = g_log_set_default_handler(dropGLibMessage, nullptr);
    const int id = fluid_synth_sfload(synth, path.c_str(), 0);
    g_log_set_default_handler(previous, nullptr);
    if (id == FLUID_FAILED) {
        fault.detail = takeFluidError();
        return FLUID_FAILED;
    }
    // Channel 1 plays bank 0, program 0 after reset: without it FluidSynth would load the file
    // and stay silent.
    if (!fluid_sfont_get_preset(fluid_synth_get_sfont_by_id(synth, id), 0, 0)) {
        fault.kind = SoundFontFault::Kind::NoPiano;
        fluid_synth_sfunload(synth, id, 0);
        return FLUID_FAILED;
    }
    return id;
}

namespace {

std::optional<SoundFontFault> checkSoundFontOnce(const std::string &path)
{
    quietFluidLog();
    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(
        new_fluid_settings(), &delete_fluid_settings);
    if (!settings) return SoundFontFault{SoundFontFault::Kind::Refused, path, takeFluidError(), {}};
    // Nothing plays: the presets are read, no sample.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.polyphony", 1);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(
        new_fluid_synth(settings.get()), &delete_fluid_synth);
    if (!synth) return SoundFontFault{SoundFontFault::Kind::Refused, path, takeFluidError(), {}};
    SoundFontFault fault;
    const bool loaded = loadSoundFont(synth.get(), path, fault) != FLUID_FAILED;
    return loaded ? std::nullopt : std::optional(fault);
}

} // namespace

std::optional<SoundFontFault> checkSoundFont(const std::string &path)
{
    auto fault = checkSoundFontOnce(path);
    // What the check held (a soundfont's presets, tens of megabytes for a large one) goes back to
    // the system: the synthesizer that then plays loads them again, on another thread whose heap
    // would not reuse these pages.
    malloc_trim(0);
    return fault;
}

bool isSoundFontFile(const std::string &path)
{
    const auto kind = fileFault(path);
    return !kind || *kind == SoundFontFault::Kind::Crowded;
}

std::vector<std::string> defaultSoundFontCandidates()
{
    // The data folders, most important first: $XDG_DATA_HOME (~/.local/share when not set),
    // then each of $XDG_DATA_DIRS (/usr/local/share:/usr/share when not set), the order in which
    // the desktop's base folders rank; a relative entry is not a folder and is passed over.
    std::vector<std::filesystem::path> folders;
    const auto absolute = [](const char *path) { return path && path[0] == '/'; };
    const char *dataHome = std::getenv("XDG_DATA_HOME");
    const char *home = std::getenv("HOME");
    if (absolute(dataHome))
        folders.emplace_back(dataHome);
    else if (absolute(home))
        folders.push_back(std::filesystem::path(home) / ".local/share");
    const char *dataDirs = std::getenv("XDG_DATA_DIRS");
    std::string_view dirs = dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share";
    while (!dirs.empty()) {
        const std::string_view dir = dirs.substr(0, dirs.find(':'));
        dirs.remove_prefix(std::min(dirs.size(), dir.size() + 1));
        if (dir.starts_with('/')) folders.emplace_back(dir);
    }
    // Each file in every folder before the next file: the system's default GM soundfont wherever
    // it is comes before a lesser one in a more important folder.
    std::vector<std::string> candidates;
    const auto inEveryFolder = [&](std::initializer_list<const char *> files) {
        for (const char *file : files) {
            for (const auto &folder : folders) candidates.push_back(folder / file);
        }
    };
    inEveryFolder({"sounds/sf2/default-GM.sf2", "sounds/sf2/FluidR3_GM.sf2"});
    candidates.push_back(fluidSynthDefault());
    inEveryFolder({"soundfonts/default.sf2", "soundfonts/FluidR3_GM.sf2", "sounds/sf3/default-GM.sf3",
        "sounds/sf2/TimGM6mb.sf2"});
    std::vector<std::string> unique;
    for (auto &path : candidates) {
        if (!path.empty() && std::find(unique.begin(), unique.end(), path) == unique.end())
            unique.push_back(std::move(path));
    }
    return unique;
}


} // namespace midi
