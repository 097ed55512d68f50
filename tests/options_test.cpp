// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

struct CommandLineCase {
    const char *name;
    std::vector<const char *> args; // after the program's name
    std::optional<int> status; // nothing: the game is played
    const char *outStart; // what the standard output starts with
    const char *errStart; // what the standard error starts with
};

const CommandLineCase CommandLineCases[] = {
    {"nothing plays the game", {}, std::nullopt, "", ""},
    {"--help shows the usage", {"--help"}, 0, "Usage: tavix [OPTION]...\n", ""},
    {"-h is --help", {"-h"}, 0, "Usage: tavix [OPTION]...\n", ""},
    {"--version shows the version and its copyright", {"--version"}, 0,
        "tavix " TAVIX_EXPECTED_VERSION "\nCopyright (C) 2026", ""},
    {"-V is --version", {"-V"}, 0, "tavix " TAVIX_EXPECTED_VERSION "\n", ""},
    {"reading stops at --help, as with GNU tools", {"--help", "--bogus"}, 0, "Usage: ", ""},
    {"an unknown option", {"--bogus"}, 2, "", "tavix: unrecognized option '--bogus'\nTry 'tavix --help' for more information.\n"},
    {"an unknown option before --help", {"--bogus", "--help"}, 2, "", "tavix: unrecognized option '--bogus'\n"},
    {"no abbreviations", {"--vers"}, 2, "", "tavix: unrecognized option '--vers'\n"},
    {"an unknown short option", {"-x"}, 2, "", "tavix: unrecognized option '-x'\n"},
    {"short options do not combine", {"-hV"}, 2, "", "tavix: unrecognized option '-hV'\n"},
    {"a value for an option that takes none", {"--help=yes"}, 2, "", "tavix: option '--help' takes no value\n"},
    {"an argument", {"game"}, 2, "", "tavix: unexpected argument 'game'\n"},
    {"control bytes echoed as the one rule has it", {"--a\x1b[2J\a"}, 2, "", "tavix: unrecognized option '--a?[2J?'\n"},
    {"a lone dash is an argument", {"-"}, 2, "", "tavix: unexpected argument '-'\n"},
    {"-- ends the options", {"--"}, std::nullopt, "", ""},
    {"nothing may follow --", {"--", "--help"}, 2, "", "tavix: unexpected argument '--help'\n"},
    {"an empty soundfont", {"--soundfont", ""}, 2, "", "tavix: option '--soundfont' needs a value (FILE)\n"},
    {"an empty port", {"--midi-port="}, 2, "", "tavix: option '--midi-port' needs a value (CLIENT:PORT)\n"},
};

void PrintTo(const CommandLineCase &c, std::ostream *os) { *os << c.name; }

class CommandLine : public testing::TestWithParam<CommandLineCase> { };

TEST_P(CommandLine, AnswersWithTheRightStatusAndStreams)
{
    const CommandLineCase &c = GetParam();
    std::vector<const char *> argv{"tavix"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::ostringstream out, err;
    app::Options options;
    const std::optional<int> status =
        app::handleCommandLine(static_cast<int>(argv.size()), argv.data(), options, out, err);

    EXPECT_EQ(status, c.status);
    EXPECT_TRUE(out.str().starts_with(c.outStart)) << "stdout: " << out.str();
    EXPECT_TRUE(err.str().starts_with(c.errStart)) << "stderr: " << err.str();
    // Each text goes to one stream only: the usage after an error is on stderr, nothing on stdout.
    if (!*c.outStart) {
        EXPECT_EQ(out.str(), "");
    }
    if (!*c.errStart) {
        EXPECT_EQ(err.str(), "");
    }
    // A command line not understood is answered in two lines, as GNU tools do: what was wrong
    // and where help is; not the whole usage.
    if (status == 2) {
        const std::string text = err.str();
        EXPECT_TRUE(text.ends_with("\nTry 'tavix --help' for more information.\n")) << "stderr: " << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << "stderr: " << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Options, CommandLine, testing::ValuesIn(CommandLineCases), [](const auto &row) {
    std::string name;
    for (const char *p = row.param.name; *p; ++p) name += std::isalnum(*p) ? *p : '_';
    return name;
});

// Options that take a value, in a table of the test's own; what the option was given is kept in
// `given`.
std::string given;

const app::OptionSpec ValueTable[] = {
    {"--soundfont", 'f', "FILE", "play with the soundfont FILE",
        [](app::Options &, std::string_view value) { given = value; }},
    {"--list", 0, "", "list the ports and exit",
        [](app::Options &o, std::string_view) { o.action = app::Options::Action::Version; }},
};

struct ValueCase {
    std::vector<std::string_view> args;
    const char *value; // what the option was given, or nothing when an error is due
    const char *error;
};

TEST(Options, TakeTheirValueInEachUsualForm)
{
    const ValueCase cases[] = {
        {{"--soundfont", "a.sf2"}, "a.sf2", ""},
        {{"--soundfont=a.sf2"}, "a.sf2", ""},
        {{"-f", "a.sf2"}, "a.sf2", ""},
        {{"-fa.sf2"}, "a.sf2", ""},
        {{"--soundfont=x=y"}, "x=y", ""},
        {{"--soundfont", "--list"}, "--list", ""}, // the next argument is the value, whatever it is
        {{"--soundfont"}, nullptr, "option '--soundfont' needs a value (FILE)"},
        {{"--soundfont="}, nullptr, "option '--soundfont' needs a value (FILE)"},
        {{"-f"}, nullptr, "option '--soundfont' needs a value (FILE)"},
        // An empty value names no file: it is refused, not taken for "the default".
        {{"--soundfont", ""}, nullptr, "option '--soundfont' needs a value (FILE)"},
        {{"-f", ""}, nullptr, "option '--soundfont' needs a value (FILE)"},
        {{"--list=now"}, nullptr, "option '--list' takes no value"},
    };
    for (const ValueCase &c : cases) {
        SCOPED_TRACE(c.args.front());
        given = "(not given)";
        const app::ParseResult result = app::parseOptions(c.args, ValueTable);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(given, c.value ? c.value : "(not given)");
    }
}

TEST(Options, UsageListsTheTableInAlignedColumns)
{
    // The last text is longer than a line: it wraps at 79 columns under its first word; the
    // section's note follows as a paragraph of its own.
    const app::HelpItem keys[] = {{"Space", "start a game"},
        {"1 to 9",
            "choose the level, which is how many notes the sequence grows by each round and so how "
            "many presses win"}};
    const app::HelpSection sections[] = {{"Keys", keys,
        "The letters stand for places on the keyboard, whatever the layout, so that the keys lie as the pads do."}};
    const std::string text = app::usageText(ValueTable, sections);
    EXPECT_NE(text.find("\nOptions:\n"
                        "  -f, --soundfont FILE  play with the soundfont FILE\n"
                        "      --list            list the ports and exit\n"
                        "\nKeys:\n"
                        "  Space                 start a game\n"
                        "  1 to 9                choose the level, which is how many notes the sequence\n"
                        "                        grows by each round and so how many presses win\n"
                        "\n"
                        "  The letters stand for places on the keyboard, whatever the layout, so that\n"
                        "  the keys lie as the pads do.\n"),
        std::string::npos)
        << text;
}

} // namespace
