// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/nosounddialog.h"

#include "platform/window/errordialog.h"

#include <csignal>
#include <unistd.h>

namespace app {

void reportNoSound(const std::string &why)
{
    if (::isatty(STDERR_FILENO)) return;
    // No board was shown and nothing is left to unload: a terminating signal (the session
    // ending, a kill) ends the program at once rather than waiting behind the dialog.
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) std::signal(sig, SIG_DFL);
    QString reason = QString::fromStdString(why);
    if (!reason.isEmpty()) reason[0] = reason[0].toUpper();
    if (!reason.isEmpty() && !reason.endsWith(u'.')) reason += u'.';
    window::showErrorDialog(QStringLiteral("Tavix: no sound"),
        QStringLiteral("Tavix cannot start: no sound output could be opened."),
        QStringLiteral("%1\n\nCheck that a sound server (PipeWire or PulseAudio) is running or a sound card is "
                       "connected, and that the General MIDI soundfont is installed (Debian package "
                       "fluid-soundfont-gm).")
            .arg(reason));
}

} // namespace app
