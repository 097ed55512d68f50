// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line. It is read before any window or sound exists, so --help, --version and a
// mistyped option need no display. The options, the text of --help and the manual page all come
// from the one table in options.cpp: an option is added there and nowhere else.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// What the command line asks for.
struct Options {
    enum class Action { Play, Help, Version, ListMidiPorts, ListThemes };
    Action action = Action::Play;
    std::string soundFont; // --soundfont: the synthesizer's soundfont; empty for the setting or the default
    std::string midiPort; // --midi-port: an ALSA sequencer port instead of the synthesizer
    std::string theme; // --theme: the board's look; empty for the setting or the default
};

// One option: "--name", an optional one-letter form, the name of the value it takes (empty for
// none), its line of --help, and what it sets. An option that sets an action other than Play
// ends the reading of the command line, as with GNU tools (`tavix --help --bogus` shows help).
struct OptionSpec {
    std::string_view name;
    char shortName;
    std::string_view valueName;
    std::string_view help;
    void (*apply)(Options &options, std::string_view value);
};

// A titled list of further lines of --help and of the manual page (such as the keys).
struct HelpItem {
    std::string_view term;
    std::string_view text;
};
struct HelpSection {
    std::string_view title;
    std::span<const HelpItem> items;
    std::string_view note = {}; // a paragraph after the items
};

std::span<const OptionSpec> optionTable();
std::span<const HelpSection> helpSections();

struct ParseResult {
    Options options;
    std::string error; // why the command line was not understood; empty if it was
};

// Reads the arguments after the program's name against a table of options.
ParseResult parseOptions(std::span<const std::string_view> args, std::span<const OptionSpec> table = optionTable());

// The text of --help.
std::string usageText(
    std::span<const OptionSpec> table = optionTable(), std::span<const HelpSection> sections = helpSections());
std::string versionText(); // "tavix 1.0.0", then the copyright and licence lines

// Reads the command line and answers what needs no window: --help and --version print to `out`
// and give status 0; a command line not understood prints why and the usage to `err` and gives
// status 2. Gives nothing when the program should go on, with `options` filled in.
std::optional<int> handleCommandLine(
    int argc, const char *const *argv, Options &options, std::ostream &out, std::ostream &err);

} // namespace app
