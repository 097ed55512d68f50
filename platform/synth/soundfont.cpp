// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/synth/soundfont.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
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

std::uint32_t little(const unsigned char *bytes, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

bool is(const char *id, const char *tag) { return std::memcmp(id, tag, 4) == 0; }

// A RIFF chunk: its tag, and where its data lies. A LIST chunk's data starts after its type.
struct Chunk {
    std::array<char, 4> id{};
    std::streamoff data = 0;
    std::uint32_t size = 0;
    std::streamoff next() const { return data + std::streamoff(size) + (size & 1); } // even offsets
};

// Reads a file's chunks in order, within the bounds of the chunk around them.
class ChunkReader {
public:
    ChunkReader(std::ifstream &file, std::streamoff at, std::streamoff end) : m_file(file), m_at(at), m_end(end) { }

    // The next chunk, whole within the bounds; nothing at the end or past it.
    std::optional<Chunk> next()
    {
        unsigned char head[8];
        if (m_at + 8 > m_end || !m_file.seekg(m_at) || !m_file.read(reinterpret_cast<char *>(head), 8))
            return std::nullopt;
        Chunk chunk;
        std::memcpy(chunk.id.data(), head, 4);
        chunk.size = little(head + 4, 4);
        chunk.data = m_at + 8;
        if (chunk.data + std::streamoff(chunk.size) > m_end) return std::nullopt;
        m_at = chunk.next();
        return chunk;
    }

    // The next chunk if it is a LIST of `type`, its data then starting after the type.
    std::optional<Chunk> nextList(const char *type)
    {
        auto chunk = next();
        char listType[4];
        if (!chunk || !is(chunk->id.data(), "LIST") || chunk->size < 4 || !m_file.seekg(chunk->data) ||
            !m_file.read(listType, 4) || !is(listType, type))
            return std::nullopt;
        chunk->data += 4;
        chunk->size -= 4;
        return chunk;
    }

private:
    std::ifstream &m_file;
    std::streamoff m_at, m_end;
};

// Whether the preset headers hold program 0 of bank 0. Each record is 38 bytes: name[20],
// program, bank, bag index (16 bits each), then three 32-bit fields; the last record only
// closes the list.
bool hasPiano(std::ifstream &file, const PresetTables::Table &presets)
{
    constexpr std::uint32_t recordSize = 38;
    for (std::uint32_t i = 0; i + 1 < presets.size / recordSize; ++i) {
        unsigned char record[recordSize];
        if (!file.seekg(presets.at + std::streamoff(i * recordSize)) ||
            !file.read(reinterpret_cast<char *>(record), recordSize))
            return false;
        if (little(record + 20, 2) == 0 && little(record + 22, 2) == 0) return true;
    }
    return false;
}

// What is wrong with the layout of a file whose RIFF header is whole, in the words after
// "damaged"; empty when FluidSynth's loader will find what it reads before any record. It reads
// the three lists in their order: INFO (even-sized entries, a version), sdta (the samples) and
// pdta (nine tables of whole records, in their order). A file it refuses goes on to FluidSynth's
// other loaders, which report their own failures on stderr, so the layout is checked here.
std::string layoutProblem(std::ifstream &file, std::streamoff end, PresetTables &found, unsigned &version)
{
    ChunkReader top(file, 12, end);
    const auto info = top.nextList("INFO");
    if (!info) return "it does not start with its INFO list";
    ChunkReader entries(file, info->data, info->data + info->size);
    std::optional<unsigned> major;
    while (const auto entry = entries.next()) {
        if (entry->size % 2) return "its INFO entry " + std::string(entry->id.data(), 4) + " has an odd size";
        unsigned char bytes[2];
        if (is(entry->id.data(), "ifil") && entry->size == 4 && file.seekg(entry->data) &&
            file.read(reinterpret_cast<char *>(bytes), 2))
            major = little(bytes, 2);
    }
    if (!major) return "it has no version";
    version = *major;
    const auto samples = top.nextList("sdta");
    if (!samples) return "no sample list follows its INFO list";
    const auto sampleData = ChunkReader(file, samples->data, samples->data + samples->size).next();
    if (!sampleData || !is(sampleData->id.data(), "smpl")) return "it has no samples";
    const auto presetList = top.nextList("pdta");
    if (!presetList) return "no preset list follows its samples";
    found.list = presetList->data - 12; // its LIST head and type
    ChunkReader tables(file, presetList->data, presetList->data + presetList->size);
    constexpr std::pair<const char *, std::uint32_t> layout[] = {{"phdr", 38}, {"pbag", 4}, {"pmod", 10}, {"pgen", 4},
        {"inst", 22}, {"ibag", 4}, {"imod", 10}, {"igen", 4}, {"shdr", 46}};
    for (std::size_t i = 0; i < found.tables.size(); ++i) {
        // Whole records, the closing one at least.
        const auto &[id, recordSize] = layout[i];
        const auto table = tables.next();
        if (!table || !is(table->id.data(), id) || table->size < recordSize || table->size % recordSize != 0)
            return "its table " + std::string(id) + " is missing, out of order or cut";
        found.tables[i] = {table->data, table->size};
    }
    return {};
}

} // namespace

