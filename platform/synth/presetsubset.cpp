// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/synth/presetsubset.h"

#include "platform/synth/soundfont.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>

namespace midi {
namespace {

using Bytes = std::vector<unsigned char>;
// The nine tables of a pdta list, in their order: for presets (from 0) and instruments (from
// 4) a header, its bags, their modulators and their generators; then the sample headers.
using Tables = std::array<Bytes, 9>;
constexpr std::size_t Presets = 0, Instruments = 4, Bags = 1, Mods = 2, Gens = 3, Samples = 8;
constexpr std::array<std::size_t, 9> RecordSize{38, 4, 10, 4, 22, 4, 10, 4, 46};
constexpr const char *TableId[] = {"phdr", "pbag", "pmod", "pgen", "inst", "ibag", "imod", "igen", "shdr"};
constexpr unsigned InstrumentGen = 41;

unsigned get16(const unsigned char *at) { return unsigned(at[0] | at[1] << 8); }
void set16(unsigned char *at, std::size_t value) { at[0] = value & 0xFF, at[1] = (value >> 8) & 0xFF; }
std::size_t count(const Tables &tables, std::size_t table) { return tables[table].size() / RecordSize[table]; }

// Appends a zero record to `table`, returned to be filled.
unsigned char *append(Tables &to, std::size_t table)
{
    Bytes &out = to[table];
    out.resize(out.size() + RecordSize[table]);
    return out.data() + out.size() - RecordSize[table];
}

unsigned char *copyRecord(const Tables &from, Tables &to, std::size_t table, std::size_t index)
{
    const std::size_t size = RecordSize[table];
    return static_cast<unsigned char *>(std::memcpy(append(to, table), from[table].data() + index * size, size));
}

// Copies header `index` of presets or instruments (`level`) with its bags and their
// generators and modulators, every index rebased; `remap` may change each generator copied and
// says whether it is sound. False when an index is out of order or out of its table.
template<typename Remap>
bool copyHeader(const Tables &from, Tables &to, std::size_t level, std::size_t index, Remap remap)
{
    const std::size_t bagField = level == Presets ? 24 : 20;
    const unsigned char *header = from[level].data() + index * RecordSize[level];
    const unsigned char *bags = from[level + Bags].data();
    const unsigned firstBag = get16(header + bagField), endBag = get16(header + RecordSize[level] + bagField);
    if (firstBag > endBag || endBag >= count(from, level + Bags)) return false;
    set16(copyRecord(from, to, level, index) + bagField, count(to, level + Bags));
    for (unsigned bag = firstBag; bag < endBag; ++bag) {
        const unsigned gen = get16(bags + 4 * bag), endGen = get16(bags + 4 * bag + 4);
        const unsigned mod = get16(bags + 4 * bag + 2), endMod = get16(bags + 4 * bag + 6);
        if (gen > endGen || endGen >= count(from, level + Gens) || mod > endMod || endMod >= count(from, level + Mods))
            return false;
        unsigned char *newBag = copyRecord(from, to, level + Bags, bag);
        set16(newBag, count(to, level + Gens));
        set16(newBag + 2, count(to, level + Mods));
        for (unsigned i = gen; i < endGen; ++i) {
            if (!remap(copyRecord(from, to, level + Gens, i))) return false;
        }
        for (unsigned i = mod; i < endMod; ++i) copyRecord(from, to, level + Mods, i);
    }
    return true;
}

// The closing records of presets or instruments: the last header (EOP, EOI) pointing past
// every bag, the last bag past every generator and modulator, and a zero generator and modulator.
void close(const Tables &from, Tables &to, std::size_t level)
{
    const std::size_t bagField = level == Presets ? 24 : 20;
    set16(copyRecord(from, to, level, count(from, level) - 1) + bagField, count(to, level + Bags));
    unsigned char *bag = append(to, level + Bags);
    set16(bag, count(to, level + Gens));
    set16(bag + 2, count(to, level + Mods));
    append(to, level + Gens);
    append(to, level + Mods);
}

// The chosen presets and the instruments they use, renumbered in the order first used.
std::optional<Tables> subset(const Tables &from, std::initializer_list<PresetSubset::Preset> presets)
{
    Tables to;
    std::vector<int> newInstrument(count(from, Instruments), -1);
    std::vector<std::size_t> instruments;
    const auto remapInstrument = [&](unsigned char *gen) {
        if (get16(gen) != InstrumentGen) return true;
        const unsigned old = get16(gen + 2);
        if (old + 1 >= newInstrument.size()) return false;
        if (newInstrument[old] < 0) {
            newInstrument[old] = int(instruments.size());
            instruments.push_back(old);
        }
        set16(gen + 2, std::size_t(newInstrument[old]));
        return true;
    };
    for (std::size_t i = 0; i + 1 < count(from, Presets); ++i) {
        const unsigned char *header = from[Presets].data() + 38 * i;
        const unsigned program = get16(header + 20), bank = get16(header + 22);
        const bool chosen = std::any_of(presets.begin(), presets.end(),
            [&](const auto &preset) { return unsigned(preset.bank) == bank && unsigned(preset.program) == program; });
        if (chosen && !copyHeader(from, to, Presets, i, remapInstrument)) return std::nullopt;
    }
    if (to[Presets].empty()) return std::nullopt;
    for (const std::size_t old : instruments) {
        if (!copyHeader(from, to, Instruments, old, [](unsigned char *) { return true; })) return std::nullopt;
    }
    close(from, to, Presets);
    close(from, to, Instruments);
    to[Samples] = from[Samples];
    return to;
}

void put32(Bytes &out, std::size_t value)
{
    for (int i = 0; i < 4; ++i) out.push_back((value >> (8 * i)) & 0xFF);
}

// The pdta LIST chunk holding `tables`.
Bytes presetList(const Tables &tables)
{
    std::size_t size = 4;
    for (const auto &table : tables) size += 8 + table.size();
    Bytes out{'L', 'I', 'S', 'T'};
    put32(out, size);
    out.insert(out.end(), {'p', 'd', 't', 'a'});
    for (std::size_t i = 0; i < tables.size(); ++i) {
        out.insert(out.end(), TableId[i], TableId[i] + 4);
        put32(out, tables[i].size());
        out.insert(out.end(), tables[i].begin(), tables[i].end());
    }
    return out;
}

std::mutex viewsLock;
std::map<std::string, const PresetSubset *> views; // by name
unsigned viewsMade = 0;

} // namespace

// An open view as FluidSynth's loader reads it.
struct ViewFile {
    std::FILE *file;
    const PresetSubset *view;
    std::int64_t at = 0;

