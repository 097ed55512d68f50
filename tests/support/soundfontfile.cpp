// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/soundfontfile.h"

#include <cmath>
#include <numbers>
#include <string_view>

namespace testsupport {
namespace {

// Builds an SF2 file in a string from the inside out: le() makes the numbers, chunk() and list()
// wrap bytes with an id and a size, and soundFontFile() joins the lists into one RIFF chunk. The
// spec's changes are made before the wrapping, so each size is counted from the bytes really put
// in.
Bytes name20(const char *text)
{
    Bytes out(text);
    // Pads a short name with zeros and cuts a long one to 20 bytes.
    out.resize(20, '\0');
    return out;
}

Bytes list(const char *type, const Bytes &chunks) { return chunk("LIST", std::string(type, 4) + chunks); }

} // namespace

Bytes le(std::uint32_t value, int size)
{
    Bytes out;
    // Shifting a 32-bit value by 32 or more is undefined, hence the test on i. It also lets le(0,
    // 12) serve as a run of zeros.
    for (int i = 0; i < size; ++i) out += char(i < 4 ? (value >> (8 * i)) & 0xFF : 0);
    return out;
}

Bytes chunk(const char *id, const Bytes &data)
{
    // The size leaves out the padding byte: three bytes of data are stored with size 3 but take up
    // four.
    return std::string(id, 4) + le(std::uint32_t(data.size()), 4) + data + (data.size() % 2 ? Bytes(1, '\0') : "");
}

Bytes soundFontFile(const SoundFontSpec &spec)
{
    constexpr int SampleFrames = 2000;
    Bytes samples;
    for (int i = 0; i < SampleFrames; ++i)
        samples += le(std::uint32_t(std::int16_t(16000 * std::sin(2 * std::numbers::pi * i / 100.25))), 2);
    samples += Bytes(2 * 46, '\0'); // the zeros that follow every sample

    Bytes phdr, pbag, pgen;
    std::uint32_t zone = 0;
    for (std::size_t i = 0; i < spec.presets.size(); ++i) {
        const auto [bank, program] = spec.presets[i];
        phdr += name20("Sine") + le(unsigned(program), 2) + le(unsigned(bank), 2) +
            le(i == 0 ? unsigned(spec.firstBag) : zone, 2) + le(0, 12);
        // `zone` runs on across the presets: with two zones each, the second preset starts at zone
        // 2.
        for (int z = 0; z < spec.zonesPerPreset; ++z, ++zone) {
            // Each zone has exactly one generator, so the zone number is also its generator index.
            pbag += le(zone, 2) + le(0, 2);
            pgen += le(41, 2) + le(spec.instrument, 2); // the instrument
        }
    }
    // The tables end with a closing record; its index marks where the last real entry stops.
    phdr += name20("EOP") + le(0, 4) + le(zone, 2) + le(0, 12);
    pbag += le(zone, 2) + le(0, 2);
    pgen += le(0, 4);
    const std::pair<const char *, Bytes> tables[] = {
        {"phdr", phdr},
        {"pbag", pbag},
        {"pmod", Bytes(10, '\0')},
        {"pgen", pgen},
        {"inst", name20("Sine") + le(0, 2) + name20("EOI") + le(1, 2)},
        {"ibag", le(0, 4) + le(2, 2) + le(0, 2)},
        {"imod", Bytes(10, '\0')},
        {"igen", le(54, 2) + le(1, 2) + le(53, 2) + le(0, 2) + le(0, 4)}, // looped; the sample
        {"shdr",
            name20("Sine") + le(0, 4) + le(SampleFrames, 4) + le(100, 4) + le(1900, 4) + le(44100, 4) + le(69, 1) +
                le(0, 1) + le(0, 2) + le(1, 2) + name20("EOS") + Bytes(26, '\0')},
    };
    Bytes pdta = spec.before;
    for (const auto &[id, data] : tables) {
        if (std::string_view(id) == spec.leaveOut) continue;
        // Cut before wrapping, so the chunk's size is one less too: a phdr of 76 bytes says 75 and
        // gets a padding byte.
        pdta += chunk(id, std::string_view(id) == spec.cutShort ? data.substr(0, data.size() - 1) : data);
    }
    Bytes body = "sfbk";
    if (spec.info)
        body += list("INFO",
            chunk("ifil", le(unsigned(spec.version), 2) + le(1, 2)) + chunk("isng", Bytes("EMU8000\0", 8)) +
                chunk("INAM", Bytes("Sine\0\0", 6)) + spec.infoMore);
    if (spec.samples) body += list("sdta", chunk("smpl", samples));
    if (spec.presetList) body += list("pdta", pdta);
    return chunk("RIFF", body);
}

} // namespace testsupport
