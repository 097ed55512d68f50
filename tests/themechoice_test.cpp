// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's choice of theme at start-up: the command line first, then the settings file, and
// a theme the program does not have refused in one line, before any window exists.
#include "app/options.h"
#include "app/settingsfile.h"
#include "app/themechoice.h"
#include "board/art/theme.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

class ThemeChoice : public ::testing::Test {
protected:
    ThemeChoice() { std::filesystem::create_directories(m_dir); }
    ~ThemeChoice() override { std::filesystem::remove_all(m_dir); }
    // The settings as read from a file holding `text` (nullptr: there is no file).
    app::Settings settings(const char *text)
    {
        if (text) std::ofstream(m_file) << text;
        std::ostringstream unsaid;
        return app::readSettings(m_file.string(), unsaid);
    }
    const std::filesystem::path m_dir =
        std::filesystem::temp_directory_path() / ("tavix-themes-" + std::to_string(::getpid()));
    const std::filesystem::path m_file = m_dir / "tavix.conf";
};

TEST_F(ThemeChoice, TheCommandLineComesFirstThenTheSettingThenClassic)
{
    struct Case {
        const char *name;
        const char *option; // --theme
        const char *file; // the settings file; nullptr: there is none
        const char *expect; // the theme chosen; nullptr: refused
        const char *error; // the line on stderr
    };
    const Case cases[] = {
        {"nothing chosen", "", nullptr, "classic", ""},
        {"the option", "modern", nullptr, "modern", ""},
        {"the setting", "", "[board]\ntheme=high-contrast\n", "high-contrast", ""},
        {"the setting with spaces", "", "[board]\ntheme = modern \n", "modern", ""},
        {"the option over the setting", "classic", "[board]\ntheme=modern\n", "classic", ""},
        {"the option over a wrong setting", "modern", "[board]\ntheme=chrome\n", "modern", ""},
        {"a setting in another group", "", "[sound]\ntheme=modern\n", "classic", ""},
        {"an empty setting", "", "[board]\ntheme=\n", "classic", ""},
        {"an unknown option", "Modern", nullptr, nullptr,
            "tavix: there is no theme 'Modern' (tavix --list-themes lists them)\n"},
        {"a theme's name and more", "modernx", nullptr, nullptr, "tavix: there is no theme 'modernx'"},
        {"the start of a theme's name", "mod", nullptr, nullptr, "tavix: there is no theme 'mod'"},
        {"an unknown setting", "", "[board]\ntheme=dark\n", nullptr,
            "there is no theme 'dark', chosen by the setting theme in "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(m_file);
        app::Options options;
        options.theme = c.option;
        const art::Theme *theme = nullptr;
        std::ostringstream out, err;
        const auto status = app::chooseTheme(options, settings(c.file), theme, out, err);
        EXPECT_EQ(out.str(), "");
        if (c.expect) {
            EXPECT_FALSE(status.has_value());
            ASSERT_NE(theme, nullptr);
            EXPECT_EQ(theme->name, c.expect);
            EXPECT_EQ(err.str(), "");
        } else {
            EXPECT_EQ(status, 1);
            EXPECT_NE(err.str().find(c.error), std::string::npos) << err.str();
            EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << "one line";
        }
    }
}

// A name from outside is repeated on one line; a settings file that cannot be read is said once,
// for the theme and the sound alike, and not read at all when the command line makes both choices.
TEST_F(ThemeChoice, SaysWhatIsWrongOnceAndOnOneLine)
{
    const art::Theme *theme = nullptr;
    std::ostringstream out, err;
    app::Options options;
    options.theme = "dark\nred";
    std::string whyNot;
    EXPECT_EQ(app::chooseTheme(options, settings(nullptr), theme, out, err, &whyNot), 1);
    EXPECT_EQ(err.str(), "tavix: there is no theme 'dark?red' (tavix --list-themes lists them)\n");
    EXPECT_EQ("tavix: " + whyNot + "\n", err.str()) << "the dialog's reason is the line's";

    const std::string folder = m_dir.string(); // a settings "file" that is a folder
    struct Case {
        const char *name, *theme, *soundFont, *midiPort;
        bool read;
    };
    const Case cases[] = {
        {"nothing chosen", "", "", "", true},
        {"the theme chosen", "modern", "", "", true},
        {"the soundfont chosen", "", "x.sf2", "", true},
        {"the port chosen", "", "", "128:0", true},
        {"both chosen", "modern", "x.sf2", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app::Options o;
        o.theme = c.theme;
        o.soundFont = c.soundFont;
        o.midiPort = c.midiPort;
        std::ostringstream said;
        const app::Settings read = app::settingsFor(o, folder, said);
        EXPECT_EQ(said.str(), c.read ? "tavix: ignoring the settings file " + folder + ": it is a folder\n" : "");
        EXPECT_EQ(read.file, folder);
        std::ostringstream quiet;
        EXPECT_FALSE(app::chooseTheme(o, read, theme, out, quiet).has_value());
        EXPECT_EQ(quiet.str(), "") << "said once, where the file is read";
    }
}

TEST_F(ThemeChoice, ListThemesNamesEveryThemeOnALineOfItsOwn)
{
    const char *argv[] = {"tavix", "--list-themes", "--theme", "bogus"}; // the list ends the reading
    app::Options options;
    std::ostringstream out, err;
    ASSERT_FALSE(app::handleCommandLine(4, argv, options, out, err).has_value());
    const art::Theme *theme = nullptr;
    EXPECT_EQ(app::chooseTheme(options, settings("[board]\ntheme=bogus\n"), theme, out, err), 0);
    EXPECT_EQ(err.str(), "");
    std::istringstream lines(out.str());
    std::string line;
    std::vector<std::string> names;
    // The summaries in one column, two spaces after the longest name ("high-contrast").
    const std::size_t column = std::string_view("high-contrast").size() + 2;
    while (std::getline(lines, line)) {
        names.push_back(line.substr(0, line.find(' ')));
        EXPECT_EQ(line.find_first_not_of(' ', names.back().size()), column) << line;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"classic", "modern", "high-contrast"}));

    // Written where nothing can be written (>/dev/full): the list failed, and the status says so.
    struct Full : std::streambuf {
        int overflow(int) override { return traits_type::eof(); }
    } full;
    std::ostream nowhere(&full);
    EXPECT_EQ(app::chooseTheme(options, settings(nullptr), theme, nowhere, err), 1);
}

TEST(Themes, NamesFindTheirThemeAndTheDefaultIsClassic)
{
    EXPECT_EQ(art::classicTheme().name, "classic");
    EXPECT_EQ(&art::themes().front(), &art::classicTheme());
    for (const art::Theme &theme : art::themes()) EXPECT_EQ(art::findTheme(theme.name), &theme);
    EXPECT_EQ(art::findTheme(""), nullptr);
    EXPECT_EQ(art::findTheme("high contrast"), nullptr);
    EXPECT_EQ(art::findTheme("modernx"), nullptr) << "a name is matched whole, not by its start";
    // Classic keeps the board's designed look: its 1-bit edge and the desktop's shadow colour.
    EXPECT_FALSE(art::classicTheme().softOutline);
    EXPECT_FALSE(art::classicTheme().shadowColour.has_value());
}

} // namespace
