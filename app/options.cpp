// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options.h"

#include "app/echo.h"
#include "app/version.h"
#include "board/keytable.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace app {
namespace {

using Action = Options::Action;

// Every option of the program, in the order --help lists them.
constexpr OptionSpec Table[] = {
    {"--help", 'h', "", "show this help and exit", [](Options &o, std::string_view) { o.action = Action::Help; }},
    {"--version", 'V', "", "show the version and exit",
        [](Options &o, std::string_view) { o.action = Action::Version; }},
    {"--soundfont", 0, "FILE", "play the notes with this General MIDI soundfont (SF2 or SF3)",
        [](Options &o, std::string_view file) { o.soundFont = file; }},
    {"--midi-port", 0, "CLIENT:PORT", "send the notes to this ALSA sequencer port, not the built-in synthesizer",
        [](Options &o, std::string_view port) { o.midiPort = port; }},
    {"--list-midi-ports", 0, "", "list the ALSA sequencer ports that take notes and exit",
        [](Options &o, std::string_view) { o.action = Action::ListMidiPorts; }},
    {"--theme", 0, "NAME", "draw the board in this theme: classic (the default), modern or high-contrast",
        [](Options &o, std::string_view name) { o.theme = name; }},
    {"--list-themes", 0, "", "list the board's themes and exit",
        [](Options &o, std::string_view) { o.action = Action::ListThemes; }},
};

constexpr HelpItem SettingItems[] = {
    {"[sound] soundfont=FILE", "the soundfont when --soundfont is not given"},
    {"[board] theme=NAME", "the board's theme when --theme is not given"},
};

// The board's keys, from its key table; each does what a left click in the middle of its pad,
// button or link does.
std::span<const HelpItem> keyItems()
{
    // Built on the first call and kept for the rest of the run, because the returned span points
    // into this vector; a local vector would leave the Keys section of helpSections dangling.
    static const std::vector<HelpItem> items = [] {
        std::vector<HelpItem> out;
        for (const keys::Line &line : keys::lines()) out.push_back({line.keys, line.does});
        return out;
    }();
    return items;
}

// The left column of an option's line in --help: "-h, --help" or "    --soundfont FILE".
std::string optionTerm(const OptionSpec &spec)
{
    // The braces make a two-character string, "-h"; in parentheses the same arguments would be a
    // count and a character. An option without a letter gets four spaces, the width of "-h, ", so
    // the long names line up.
    std::string term = spec.shortName ? std::string{'-', spec.shortName} + ", " : std::string(4, ' ');
    term += spec.name;
    if (!spec.valueName.empty()) term.append(" ").append(spec.valueName);
    return term;
}

// Compares the whole name, dashes included, so an abbreviation such as "--vers" is not found and
// gives null. A match points into the caller's table.
const OptionSpec *findLong(std::span<const OptionSpec> table, std::string_view name)
{
    for (const OptionSpec &spec : table) {
        if (spec.name == name) return &spec;
    }
    return nullptr;
}

const OptionSpec *findShort(std::span<const OptionSpec> table, char name)
{
    for (const OptionSpec &spec : table) {
        // A zero shortName marks an option without a letter; it is passed over so that a zero byte
        // in the argument cannot match it.
        if (spec.shortName && spec.shortName == name) return &spec;
    }
    return nullptr;
}

// A word of the command line as a message repeats it (escape and bell bytes as '?').
std::string quoted(std::string_view s) { return "'" + echo(s) + "'"; }

// The text in lines of at most 79 columns, each indented.
std::string wrapped(std::string_view text, std::size_t indent)
{
    std::string out, line;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
        // The 1 is the space before the word. With an indent of 2 and 70 characters collected, a
        // word of 6 ends at column 79 and stays; one of 7 would reach 80 and starts a new line. An
        // empty line takes a word of any length, so a long one is never split.
        if (!line.empty() && indent + line.size() + 1 + word.size() > 79) {
            out.append(indent, ' ').append(line).append("\n");
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
    }
    if (!line.empty()) out.append(indent, ' ').append(line).append("\n");
    return out;
}

} // namespace

std::span<const OptionSpec> optionTable() { return Table; }

// Further lines of --help and sections of the manual page.
std::span<const HelpSection> helpSections()
{
    // Static because the returned span refers to this array, which itself refers to the static
    // vector in keyItems and to SettingItems.
    static const std::array sections{
        HelpSection{"Keys", keyItems(), keys::placeNote()},
        HelpSection{"Settings in $XDG_CONFIG_HOME/tavix/tavix.conf", SettingItems,
            "When XDG_CONFIG_HOME is not set, the settings are in ~/.config/tavix/tavix.conf."},
    };
    return sections;
}

