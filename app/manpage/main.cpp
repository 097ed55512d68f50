// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the manual page: `tavix-manpage TEMPLATE OUTPUT` copies the template and puts the
// program's options and further help sections, taken from the same table as --help, in place
// of its lines "@OPTIONS@" and "@SECTIONS@", and the version, date and bug address in place of
// @VERSION@, @DATE@ and @BUG_URL@.
#include "app/options.h"
#include "app/version.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Text as roff shows it literally: a backslash and a minus escaped, and no line starting with
// a control character.
std::string roff(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

// A line of --help as a sentence of the page: "show this help and exit" becomes "Show this
// help and exit."
std::string sentence(std::string_view text)
{
    std::string out = roff(text);
    if (!out.empty()) out[0] = char(std::toupper(static_cast<unsigned char>(out[0])));
    return out + ".";
}

// A section's title as a heading: in capitals, but for words that name a file or a setting
// ("Settings in ~/.config/tavix/tavix.conf" becomes "SETTINGS IN ~/.config/tavix/tavix.conf").
std::string headingOf(std::string_view title)
{
    std::string out;
    std::size_t start = 0;
    while (start < title.size()) {
        const std::size_t end = std::min(title.find(' ', start), title.size());
        const std::string_view word = title.substr(start, end - start);
        const bool literal = word.find_first_of("/.~=[]") != std::string_view::npos;
        for (const char c : word) out += literal ? c : char(std::toupper(static_cast<unsigned char>(c)));
        if (end < title.size()) out += ' ';
        start = end + 1;
    }
    return out;
}

std::string optionsPart()
{
    std::string out;
    for (const app::OptionSpec &spec : app::optionTable()) {
        out += ".TP\n";
        if (spec.shortName) out += "\\fB\\-" + roff(std::string(1, spec.shortName)) + "\\fR, ";
        out += "\\fB" + roff(spec.name) + "\\fR";
        if (!spec.valueName.empty()) out += " \\fI" + roff(spec.valueName) + "\\fR";
        out += "\n" + sentence(spec.help) + "\n";
    }
    return out;
}

std::string sectionsPart()
{
    std::string out;
    for (const app::HelpSection &section : app::helpSections()) {
        out += ".SH " + roff(headingOf(section.title)) + "\n";
        for (const app::HelpItem &item : section.items) {
            out += ".TP\n\\fB" + roff(item.term) + "\\fR\n" + sentence(item.text) + "\n";
        }
        if (!section.note.empty()) out += ".PP\n" + roff(section.note) + "\n";
    }
    return out;
}

void replaceAll(std::string &text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::cerr << "usage: tavix-manpage TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "tavix-manpage: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream page;
    for (std::string line; std::getline(in, line);) {
        if (line == "@OPTIONS@") {
            page << optionsPart();
        } else if (line == "@SECTIONS@") {
            page << sectionsPart();
        } else {
            page << line << "\n";
        }
    }
    std::string text = page.str();
    replaceAll(text, "@VERSION@", TAVIX_VERSION);
    replaceAll(text, "@DATE@", TAVIX_RELEASE_DATE);
    replaceAll(text, "@BUG_URL@", TAVIX_BUG_URL);
    std::ofstream out(argv[2]);
    out << text;
    if (!out.flush()) {
        std::cerr << "tavix-manpage: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
