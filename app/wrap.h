// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text for a terminal, measured in its columns: the wide characters of Chinese, Japanese and
// Korean (and the fullwidth forms) take two, every other character one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The columns UTF-8 `text` takes on a terminal.
std::size_t columns(std::string_view text);

// `text` in lines of at most `width` columns: broken at spaces, and between two characters of
// a script written without them (but not before a closing mark such as "。" or after an opening
// one such as "「"). A word wider than `width` stands on a line of its own.
std::vector<std::string> wrapLines(std::string_view text, std::size_t width);

// `text` with `mark` at each place wrapLines may break a line where there is no space (roff's
// "\\:" lets groff break a Japanese or Chinese sentence there). Runs of spaces become one.
std::string withBreakPoints(std::string_view text, std::string_view mark);

} // namespace app
