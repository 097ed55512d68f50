// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/midi/soundfontchoice.h"

#include "platform/midi/soundfont.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

namespace midi {
namespace {

struct Chunk {
    std::array<char, 4> id{};
    std::uint32_t size = 0;
    std::streamoff data = 0; // where its data starts
};

std::uint32_t little32(const unsigned char *bytes)
{
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
        std::uint32_t(bytes[3]) << 24;
}

std::optional<Chunk> readChunk(std::ifstream &file, std::streamoff at, std::streamoff end)
{
    unsigned char head[8];
    if (at + 8 > end || !file.seekg(at) || !file.read(reinterpret_cast<char *>(head), 8)) return std::nullopt;
    Chunk chunk;
    std::memcpy(chunk.id.data(), head, 4);
    chunk.size = little32(head + 4);
    chunk.data = at + 8;
    if (chunk.data + std::streamoff(chunk.size) > end) return std::nullopt;
    return chunk;
}

bool is(const std::array<char, 4> &id, const char *tag) { return std::memcmp(id.data(), tag, 4) == 0; }

// The first chunk called `id` among those from `at` to `end`; a LIST chunk is found by its list
// type, and then its data starts after that type.
std::optional<Chunk> find(std::ifstream &file, std::streamoff at, std::streamoff end, const char *id, bool list)
{
    while (auto chunk = readChunk(file, at, end)) {
        // Chunks start on even offsets: an odd-sized one is followed by a pad byte.
        at = chunk->data + std::streamoff(chunk->size) + (chunk->size & 1);
        if (!list && is(chunk->id, id)) return chunk;
        std::array<char, 4> type{};
        if (list && is(chunk->id, "LIST") && chunk->size >= 4 && file.seekg(chunk->data) && file.read(type.data(), 4) &&
            is(type, id)) {
            chunk->data += 4;
            chunk->size -= 4;
            return chunk;
        }
    }
    return std::nullopt;
}

// Whether the preset headers hold program 0 of bank 0. Each record is 38 bytes: name[20],
// program, bank, bag index (16 bits each), then three 32-bit fields; the last record only
// closes the list.
bool hasPiano(std::ifstream &file, const Chunk &presets)
{
    constexpr std::uint32_t recordSize = 38;
    const std::uint32_t records = presets.size / recordSize;
    for (std::uint32_t i = 0; i + 1 < records; ++i) {
        unsigned char record[recordSize];
        if (!file.seekg(presets.data + std::streamoff(i * recordSize)) ||
            !file.read(reinterpret_cast<char *>(record), recordSize))
            return false;
        const unsigned program = record[20] | record[21] << 8;
        const unsigned bank = record[22] | record[23] << 8;
        if (program == 0 && bank == 0) return true;
    }
    return false;
}

} // namespace

std::string soundFontProblem(const std::string &path)
{
    switch (checkSoundFont(path)) {
    case SoundFontFile::Missing: {
        std::error_code error;
        if (std::filesystem::is_directory(path, error)) return path + " is a folder, not a soundfont";
        if (std::filesystem::exists(path, error)) return "cannot read the soundfont " + path;
        return "there is no soundfont file " + path;
    }
    case SoundFontFile::NotSoundFont: return path + " is not a soundfont (no SF2 or SF3 header)";
    case SoundFontFile::Damaged: return "the soundfont " + path + " is damaged (its size does not match its header)";
    case SoundFontFile::Whole: break;
    }
    std::ifstream file(path, std::ios::binary);
    file.seekg(0, std::ios::end);
    const std::streamoff end = file.tellg();
    const auto presetData = find(file, 12, end, "pdta", true);
    const auto presets =
        presetData ? find(file, presetData->data, presetData->data + presetData->size, "phdr", false) : std::nullopt;
    if (!presets) return "the soundfont " + path + " is damaged (it has no preset list)";
    if (!hasPiano(file, *presets))
        return path + " is not a General MIDI soundfont (it has no Acoustic Grand Piano, bank 0 program 0)";
    return {};
}

} // namespace midi
