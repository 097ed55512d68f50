// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options.h"

#include "app/echo.h"
#include "app/translation.h"
#include "app/version.h"
#include "app/wrap.h"
#include "board/keytable.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace app {
namespace {

using Action = Options::Action;

// Every option of the program, in the order --help lists them.
constexpr OptionSpec Table[] = {
    {"--help", 'h', "", QT_TRANSLATE_NOOP("Options", "show this help and exit"),
        [](Options &o, std::string_view) { o.action = Action::Help; }},
    {"--version", 'V', "", QT_TRANSLATE_NOOP("Options", "show the version and exit"),
        [](Options &o, std::string_view) { o.action = Action::Version; }},
    {"--soundfont", 0, "FILE",
        QT_TRANSLATE_NOOP("Options", "play the notes with this General MIDI soundfont (SF2 or SF3)"),
        [](Options &o, std::string_view file) { o.soundFont = file; }},
    {"--midi-port", 0, "CLIENT:PORT",
        QT_TRANSLATE_NOOP("Options", "send the notes to this ALSA sequencer port, not the built-in synthesizer"),
        [](Options &o, std::string_view port) { o.midiPort = port; }},
    {"--list-midi-ports", 0, "", QT_TRANSLATE_NOOP("Options", "list the ALSA sequencer ports that take notes and exit"),
        [](Options &o, std::string_view) { o.action = Action::ListMidiPorts; }},
    {"--theme", 0, "NAME",
        QT_TRANSLATE_NOOP("Options", "draw the board in this theme: classic (the default), modern or high-contrast"),
        [](Options &o, std::string_view name) { o.theme = name; }},
    {"--list-themes", 0, "", QT_TRANSLATE_NOOP("Options", "list the board's themes and exit"),
        [](Options &o, std::string_view) { o.action = Action::ListThemes; }},
};

constexpr HelpItem SettingItems[] = {
    {"[sound] soundfont=FILE", QT_TRANSLATE_NOOP("Options", "the soundfont when --soundfont is not given")},
    {"[board] theme=NAME", QT_TRANSLATE_NOOP("Options", "the board's theme when --theme is not given")},
};

// The board's keys, from its key table; each does what a left click in the middle of its pad,
// button or link does.
std::span<const HelpItem> keyItems()
{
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
    std::string term = spec.shortName ? std::string{'-', spec.shortName} + ", " : std::string(4, ' ');
    term += spec.name;
    if (!spec.valueName.empty()) term.append(" ").append(spec.valueName);
    return term;
}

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
        if (spec.shortName && spec.shortName == name) return &spec;
    }
    return nullptr;
}

// A message of the command line with the words it repeats in place of %1 (and %2), as echo()
// repeats them (escape and bell bytes as '?'), put in at once: a "%2" the player typed stays as
// typed.
std::string said(const char *message, std::string_view value, std::string_view more = {})
{
    const QString text = translate("Options", message);
    const QString first = QString::fromStdString(echo(value));
    if (more.empty()) return text.arg(first).toStdString();
    return text.arg(first, QString::fromStdString(echo(more))).toStdString();
}

// The text in lines of at most 79 columns, each indented.
std::string wrapped(const std::string &text, std::size_t indent)
{
    std::string out;
    for (const std::string &line : wrapLines(text, 79 - indent)) out.append(indent, ' ').append(line).append("\n");
    return out;
}

std::string translated(std::string_view source)
{
    return translate("Options", std::string(source).c_str()).toStdString();
}

} // namespace

std::span<const OptionSpec> optionTable() { return Table; }

// Further lines of --help and sections of the manual page.
std::span<const HelpSection> helpSections()
{
    static const std::array sections{
        HelpSection{QT_TRANSLATE_NOOP("Options", "Keys"), keyItems(), keys::placeNote()},
        HelpSection{QT_TRANSLATE_NOOP("Options", "Settings in $XDG_CONFIG_HOME/tavix/tavix.conf"), SettingItems,
            QT_TRANSLATE_NOOP(
                "Options", "When XDG_CONFIG_HOME is not set, the settings are in ~/.config/tavix/tavix.conf.")},
    };
    return sections;
}

ParseResult parseOptions(std::span<const std::string_view> args, std::span<const OptionSpec> table)
{
    ParseResult result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--") {
            if (i + 1 < args.size())
                result.error = said(QT_TRANSLATE_NOOP("Options", "unexpected argument '%1'"), args[i + 1]);
            return result;
        }
        const OptionSpec *spec = nullptr;
        std::optional<std::string_view> attached; // a value given as --name=VALUE or -nVALUE
        if (arg.starts_with("--")) {
            const std::size_t equals = arg.find('=');
            spec = findLong(table, arg.substr(0, equals));
            if (equals != std::string_view::npos) attached = arg.substr(equals + 1);
        } else if (arg.size() >= 2 && arg[0] == '-') {
            spec = findShort(table, arg[1]);
            if (arg.size() > 2) attached = arg.substr(2);
        } else {
            result.error = said(QT_TRANSLATE_NOOP("Options", "unexpected argument '%1'"), arg);
            return result;
        }
        if (!spec || (attached && spec->valueName.empty() && !arg.starts_with("--"))) {
            result.error = said(QT_TRANSLATE_NOOP("Options", "unrecognized option '%1'"), arg);
            return result;
        }
        std::string_view value;
        if (spec->valueName.empty()) {
            if (attached) {
                result.error = said(QT_TRANSLATE_NOOP("Options", "option '%1' takes no value"), spec->name);
                return result;
            }
        } else {
            // An empty value names nothing (`--soundfont ""` is no soundfont, not the default).
            if (attached)
                value = *attached;
            else if (i + 1 < args.size())
                value = args[++i];
            if (value.empty()) {
                result.error =
                    said(QT_TRANSLATE_NOOP("Options", "option '%1' needs a value (%2)"), spec->name, spec->valueName);
                return result;
            }
        }
        spec->apply(result.options, value);
        if (result.options.action != Action::Play) return result;
    }
    if (!result.options.soundFont.empty() && !result.options.midiPort.empty())
        result.error =
            translate("Options", "--soundfont and --midi-port exclude each other: a port plays with its own sounds")
                .toStdString();
    return result;
}

