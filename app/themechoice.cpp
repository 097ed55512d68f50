// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/themechoice.h"

#include "app/echo.h"
#include "app/translation.h"
#include "board/art/theme.h"

#include <algorithm>
#include <ostream>

namespace app {

// Settles the board's theme from the command line and the settings, or prints the table of themes.
// An empty result means the program goes on with theme set; a number is an exit status, and theme
// is then not for use: listing leaves it untouched, and an unknown name makes it null.
std::optional<int> chooseTheme(const Options &options, const Settings &settings, const art::Theme *&theme,
    std::ostream &out, std::ostream &err, std::string *whyNot)
{
    if (options.action == Options::Action::ListThemes) {
        // The longest name sets the column: if it has 7 characters, a name of 4 is followed by 5
        // spaces.
        std::size_t width = 0;
        for (const art::Theme &t : art::themes()) width = std::max(width, t.name.size());
        for (const art::Theme &t : art::themes()) {
            const std::string summary = translate("Themes", std::string(t.summary).c_str()).toStdString();
            out << t.name << std::string(width + 2 - t.name.size(), ' ') << summary << "\n";
        }
        // Flushed before the stream is tested, so that a failed write of buffered text still gives
        // status 1.
        out.flush();
        return out ? 0 : 1;
    }
    std::string name = options.theme;
    const bool fromSettings = name.empty() && !settings.theme.empty();
    if (fromSettings) name = settings.theme;
    if (name.empty()) {
        theme = &art::classicTheme();
        return std::nullopt;
    }
    theme = art::findTheme(name);
    if (!theme) {
        const QString named = QString::fromStdString(echo(name));
        // Both values go into one arg call, which fills %1 and %2 in a single pass; chained calls
        // would also replace a "%2" inside the player's own name.
        const std::string why =
            (fromSettings ? translate("Themes",
                                "there is no theme '%1', chosen by the setting theme in %2 "
                                "(tavix --list-themes lists them)")
                                .arg(named, QString::fromStdString(echo(settings.file)))
                          : translate("Themes", "there is no theme '%1' (tavix --list-themes lists them)").arg(named))
                .toStdString();
        err << "tavix: " << why << "\n";
        if (whyNot) *whyNot = why;
        return 1;
    }
    return std::nullopt;
}

} // namespace app