std::vector<std::string> defaultSoundFontCandidates()
{
    // The data folders, most important first: $XDG_DATA_HOME (~/.local/share when not set),
    // then each of $XDG_DATA_DIRS (/usr/local/share:/usr/share when not set), as the XDG base
    // directory specification orders them; a relative entry is not a folder and is passed over.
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

SoundFontFile checkSoundFont(const std::string &path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return SoundFontFile::Missing;
    std::ifstream file(path, std::ios::binary);
    if (!file) return SoundFontFile::Missing;
    // A RIFF chunk of type sfbk, looked for before FluidSynth is asked: it hands any other RIFF
    // file to libinstpatch to identify, which leaks doing so, although only SF2 and SF3 files play.
    unsigned char head[12];
    if (!file.read(reinterpret_cast<char *>(head), sizeof head) || !is(reinterpret_cast<char *>(head), "RIFF") ||
        !is(reinterpret_cast<char *>(head + 8), "sfbk") || !isSoundFontQuietly(path))
        return SoundFontFile::NotSoundFont;
    // The RIFF chunk's size counts everything after its 8-byte head.
    const auto size = std::filesystem::file_size(path, error);
    if (error) return SoundFontFile::Damaged;
    return std::uint64_t(little(head + 4, 4)) + 8 == size ? SoundFontFile::Whole : SoundFontFile::Damaged;
}

std::optional<PresetTables> presetTables(const std::string &path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    PresetTables found;
    unsigned version = 0;
    if (!file || !layoutProblem(file, file.tellg(), found, version).empty() || (version != 2 && version != 3))
        return std::nullopt;
    return found;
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

std::string soundFontProblem(const std::string &path)
{
    // No file's name holds a NUL: the system would be asked for the part before it.
    if (path.find('\0') != std::string::npos) return "there is no soundfont file " + path;
    std::error_code error;
    switch (checkSoundFont(path)) {
    case SoundFontFile::Missing: {
        if (std::filesystem::is_directory(path, error)) return path + " is a folder, not a soundfont";
        if (std::filesystem::exists(path, error)) return "cannot read the soundfont " + path;
        return "there is no soundfont file " + path;
    }
    case SoundFontFile::NotSoundFont: return path + " is not a soundfont (no SF2 or SF3 header)";
    case SoundFontFile::Damaged: return "the soundfont " + path + " is damaged (its size does not match its header)";
    case SoundFontFile::Whole: break;
    }
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    PresetTables found;
    unsigned version = 0;
    if (const auto problem = layoutProblem(file, file.tellg(), found, version); !problem.empty())
        return "the soundfont " + path + " is damaged (" + problem + ")";
    if (version != 2 && version != 3)
        return path + " is a SoundFont " + std::to_string(version) + " file; only versions 2 and 3 play";
    if (!hasPiano(file, found.tables[0]))
        return path + " is not a General MIDI soundfont (it has no Acoustic Grand Piano, bank 0 program 0)";
    return {};
}

} // namespace midi
