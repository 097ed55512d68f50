// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the manual page: `tavix-manpage TEMPLATE OUTPUT [LANGUAGE]` copies the template and
// puts the program's options and further help sections, taken from the same table as --help, in
// place of its lines "@OPTIONS@" and "@SECTIONS@", and the version, date and bug address in
// place of @VERSION@, @DATE@ and @BUG_URL@. With a LANGUAGE ("de"), the template is the page in
// that language (po4a writes it from po/LANGUAGE.po) and the options come from the program's
// catalogue of that language.
#include "app/options.h"
#include "app/translation.h"
#include "app/version.h"
#include "app/wrap.h"

#include <QString>

#include <algorithm>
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
std::string sentence(const std::string &text)
{
    QString out = QString::fromStdString(roff(text));
    if (out.isEmpty()) return {};
    out[0] = out[0].toUpper();
    //: The end of a sentence of the manual page: %1 is a line of --help, such as "Show the version and exit".
    return app::translate("Manual", "%1.").arg(out).toStdString();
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
        const std::string part(word);
        out += literal ? part : QString::fromStdString(part).toUpper().toStdString();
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
        out += "\n" + sentence(app::helpText(spec.help)) + "\n";
    }
    return out;
}

std::string sectionsPart()
{
    std::string out;
    for (const app::HelpSection &section : app::helpSections()) {
        out += ".SH " + roff(headingOf(app::helpText(section.title))) + "\n";
        for (const app::HelpItem &item : section.items) {
            out += ".TP\n\\fB" + roff(app::helpTerm(item.term)) + "\\fR\n" + sentence(app::helpText(item.text)) + "\n";
        }
        if (!section.note.empty()) out += ".PP\n" + roff(app::helpText(section.note)) + "\n";
    }
    return out;
}

// groff breaks lines at spaces only: a text line with Chinese or Japanese gets roff's break
// points ("\\:") between its characters.
std::string breakable(const std::string &line)
{
    if (line.empty() || line[0] == '.' || line[0] == '\'' || line[0] == ' ') return line;
    const bool wide = app::columns(line) > std::size_t(QString::fromStdString(line).size());
    return wide ? app::withBreakPoints(line, "\\:") : line;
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
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: tavix-manpage TEMPLATE OUTPUT [LANGUAGE]\n";
        return 2;
    }
    if (argc == 4 && !app::loadTranslation(QString::fromLocal8Bit(argv[3]))) {
        std::cerr << "tavix-manpage: no catalogue for " << argv[3] << "\n";
        return 1;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "tavix-manpage: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream page;
    for (std::string line; std::getline(in, line);) {
        // po4a joins the two lines of a translated template into one: "@OPTIONS@ @SECTIONS@".
        std::istringstream words(line);
        std::string parts;
        bool placeholders = true;
        for (std::string word; placeholders && words >> word;) {
            if (word == "@OPTIONS@")
                parts += optionsPart();
            else if (word == "@SECTIONS@")
                parts += sectionsPart();
            else
                placeholders = false;
        }
        page << (placeholders && !parts.empty() ? parts : line + "\n");
    }
    std::string text = page.str();
    replaceAll(text, "@VERSION@", TAVIX_VERSION);
    replaceAll(text, "@DATE@", TAVIX_RELEASE_DATE);
    replaceAll(text, "@BUG_URL@", TAVIX_BUG_URL);
    std::ofstream out(argv[2]);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) out << breakable(line) << "\n";
    if (!out.flush()) {
        std::cerr << "tavix-manpage: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
