// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/desktopshell.h"

#include <QProcess>
#include <QUrl>

namespace window {

bool DesktopShell::openUrl(const std::string &url)
{
    const QUrl link(QString::fromStdString(url), QUrl::StrictMode);
    if (!link.isValid()) return false;
    // The desktop's opener, detached so that the mail program outlives the game. What the
    // opener and the program it starts print (without a mail program, a line for every browser
    // it tries) is theirs, not the game's: it goes nowhere.
    QProcess opener;
    opener.setProgram(QStringLiteral("xdg-open"));
    opener.setArguments({QString::fromLatin1(link.toEncoded())});
    opener.setStandardInputFile(QProcess::nullDevice());
    opener.setStandardOutputFile(QProcess::nullDevice());
    opener.setStandardErrorFile(QProcess::nullDevice());
    return opener.startDetached();
}

} // namespace window