// Reads from left to right and stops at the first mistake. Options read before it stay in the
// result, so a caller has to look at `error` before using them. A repeated option replaces its
// earlier value: "--theme classic --theme modern" leaves modern.
ParseResult parseOptions(std::span<const std::string_view> args, std::span<const OptionSpec> table)
{
    ParseResult result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--") {
            if (i + 1 < args.size()) result.error = "unexpected argument " + quoted(args[i + 1]);
            return result;
        }
        const OptionSpec *spec = nullptr;
        std::optional<std::string_view> attached; // a value given as --name=VALUE or -nVALUE
        if (arg.starts_with("--")) {
            const std::size_t equals = arg.find('=');
            // Without a '=' the position is npos and substr takes the whole argument. The split is
            // at the first '=', so "--soundfont=a=b.sf2" gives the value "a=b.sf2".
            spec = findLong(table, arg.substr(0, equals));
            if (equals != std::string_view::npos) attached = arg.substr(equals + 1);
        } else if (arg.size() >= 2 && arg[0] == '-') {
            spec = findShort(table, arg[1]);
            if (arg.size() > 2) attached = arg.substr(2);
        } else {
            result.error = "unexpected argument " + quoted(arg);
            return result;
        }
        // Letters cannot be bundled: "-hV" finds h with "V" attached, and as h takes no value the
        // whole word is reported as unrecognized. "--help=x" passes this test and gets the more
        // exact message below.
        if (!spec || (attached && spec->valueName.empty() && !arg.starts_with("--"))) {
            result.error = "unrecognized option " + quoted(arg);
            return result;
        }
        // A separate value is the next argument whatever it looks like, so "--theme --help" asks
        // for a theme named "--help"; the ++i keeps the loop from reading it again as an option.
        std::string_view value;
        if (spec->valueName.empty()) {
            if (attached) {
                result.error = "option " + quoted(spec->name) + " takes no value";
                return result;
            }
        } else {
            // An empty value names nothing (`--soundfont ""` is no soundfont, not the default).
            if (attached)
                value = *attached;
            else if (i + 1 < args.size())
                value = args[++i];
            if (value.empty()) {
                result.error = "option " + quoted(spec->name) + " needs a value (" + std::string(spec->valueName) + ")";
                return result;
            }
        }
        spec->apply(result.options, value);
        // The return also skips the check after the loop, so "--soundfont a --midi-port b --help"
        // shows the help instead of an error.
        if (result.options.action != Action::Play) return result;
    }
    if (!result.options.soundFont.empty() && !result.options.midiPort.empty())
        result.error = "--soundfont and --midi-port exclude each other: a port plays with its own sounds";
    return result;
}

std::string usageText(std::span<const OptionSpec> table, std::span<const HelpSection> sections)
{
    // One width serves the options and all sections, so their texts start in the same column. "
    // --midi-port CLIENT:PORT" alone makes it at least 27.
    std::size_t width = 0;
    for (const OptionSpec &spec : table) width = std::max(width, optionTerm(spec).size());
    for (const HelpSection &section : sections) {
        for (const HelpItem &item : section.items) width = std::max(width, item.term.size());
    }
    // "  TERM  TEXT", the text wrapped at word breaks to lines of at most 79 columns (a word
    // longer than the room left stands on a line of its own), continued under its first word.
    const std::size_t indent = width + 4;
    const auto row = [width, indent](std::string_view term, std::string_view text) {
        std::string line = "  " + std::string(term);
        // With a width of 27, "-h, --help" (10) gets 19 spaces: 2 + 10 + 19 = 31, which is the
        // indent. A term not counted in the width above could make this unsigned subtraction wrap
        // around.
        line.append(width + 2 - term.size(), ' ');
        std::size_t column = indent;
        bool first = true;
        while (!text.empty()) {
            const std::size_t space = text.find(' ');
            const std::string_view word = text.substr(0, space);
            text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
            // `first` is true at the start of a line and holds back both the break and the space,
            // so a word too long for the line is still placed and no empty line arises.
            if (!first && column + 1 + word.size() > 79) {
                line.append("\n").append(indent, ' ');
                column = indent;
                first = true;
            }
            if (!first) {
                line += ' ';
                ++column;
            }
            line += word;
            column += word.size();
            first = false;
        }
        return line + "\n";
    };

    std::string text = "Usage: tavix [OPTION]...\n"
                       "A memory game of four lit pads: the board plays a sequence of notes that grows\n"
                       "every round; repeat it with the mouse or the keys.\n\nOptions:\n";
    for (const OptionSpec &spec : table) text += row(optionTerm(spec), spec.help);
    for (const HelpSection &section : sections) {
        text.append("\n").append(section.title).append(":\n");
        for (const HelpItem &item : section.items) text += row(item.term, item.text);
        if (!section.note.empty()) text += "\n" + wrapped(section.note, 2);
    }
    text += "\nReport bugs at <" TAVIX_BUG_URL ">.\n";
    return text;
}

// As GNU tools show it: the version, the copyright and the licence.
std::string versionText()
{
    return "tavix " TAVIX_VERSION "\n"
           "Copyright (C) " TAVIX_COPYRIGHT_YEARS " The Tavix developers.\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::optional<int> handleCommandLine(
    int argc, const char *const *argv, Options &options, std::ostream &out, std::ostream &err)
{
    // The min keeps the start from passing the end when argc is 0. The views point into argv, so
    // they are good only as long as it is.
    const std::vector<std::string_view> args(argv + std::min(argc, 1), argv + argc);
    const ParseResult parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        // One line on what was wrong and where to read more, as GNU tools answer.
        err << "tavix: " << parsed.error << "\nTry 'tavix --help' for more information.\n";
        return 2;
    }
    // Copied only after a parse without an error, so a mistyped command line leaves the caller's
    // options as they were.
    options = parsed.options;
    switch (options.action) {
    case Action::Help: out << usageText(); break;
    case Action::Version: out << versionText(); break;
    case Action::Play:
    case Action::ListMidiPorts:
    case Action::ListThemes: return std::nullopt; // answered with the settings read
    }
    // The stream may hold the text back, so a full disk can first show at the flush; without this
    // check --help could give status 0 with its text lost.
    if (!out.flush()) {
        err << "tavix: cannot write to the standard output\n";
        return 1;
    }
    return 0;
}

} // namespace app
