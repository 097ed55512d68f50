// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/echo.h"

namespace app {

// Copies a value byte by byte into one line; withEchoes() swaps that form in wherever a message
// repeats the value.
std::string echo(std::string_view value, std::size_t limit)
{
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto byte = static_cast<unsigned char>(value[i]);
        const bool continuation = (byte & 0xC0) == 0x80;
        // Only bytes that start a character count, so exactly `limit` characters come back uncut.
        if (!continuation && characters++ == limit) return out + "…";
        out += byte < 0x20 || byte == 0x7F ? '?' : value[i];
    }
    return out;
}

std::string withEchoes(std::string message, std::initializer_list<std::string_view> values)
{
    for (const std::string_view value : values) {
        if (value.empty()) continue;
        const std::string echoed = echo(value);
        if (echoed == value) continue;
        // Searching on behind the inserted text keeps it from being replaced again.
        for (std::size_t at = message.find(value); at != std::string::npos;
             at = message.find(value, at + echoed.size()))
            message.replace(at, value.size(), echoed);
    }
    return message;
}

} // namespace app
