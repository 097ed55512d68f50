// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every text that tells the player the keys tells the key table's keys: --help, the manual page
// as the build writes it, and the README's table of keys, each line for line.
#include "app/options.h"
#include "board/keytable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;

Lines tableLines()
{
    Lines out;
    for (const keys::Line &line : keys::lines()) out.emplace_back(line.keys, line.does);
    return out;
}

std::string readFile(const char *path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string trimmed(std::string s)
{
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// The rows of --help's "Keys:" part: a key's names, two spaces or more, what they do, continued
// on lines that start with spaces.
Lines helpLines(const std::string &usage)
{
    Lines out;
    std::istringstream in(usage.substr(usage.find("\nKeys:\n") + 7));
    for (std::string line; std::getline(in, line) && !line.empty();) {
        if (line.starts_with("   ")) {
            out.back().second += " " + trimmed(line);
            continue;
        }
        const std::size_t gap = line.find("  ", 2);
        out.emplace_back(trimmed(line.substr(0, gap)), trimmed(line.substr(gap)));
    }
    return out;
}

std::string unroff(std::string s)
{
    for (const auto &[from, to] : {std::pair{"\\-", "-"}, {"\\e", "\\"}, {"\\fB", ""}, {"\\fR", ""}, {"\\&", ""}}) {
        for (std::size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, std::string(from).size(), to);
    }
    return s;
}

// The manual page's KEYS section: ".TP", the names in bold, then the sentence.
Lines manLines(const std::string &page, std::string &paragraph)
{
    Lines out;
    std::istringstream in(page.substr(page.find("\n.SH KEYS\n") + 10));
    for (std::string line; std::getline(in, line) && !line.starts_with(".SH");) {
        if (line == ".TP") {
            std::string names, text;
            std::getline(in, names);
            std::getline(in, text);
            out.emplace_back(unroff(names), unroff(text));
        } else if (line == ".PP") {
            std::getline(in, paragraph);
            paragraph = unroff(paragraph);
        }
    }
    return out;
}

// The README's table under its "Keys" heading: "| names | what they do |".
Lines readmeLines(const std::string &readme)
{
    Lines out;
    const std::size_t heading = readme.find("### Keys\n");
    if (heading == std::string::npos) return out;
    std::istringstream in(readme.substr(heading));
    bool inTable = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("|")) {
            if (inTable) break;
            continue;
        }
        inTable = true;
        const std::size_t middle = line.find(" | ");
        if (line.starts_with("|---") || line.starts_with("| key ")) continue;
        out.emplace_back(
            trimmed(line.substr(1, middle - 1)), trimmed(line.substr(middle + 3, line.size() - middle - 5)));
    }
    return out;
}

// A man page sentence: "Start: a new game." for "Start: a new game".
Lines asSentences(Lines lines)
{
    for (auto &[names, does] : lines) {
        does[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(does[0])));
        does += ".";
    }
    return lines;
}

TEST(KeyTexts, HelpListsTheKeyTable)
{
    const std::string usage = app::usageText();
    EXPECT_EQ(helpLines(usage), tableLines()) << usage;
    // The note on the keys' places, wrapped: the same words in the same order.
    std::string flowed;
    std::istringstream in(usage);
    for (std::string word; in >> word;) flowed += word + " ";
    EXPECT_NE(flowed.find(std::string(keys::placeNote()) + " "), std::string::npos) << usage;
}

TEST(KeyTexts, TheManualPageListsTheKeyTable)
{
    const std::string page = readFile(TAVIX_MANPAGE);
    ASSERT_FALSE(page.empty()) << "no manual page at " TAVIX_MANPAGE;
    std::string paragraph;
    EXPECT_EQ(manLines(page, paragraph), asSentences(tableLines()));
    EXPECT_EQ(paragraph, keys::placeNote());
}

TEST(KeyTexts, TheReadmeListsTheKeyTable)
{
    const std::string readme = readFile(TAVIX_README);
    ASSERT_FALSE(readme.empty()) << "no README at " TAVIX_README;
    EXPECT_EQ(readmeLines(readme), tableLines());
}

} // namespace
