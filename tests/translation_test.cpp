// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's language: which one the environment asks for, the catalogues compiled into the
// program, and text for a terminal measured in its columns.
#include "app/options.h"
#include "app/translation.h"
#include "app/wrap.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

// Tables of cases drive three groups of checks: the environment's settings turned into a list of
// languages, catalogues loaded and asked for their text, and UTF-8 text measured and broken by
// columns. The environment is handed in as a function, so the process's own variables play no part
// in the first group. Tests that load a catalogue share it through the process and use the
// Catalogue fixture, which resets it around each one. The last test joins the groups: it measures
// the help text in each language of the Languages table.
struct WantedCase {
    const char *name;
    std::map<std::string, QString> environment;
    // In order of preference; the whole list is compared, so a wrong order fails too.
    QStringList wanted;
};

const WantedCase WantedCases[] = {
    {"nothing set is the C locale", {}, {}},
    {"LANG alone, without its encoding", {{"LANG", "de_DE.UTF-8"}}, {"de_DE"}},
    {"LANGUAGE's list comes first", {{"LANGUAGE", "fr:de"}, {"LANG", "es_ES.UTF-8"}}, {"fr", "de", "es_ES"}},
    {"LC_ALL wins over LC_MESSAGES and LANG",
        {{"LC_ALL", "it_IT.UTF-8"}, {"LC_MESSAGES", "pl_PL.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, {"it_IT"}},
    {"LC_MESSAGES wins over LANG", {{"LC_MESSAGES", "pl_PL.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, {"pl_PL"}},
    {"the C locale ignores LANGUAGE, as gettext does", {{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, {}},
    {"POSIX too", {{"LANGUAGE", "de"}, {"LANG", "POSIX"}}, {}},
    {"C.UTF-8 honours LANGUAGE", {{"LANGUAGE", "ja"}, {"LANG", "C.UTF-8"}}, {"ja", "C"}},
    {"a modifier is dropped", {{"LANG", "sr_RS.UTF-8@latin"}}, {"sr_RS"}},
    {"empty entries of LANGUAGE are skipped", {{"LANGUAGE", ":zh_CN::"}, {"LANG", "en_US.UTF-8"}}, {"zh_CN", "en_US"}},
};

TEST(Translation, WantedLanguagesAsGettextReadsThem)
{
    for (const WantedCase &c : WantedCases) {
        // A variable missing from the case's map reads as a null QString, that is, as unset.
        const auto environment = [&c](const char *name) {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? QString() : found->second;
        };
        EXPECT_EQ(app::wantedLanguages(environment), c.wanted) << c.name;
    }
}

// Each test starts and ends in English: the catalogue loaded is the process's.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override { app::loadTranslation({}); }
    // Runs even when an ASSERT has cut the test short, so its language does not reach the next
    // test.
    void TearDown() override { app::loadTranslation({}); }
};

struct LanguageCase {
    const char *language;
    // UTF-8 bytes: decoded to compare with translate's QString, searched for as they are in
    // usageText's string.
    const char *options; // "Options:" in the language
};

const LanguageCase Languages[] = {
    {"de", "Optionen:"},
    {"fr", "Options :"},
    {"es", "Opciones:"},
    {"it", "Opzioni:"},
    {"pt_BR", "Opções:"},
    {"pl", "Opcje:"},
    {"ru", "Параметры:"},
    {"ja", "オプション:"},
    {"zh_CN", "选项："},
};

TEST_F(Catalogue, EveryLanguageIsCompiledIntoTheProgram)
{
    for (const LanguageCase &c : Languages) {
        // Stops at the first failure, since the checks below would then read some other text than
        // this language's.
        ASSERT_TRUE(app::loadTranslation(QString::fromUtf8(c.language))) << c.language;
        EXPECT_EQ(app::loadedLanguage(), QString::fromUtf8(c.language));
        EXPECT_EQ(app::translate("Options", "Options:"), QString::fromUtf8(c.options)) << c.language;
        // --help is written in it before any application exists.
        EXPECT_NE(app::usageText().find(c.options), std::string::npos) << c.language;
    }
}

TEST_F(Catalogue, ARegionTakesItsLanguagesCatalogue)
{
    ASSERT_TRUE(app::loadTranslation(QStringLiteral("de_AT")));
    EXPECT_EQ(app::loadedLanguage(), QStringLiteral("de"));
    ASSERT_TRUE(app::loadTranslation(QStringLiteral("zh_CN")));
    EXPECT_EQ(app::loadedLanguage(), QStringLiteral("zh_CN"));
    // Portuguese of Portugal is not Brazil's: no catalogue, the program's English.
    EXPECT_FALSE(app::loadTranslation(QStringLiteral("pt_PT")));
    // The failed load has also dropped zh_CN, loaded just before; otherwise this would still be
    // Chinese.
    EXPECT_EQ(app::translate("Options", "Options:"), QStringLiteral("Options:"));
}

TEST_F(Catalogue, PluralFormsFollowTheCount)
{
    // This text is the lookup key and must match the program's letter for letter. The count fills
    // %n; %1 is left for arg.
    const char *source = "ignoring the settings file %1: it is larger than %n bytes";
    // English's own catalogue holds the singular.
    EXPECT_EQ(app::translate("Settings", source, nullptr, 1).arg("f"),
        "ignoring the settings file f: it is larger than 1 byte");
    EXPECT_EQ(app::translate("Settings", source, nullptr, 70000).arg("f"),
        "ignoring the settings file f: it is larger than 70000 bytes");
    // Polish has three forms: one for 1, one for numbers such as 3, and one for the rest, such as
    // 25.
    ASSERT_TRUE(app::loadTranslation(QStringLiteral("pl")));
    EXPECT_TRUE(app::translate("Settings", source, nullptr, 1).endsWith(u"1 bajt"));
    EXPECT_TRUE(app::translate("Settings", source, nullptr, 3).endsWith(u"3 bajty"));
    EXPECT_TRUE(app::translate("Settings", source, nullptr, 25).endsWith(u"25 bajtów"));
}

struct ColumnsCase {
    const char *text;
    std::size_t columns;
};

// Neither bytes nor characters are counted: "Größe" is 7 bytes but 5 columns, and the five
// characters of "オプション" take 10.
TEST(TerminalText, WideCharactersTakeTwoColumns)
{
    const ColumnsCase cases[] = {
        {"", 0},
        {"--help", 6},
        {"Größe", 5},
        {"Параметры", 9},
        {"オプション", 10},
        {"选项：", 6},
        {"テンキー 7", 10},
    };
    for (const ColumnsCase &c : cases) EXPECT_EQ(app::columns(c.text), c.columns) << c.text;
}

struct WrapCase {
    const char *name;
    const char *text;
    std::size_t width;
    std::vector<std::string> lines;
};

TEST(TerminalText, LinesBreakAtSpacesAndBetweenWideCharacters)
{
    // In the closing mark's case "あいう" fills all 6 columns, but "。" may not start a line, so "う"
    // moves down with it. In the opening mark's case "ab「" would fit in 4, but "「" may not end a
    // line.
    const WrapCase cases[] = {
        {"at spaces", "one two three", 7, {"one two", "three"}},
        {"a word wider than the line stands alone", "a looooooong b", 5, {"a", "looooooong", "b"}},
        {"between wide characters, by columns (a long-vowel mark never starts a line)", "記憶ゲームです", 6,
            {"記憶", "ゲーム", "です"}},
        {"a closing mark stays with the character before", "あいう。えお", 6, {"あい", "う。え", "お"}},
        {"an opening mark stays with the character after", "ab「あい」", 4, {"ab", "「あ", "い」"}},
        {"latin words among wide characters keep their spaces", "この ALSA ポート", 9, {"この ALSA", "ポート"}},
    };
    for (const WrapCase &c : cases) EXPECT_EQ(app::wrapLines(c.text, c.width), c.lines) << c.name;
}

TEST(TerminalText, RoffBreakPointsOnlyWhereNoSpaceIs)
{
    // In the output, "\:" never comes before "、" or inside a font escape, and the space before "で"
    // needs none.
    EXPECT_EQ(app::withBreakPoints("はい、\\fBPower\\fP です", "\\:"), "は\\:い、\\:\\fBPower\\fP で\\:す");
    EXPECT_EQ(app::withBreakPoints("plain text", "\\:"), "plain text");
}

TEST_F(Catalogue, HelpFitsTheTerminalInEveryLanguage)
{
    for (const LanguageCase &c : Languages) {
        ASSERT_TRUE(app::loadTranslation(QString::fromUtf8(c.language)));
        std::istringstream help(app::usageText());
        for (std::string line; std::getline(help, line);) {
            // The settings file's path is one word longer than the room beside the terms.
            if (line.find("/tavix/tavix.conf") != std::string::npos) continue;
            // Measured in columns, because a Japanese line has more bytes than columns.
            EXPECT_LE(app::columns(line), 79u) << c.language << ": " << line;
        }
    }
}

} // namespace
