// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/themechoice.h"

#include "board/art/theme.h"

#include <QSettings>
#include <QString>

#include <algorithm>
#include <ostream>

namespace app {

std::optional<int> chooseTheme(
    const Options &options, const std::string &settings, const art::Theme *&theme, std::ostream &out, std::ostream &err)
{
    if (options.action == Options::Action::ListThemes) {
        std::size_t width = 0;
        for (const art::Theme &t : art::themes()) width = std::max(width, t.name.size());
        for (const art::Theme &t : art::themes())
            out << t.name << std::string(width + 2 - t.name.size(), ' ') << t.summary << "\n";
        out.flush();
        return out ? 0 : 1;
    }
    std::string name = options.theme;
    std::string origin;
    if (name.empty()) {
        const QSettings stored(QString::fromStdString(settings), QSettings::IniFormat);
        name = stored.value(QStringLiteral("board/theme")).toString().trimmed().toStdString();
        if (!name.empty()) origin = ", chosen by the setting theme in " + settings;
    }
    if (name.empty()) {
        theme = &art::classicTheme();
        return std::nullopt;
    }
    theme = art::findTheme(name);
    if (!theme) {
        err << "tavix: there is no theme '" << name << "'" << origin << " (tavix --list-themes lists them)\n";
        return 1;
    }
    return std::nullopt;
}

} // namespace app
