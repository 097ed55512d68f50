// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/desktopshell.h"

#include <QDesktopServices>
#include <QUrl>

namespace window {

bool DesktopShell::openUrl(const std::string &url)
{
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

} // namespace window
