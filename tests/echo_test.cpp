// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Values repeated in messages (paths, names) stay one short line.
#include "app/echo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks that echo cuts a long value to its limit and replaces control characters, and that
// withEchoes does the same to values inside a message.
TEST(Echo, ARepeatedValueStaysOneShortLine)
{
    struct Case {
        const char *name;
        std::string value;
        std::string echoed;
    };
    // Two bytes but one character: the case using it twice is one character over the limit, and
    // the cut must leave the first ü whole.
    const std::string ue = "\xC3\xBC"; // ü, two bytes
    const Case cases[] = {
        {"short", "/sf/a.sf2", "/sf/a.sf2"},
        {"just the limit", std::string(app::echoLimit, 'a'), std::string(app::echoLimit, 'a')},
        {"one over", std::string(app::echoLimit + 1, 'a'), std::string(app::echoLimit, 'a') + "…"},
        {"counted in characters", std::string(app::echoLimit - 1, 'a') + ue + ue,
            std::string(app::echoLimit - 1, 'a') + ue + "…"},
        {"a line break", "/a\nb\tc", "/a?b?c"},
    };
    for (const auto &c : cases) EXPECT_EQ(app::echo(c.value), c.echoed) << c.name;

    const std::string path(100'000, 'p');
    // The path occurs twice and both must shrink; the empty value must change nothing, though an
    // empty string matches everywhere.
    const std::string message = app::withEchoes("there is no soundfont file " + path + " (" + path + ")", {path, ""});
    EXPECT_EQ(message, "there is no soundfont file " + app::echo(path) + " (" + app::echo(path) + ")");
}

} // namespace
