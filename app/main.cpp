// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the form engine creates the board, loads it, shows it and delivers its events
// until the board is unloaded.
#include "app/boardmenu.h"
#include "app/dialogs.h"
#include "app/echo.h"
#include "app/failuredialog.h"
#include "app/options.h"
#include "app/sessionboard.h"
#include "app/soundchoice.h"
#include "app/statistics.h"
#include "app/themechoice.h"
#include "app/translation.h"
#include "board/art/theme.h"
#include "board/frmtavix.h"
#include "platform/forms/engine.h"
#include "platform/window/application.h"
#include "platform/window/desktopshell.h"
#include "platform/window/formwindow.h"
#include "platform/window/painting.h"
#include "platform/window/qthost.h"

#include <iostream>
#include <malloc.h>

int main(int argc, char *argv[])
{
    // Blocks of 128 KB and more (the rendered notes, a few hundred KB each, made and dropped all
    // game long) are mapped on their own and handed back when freed. Left to itself, glibc
    // raises that threshold to the largest block freed so far, and the notes then pile up in
    // the sound thread's arena, whose holes it never hands back.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // In the player's language from the first line on: --help and the start-up failures are
    // written before the application exists.
    app::loadTranslations();
    app::Options options;
    if (const auto status = app::handleCommandLine(argc, argv, options, std::cout, std::cerr)) return *status;
    const app::Settings settings = app::settingsFor(options, app::settingsFile(), std::cerr);
    const art::Theme *theme = nullptr;
    std::string noTheme;
    if (const auto status = app::chooseTheme(options, settings, theme, std::cout, std::cerr, &noTheme)) {
        if (!noTheme.empty()) app::reportStartFailure(app::themeFailureText(noTheme, settings.file), argc, argv);
        return *status;
    }
    if (const auto status = app::chooseSound(options, settings, std::cout, std::cerr)) {
        if (app::soundFailure()) app::reportStartFailure(*app::soundFailure(), argc, argv);
        return *status;
    }
    const auto application = window::openApplication(argc, argv, [](std::string_view v) { return app::echo(v); });
    app::installTranslations();
    QApplication::setApplicationName(QStringLiteral("tavix"));
    QApplication::setDesktopFileName(QStringLiteral("org.tavix.Tavix"));
    window::installFontSubstitutes();

    // One board per desktop session: a later launch brings the running board to the front
    // instead, before any sound opens.
    app::SessionBoard session;
    const window::LaunchTokens tokens = window::launchTokens();
    const auto claim = session.claim(app::launchPlatformData(tokens.activationToken, tokens.startupId));
    if (claim == app::SessionBoard::Claim::Raised) return 0;
    if (claim != app::SessionBoard::Claim::Board) {
        std::cerr << "tavix: " << session.problem().toStdString() << "\n";
    }

    // The sound opens while the window gets ready; the board's Load takes it.
    const app::EarlyOutput sound;

    forms::EventQueue events;
    window::QtHost host(events);
    platform::setHost(&host);
    window::DesktopShell desktop;
    platform::setShell(&desktop);

    const window::SystemFonts fonts; // read while the board loads its pictures and its sound
    auto board = std::make_unique<frmTavix>(*theme);
    window::FormWindow boardWindow(*board, events);
    if (theme->softOutline) boardWindow.softenOutline();
    forms::Engine engine(events, host, boardWindow);
    app::Statistics statistics(app::statisticsFile(), std::cerr);
    board->reportEndsTo(&statistics);
    midi::OutputChoice playing = app::outputChoice(options, settings); // as the menu changes it
    app::Dialogs dialogs(&boardWindow, statistics, [&playing] { return app::soundInUse(playing); });
    app::BoardMenu menu(*board, boardWindow, dialogs, *theme, playing, settings.file);
    if (claim == app::SessionBoard::Claim::Board) {
        session.serve([&boardWindow](const QByteArray &token) { return boardWindow.bringToFront(token); },
            [&events, &menu](const QString &action) {
                // The window manager's close, which ends the board whatever it is busy with.
                if (action == QLatin1String("quit")) {
                    events.push_back(forms::FormEvent::close());
                    return true;
                }
                // The menu's other items, by their names, as if chosen from it.
                return menu.trigger(action);
            });
    }
    const int status = engine.run(std::move(board));
    if (status != 0 && app::soundFailure()) app::reportStartFailure(*app::soundFailure(), argc, argv);
    return status;
}
