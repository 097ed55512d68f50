// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a soundfont the player names can play the game, told from small files made here.
#include "platform/midi/outputchoice.h"
#include "platform/midi/soundfontchoice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::string;

Bytes le(std::uint32_t value, int size)
{
    Bytes out;
    for (int i = 0; i < size; ++i) out += char((value >> (8 * i)) & 0xFF);
    return out;
}

Bytes chunk(const char *id, const Bytes &data)
{
    return std::string(id, 4) + le(std::uint32_t(data.size()), 4) + data + (data.size() % 2 ? Bytes(1, '\0') : "");
}

Bytes list(const char *type, const Bytes &chunks) { return chunk("LIST", std::string(type, 4) + chunks); }

// Preset headers for (bank, program) pairs, closed by the terminal record.
Bytes presets(const std::vector<std::pair<int, int>> &banksAndPrograms)
{
    Bytes data;
    auto record = [&](const char *name, int bank, int program) {
        Bytes title(name);
        title.resize(20, '\0');
        data += title + le(program, 2) + le(bank, 2) + le(0, 2) + le(0, 4) + le(0, 4) + le(0, 4);
    };
    for (const auto &[bank, program] : banksAndPrograms) record("preset", bank, program);
    record("EOP", 0, 0);
    return chunk("phdr", data);
}

Bytes soundFont(const Bytes &body) { return chunk("RIFF", "sfbk" + body); }

const Bytes Info = list("INFO", chunk("ifil", le(2, 2) + le(1, 2)) + chunk("INAM", "Test\0"));
const Bytes Samples = list("sdta", chunk("smpl", Bytes(92, '\0')));

class SoundFontChoice : public ::testing::Test {
protected:
    std::string write(const std::string &name, const Bytes &bytes)
    {
        const auto path = m_dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    std::filesystem::path m_dir = [] {
        auto dir = std::filesystem::temp_directory_path() / ("tavix-sf-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }();
    ~SoundFontChoice() override { std::filesystem::remove_all(m_dir); }
};

TEST_F(SoundFontChoice, aFileThatHoldsAPianoAtBankZeroProgramZeroIsPlayable)
{
    struct Case {
        const char *name;
        Bytes file;
    };
    const Case cases[] = {
        {"the piano alone", soundFont(Info + Samples + list("pdta", presets({{0, 0}})))},
        {"a whole set, the piano last", soundFont(Info + Samples + list("pdta", presets({{128, 0}, {0, 46}, {0, 0}})))},
        // Another list between, and an odd-sized chunk padded to the even offset.
        {"padded chunks",
            soundFont(Info + chunk("junk", "abc") + Samples + list("pdta", chunk("xxxx", "q") + presets({{0, 0}})))},
    };
    for (const auto &c : cases) EXPECT_EQ(midi::soundFontProblem(write("ok.sf2", c.file)), "") << c.name;
    if (std::filesystem::exists("/usr/share/sounds/sf2/FluidR3_GM.sf2")) {
        EXPECT_EQ(midi::soundFontProblem("/usr/share/sounds/sf2/FluidR3_GM.sf2"), "");
    }
}

TEST_F(SoundFontChoice, anythingElseIsRefusedWithTheReason)
{
    const Bytes whole = soundFont(Info + Samples + list("pdta", presets({{0, 0}})));
    struct Case {
        const char *name;
        Bytes file; // empty: no file at all
        const char *problem;
    };
    const Case cases[] = {
        {"no file", {}, "there is no soundfont file "},
        {"a wave file", chunk("RIFF", "WAVE" + chunk("data", Bytes(8, '\0'))),
            " is not a soundfont (no SF2 or SF3 header)"},
        {"a text file", "[sound]\nsoundfont=x\n", " is not a soundfont (no SF2 or SF3 header)"},
        {"three bytes", "RIF", " is not a soundfont (no SF2 or SF3 header)"},
        {"cut short", whole.substr(0, whole.size() - 10), " is damaged (its size does not match its header)"},
        {"no preset list", soundFont(Info + Samples), " is damaged (it has no preset list)"},
        {"presets outside the list", soundFont(Info + Samples + presets({{0, 0}})),
            " is damaged (it has no preset list)"},
        {"a list that runs past the file", soundFont(Info + Samples + "LIST" + le(4000, 4) + "pdta"), " is damaged"},
        {"no piano", soundFont(Info + Samples + list("pdta", presets({{0, 46}, {128, 0}, {1, 0}}))),
            " is not a General MIDI soundfont (it has no Acoustic Grand Piano, bank 0 program 0)"},
        {"only the terminal record", soundFont(Info + Samples + list("pdta", presets({}))),
            " is not a General MIDI soundfont"},
    };
    for (const auto &c : cases) {
        const std::string path = c.file.empty() ? (m_dir / "absent.sf2").string() : write("bad.sf2", c.file);
        const std::string problem = midi::soundFontProblem(path);
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
        EXPECT_NE(problem.find(path), std::string::npos) << c.name << ": the reason names the file";
    }
    EXPECT_NE(midi::soundFontProblem(m_dir.string()).find("is a folder"), std::string::npos);
}

// The synthesizer plays the file chosen and no other: one that passes the check but that
// FluidSynth cannot load fails the output's opening by name, instead of giving way to the
// system's soundfont; and one that fails the check is refused before anything opens, with
// where it was chosen.
TEST_F(SoundFontChoice, theOutputPlaysTheChosenFileOrNothing)
{
    midi::OutputChoice choice;
    choice.soundFont = write("hollow.sf2", soundFont(Info + Samples + list("pdta", presets({{0, 0}}))));
    std::string whyNot;
    const auto output = midi::chooseOutput(choice, whyNot);
    ASSERT_TRUE(output) << whyNot;
    EXPECT_FALSE(output(whyNot));
    EXPECT_NE(whyNot.find("cannot load " + choice.soundFont), std::string::npos) << whyNot;

    choice.soundFont = (m_dir / "gone.sf2").string();
    choice.soundFontOrigin = "the setting soundfont in /home/p/.config/tavix/tavix.conf";
    whyNot.clear();
    EXPECT_FALSE(midi::chooseOutput(choice, whyNot));
    EXPECT_EQ(whyNot, "there is no soundfont file " + choice.soundFont + " (" + choice.soundFontOrigin + ")");
}

} // namespace
