// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Paths and values that a message repeats back to the person (a soundfont path, a port name, the
// settings file) come from outside and may be of any length or hold line breaks; a message stays
// one readable line all the same.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace app {

// The most characters (code points) of a value a message repeats.
inline constexpr std::size_t echoLimit = 200;

// `value` as a message repeats it: control characters (a line break) as '?', and past `limit`
// characters cut, ending in "…". A cut never splits a UTF-8 sequence.
std::string echo(std::string_view value, std::size_t limit = echoLimit);

// `message` with every occurrence of each of `values` repeated as echo() gives it, for a message
// written by code that repeats the values whole.
std::string withEchoes(std::string message, std::initializer_list<std::string_view> values);

} // namespace app
