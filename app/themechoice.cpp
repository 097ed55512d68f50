// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/themechoice.h"

#include "app/echo.h"
#include "board/art/theme.h"

#include <algorithm>
#include <ostream>

namespace app {

// Settles the request in stages: a listing returns a status at once, an empty option falls back to
// the setting and then to the classic theme, and a given name is looked up. An empty result means
// carry on with `theme` set; an unknown name leaves it null.
std::optional<int> chooseTheme(const Options &options, const Settings &settings, const art::Theme *&theme,
    std::ostream &out, std::ostream &err, std::string *whyNot)
{
    if (options.action == Options::Action::ListThemes) {
        std::size_t width = 0;
        for (const art::Theme &t : art::themes()) width = std::max(width, t.name.size());
        // With a longest name of 7, a name of 4 gets 5 spaces, so the summaries line up at offset
        // 9.
        for (const art::Theme &t : art::themes())
            out << t.name << std::string(width + 2 - t.name.size(), ' ') << t.summary << "\n";
        out.flush();
        return out ? 0 : 1;
    }
    std::string name = options.theme;
    std::string origin;
    if (name.empty()) {
        name = settings.theme;
        if (!name.empty()) origin = ", chosen by the setting theme in " + echo(settings.file);
    }
    if (name.empty()) {
        theme = &art::classicTheme();
        return std::nullopt;
    }
    theme = art::findTheme(name);
    if (!theme) {
        const std::string why = "there is no theme '" + echo(name) + "'" + origin + " (tavix --list-themes lists them)";
        err << "tavix: " << why << "\n";
        if (whyNot) *whyNot = why;
        return 1;
    }
    return std::nullopt;
}

} // namespace app