    std::int64_t size() const { return view->m_prefix + std::int64_t(view->m_presetList.size()); }
    int read(unsigned char *out, std::int64_t count);
};

int ViewFile::read(unsigned char *out, std::int64_t count)
{
    if (count < 0 || at + count > size()) return FLUID_FAILED;
    // The file's own bytes before its preset list, the rebuilt list after them.
    const std::int64_t own = std::clamp<std::int64_t>(view->m_prefix - at, 0, count);
    if (own > 0 && (fseeko(file, at, SEEK_SET) != 0 || std::fread(out, 1, std::size_t(own), file) != std::size_t(own)))
        return FLUID_FAILED;
    std::copy_n(view->m_presetList.begin() + (at + own - view->m_prefix), count - own, out + own);
    // The RIFF chunk's size, in bytes 4 to 7, counts the view's bytes after them.
    for (std::int64_t i = std::max<std::int64_t>(at, 4); i < std::min<std::int64_t>(at + count, 8); ++i)
        out[i - at] = ((size() - 8) >> (8 * (i - 4))) & 0xFF;
    at += count;
    return FLUID_OK;
}

std::unique_ptr<const PresetSubset> PresetSubset::of(const std::string &path, std::initializer_list<Preset> presets)
{
    const auto found = presetTables(path);
    if (!found) return nullptr;
    std::ifstream file(path, std::ios::binary);
    Tables tables;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        tables[i].resize(found->tables[i].size);
        if (!file.seekg(found->tables[i].at) ||
            !file.read(reinterpret_cast<char *>(tables[i].data()), std::streamsize(tables[i].size())))
            return nullptr;
    }
    const auto chosen = subset(tables, presets);
    if (!chosen) return nullptr;
    std::unique_ptr<PresetSubset> view(new PresetSubset);
    view->m_path = path;
    view->m_prefix = found->list;
    view->m_presetList = presetList(*chosen);
    const std::lock_guard lock(viewsLock);
    // Control characters keep the name apart from any path a player would give; the number, from
    // every other view, and so from FluidSynth's samples cached by name for another.
    view->m_name = "\x01tavix-presets-" + std::to_string(++viewsMade) + "\x01" + path;
    views[view->m_name] = view.get();
    return view;
}

PresetSubset::~PresetSubset()
{
    const std::lock_guard lock(viewsLock);
    views.erase(m_name);
}

fluid_sfloader_t *PresetSubset::newLoader(fluid_settings_t *settings)
{
    fluid_sfloader_t *loader = new_fluid_defsfloader(settings);
    if (!loader) return nullptr;
    const auto open = [](const char *name) -> void * {
        // Any other name is not this loader's: FluidSynth's own loaders, tried next, open it.
        const std::lock_guard lock(viewsLock);
        const auto it = views.find(name);
        std::FILE *file = it != views.end() ? std::fopen(it->second->m_path.c_str(), "rb") : nullptr;
        return file ? new ViewFile{file, it->second} : nullptr;
    };
    const auto read = [](void *buffer, fluid_long_long_t count, void *handle) {
        return static_cast<ViewFile *>(handle)->read(static_cast<unsigned char *>(buffer), count);
    };
    const auto seek = [](void *handle, fluid_long_long_t offset, int origin) {
        auto &file = *static_cast<ViewFile *>(handle);
        const std::int64_t to = offset + (origin == SEEK_CUR ? file.at : origin == SEEK_END ? file.size() : 0);
        if (to < 0 || to > file.size()) return FLUID_FAILED;
        file.at = to;
        return FLUID_OK;
    };
    const auto tell = [](void *handle) -> fluid_long_long_t { return static_cast<ViewFile *>(handle)->at; };
    const auto close = [](void *handle) {
        const auto *file = static_cast<ViewFile *>(handle);
        const int closed = std::fclose(file->file);
        delete file;
        return closed == 0 ? FLUID_OK : FLUID_FAILED;
    };
    fluid_sfloader_set_callbacks(loader, open, read, seek, tell, close);
    return loader;
}

} // namespace midi