std::string helpTerm(std::string_view term)
{
    // A list of keys is put into words name by name ("keypad 7" is a name); any other term
    // (an option, a setting) stands as it is.
    if (term.starts_with('[')) return std::string(term);
    std::string out;
    //: Separates the names of a list: "Q, keypad 7, Home", "classic, modern, high-contrast".
    const std::string separator = translate("Keys", ", ").toStdString();
    for (std::size_t start = 0; start <= term.size();) {
        const std::size_t end = std::min(term.find(", ", start), term.size());
        if (start > 0) out += separator;
        out += translate("Keys", std::string(term.substr(start, end - start)).c_str()).toStdString();
        start = end + 2;
    }
    return out;
}

std::string helpText(std::string_view text)
{
    // The keys' lines are the key table's, whose texts the board's dialogs show too ("Keys").
    const std::string source(text);
    const QString options = translate("Options", source.c_str());
    return (options.toStdString() == source ? translate("Keys", source.c_str()) : options).toStdString();
}

std::string usageText(std::span<const OptionSpec> table, std::span<const HelpSection> sections)
{
    std::size_t width = 0;
    for (const OptionSpec &spec : table) width = std::max(width, columns(optionTerm(spec)));
    for (const HelpSection &section : sections) {
        for (const HelpItem &item : section.items) width = std::max(width, columns(helpTerm(item.term)));
    }
    // "  TERM  TEXT", the text wrapped at word breaks (and between the characters of a script
    // written without spaces) to lines of at most 79 columns of the terminal, wide characters
    // counting two; a word longer than the room left stands on a line of its own. It is
    // continued under its first word.
    const std::size_t indent = width + 4;
    const auto row = [width, indent](const std::string &term, const std::string &text) {
        std::string line = "  " + term;
        line.append(width + 2 - columns(term), ' ');
        bool first = true;
        for (const std::string &part : wrapLines(text, 79 - indent)) {
            if (!first) line.append("\n").append(indent, ' ');
            line += part;
            first = false;
        }
        return line + "\n";
    };

    std::string text = translate("Options", "Usage: tavix [OPTION]...").toStdString() + "\n" +
        wrapped(translate("Options",
                    "A memory game of four lit pads: the board plays a sequence of notes that grows every round; "
                    "repeat it with the mouse or the keys.")
                    .toStdString(),
            0) +
        "\n" + translate("Options", "Options:").toStdString() + "\n";
    for (const OptionSpec &spec : table) text += row(optionTerm(spec), helpText(spec.help));
    for (const HelpSection &section : sections) {
        text.append("\n")
            .append(translate("Options", "%1:").arg(QString::fromStdString(translated(section.title))).toStdString())
            .append("\n");
        for (const HelpItem &item : section.items) text += row(helpTerm(item.term), helpText(item.text));
        if (!section.note.empty()) text += "\n" + wrapped(translated(section.note), 2);
    }
    text += "\n" + translate("Options", "Report bugs at <%1>.").arg(QStringLiteral(TAVIX_BUG_URL)).toStdString() + "\n";
    return text;
}

// As GNU tools show it: the version, the copyright and the licence.
std::string versionText()
{
    return "tavix " TAVIX_VERSION "\n"
           "Copyright (C) " TAVIX_COPYRIGHT_YEARS " The Tavix developers.\n" +
        translate("Options",
            "License GPLv3+: GNU GPL version 3 or later <%1>.\n"
            "This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.")
            .arg(QStringLiteral("https://gnu.org/licenses/gpl.html"))
            .toStdString() +
        "\n";
}

std::optional<int> handleCommandLine(
    int argc, const char *const *argv, Options &options, std::ostream &out, std::ostream &err)
{
    const std::vector<std::string_view> args(argv + std::min(argc, 1), argv + argc);
    const ParseResult parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        // One line on what was wrong and where to read more, as GNU tools answer.
        err << "tavix: " << parsed.error << "\n"
            << translate("Options", "Try 'tavix --help' for more information.").toStdString() << "\n";
        return 2;
    }
    options = parsed.options;
    switch (options.action) {
    case Action::Help: out << usageText(); break;
    case Action::Version: out << versionText(); break;
    case Action::Play:
    case Action::ListMidiPorts:
    case Action::ListThemes: return std::nullopt; // answered with the settings read
    }
    if (!out.flush()) {
        err << "tavix: " << translate("Options", "cannot write to the standard output").toStdString() << "\n";
        return 1;
    }
    return 0;
}

} // namespace app
