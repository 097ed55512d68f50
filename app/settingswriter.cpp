// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settingswriter.h"

#include "app/settingsfile.h"

#include <optional>
#include <vector>

namespace app {
namespace {

// Changes one key of an INI settings file and leaves the other lines' text as it was.
// writeSetting() reads the file, has withSetting() build the new text in memory, and replaces the
// file whole. The line matching follows iniValue()'s rules for groups, keys and comments, so the
// line changed is the one a later read takes its value from.
std::string_view trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// As iniValue reads it back: plain where nothing in it means more, else in double quotes.
std::string quoted(std::string_view value)
{
    // A bare ';' would start a comment on reading, and outer spaces would be trimmed away. So a;b
    // is written as "a;b" in quotes, and an empty value as a pair of quotes.
    const bool plain = !value.empty() && value.find_first_of("\";#\\\n\r\t") == std::string_view::npos &&
        value.front() != ' ' && value.back() != ' ';
    if (plain) return std::string(value);
    std::string out = "\"";
    for (const char c : value) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    return out + "\"";
}

} // namespace

std::string withSetting(std::string_view text, std::string_view group, std::string_view key, std::string_view value)
{
    std::vector<std::string_view> lines;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        lines.push_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    std::optional<std::size_t> given, lastInGroup; // the line that sets the key; the group's last line
    bool inGroup = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = trimmed(lines[i]);
        if (!line.empty() && line.front() == '[') {
            inGroup = line.back() == ']' && trimmed(line.substr(1, line.size() - 2)) == group;
            if (inGroup) lastInGroup = i;
            continue;
        }
        if (!inGroup) continue;
        if (!line.empty()) lastInGroup = i;
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        const std::size_t equals = line.find('=');
        // No break here: the last duplicate wins, as in iniValue(), even when the group appears
        // twice.
        if (equals != std::string_view::npos && trimmed(line.substr(0, equals)) == key) given = i;
    }
    const std::string setting = std::string(key) + "=" + quoted(value);
    std::vector<std::string> out(lines.begin(), lines.end());
    if (given) {
        out[*given] = setting;
    } else if (lastInGroup) {
        // Goes after the group's last non-blank line, so blank lines before the next group stay
        // below the new key.
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(*lastInGroup + 1), setting);
    } else {
        // An empty text skips the separator: board, theme and dark give "[board]", then
        // "theme=dark".
        if (!out.empty() && !trimmed(out.back()).empty()) out.emplace_back();
        out.push_back("[" + std::string(group) + "]");
        out.push_back(setting);
    }
    std::string joined;
    // Each line gets its newline back, and a last line that had none gains one.
    for (const std::string &line : out) joined += line + "\n";
    return joined;
}

bool writeSetting(
    const std::string &file, std::string_view group, std::string_view key, std::string_view value, std::string &whyNot)
{
    const SmallFile read = readSmallFile(file);
    // Stops before the write, which would replace a file whose contents were never read. An Absent
    // file goes on with empty text and is created.
    if (read.status == SmallFile::Status::Ignored) {
        whyNot = "the settings file " + file + " " + read.problem;
        return false;
    }
    std::string error;
    if (writeWholeFile(file, withSetting(read.text, group, key, value), error)) return true;
    whyNot = "the settings file " + file + " cannot be written: " + error;
    return false;
}

} // namespace app
