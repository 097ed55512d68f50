// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/failuredialog.h"

#include "app/echo.h"
#include "board/art/theme.h"
#include "platform/window/application.h"
#include "platform/window/errordialog.h"

#include <csignal>
#include <unistd.h>

namespace app {
namespace {

// The longest reason the dialog shows.
constexpr std::size_t dialogLimit = 600;

// The reason as a sentence.
QString sentence(const std::string &why)
{
    // echo() turns line breaks into '?' and cuts a long reason, so the dialog keeps a readable
    // size.
    QString reason = QString::fromStdString(echo(why, dialogLimit));
    if (!reason.isEmpty()) reason[0] = reason[0].toUpper();
    // For example "no such file" becomes "No such file."; an empty reason stays empty rather than
    // becoming a lone full stop.
    if (!reason.isEmpty() && !reason.endsWith(u'.')) reason += u'.';
    return reason;
}

// The advice depends on where the soundfont was named. An origin means the settings file, so it
// must be tested first: the soundfont itself may be set in that case too. A soundfont without an
// origin is answered with the --soundfont option, and with neither the system's own soundfont is
// the one to install.
QString soundFontAdvice(const SoundFailure &failure)
{
    const QString settings = QString::fromStdString(echo(failure.settingsFile));
    const QString whole =
        QStringLiteral("a whole General MIDI soundfont (SF2 or SF3) with a piano at bank 0, program 0");
    if (!failure.choice.soundFontOrigin.empty())
        return QStringLiteral("Change the soundfont setting in %1 to %2, or remove it to play with the system's "
                              "soundfont.")
            .arg(settings, whole);
    if (!failure.choice.soundFont.empty())
        return QStringLiteral("Start Tavix with %1, or without --soundfont to play with the system's soundfont.")
            .arg(whole);
    return QStringLiteral("Install the General MIDI soundfont (Debian package fluid-soundfont-gm), or name %1 in "
                          "the soundfont setting of the group [sound] in %2.")
        .arg(whole, settings);
}

const QString builtIn = QStringLiteral("Started without --midi-port, Tavix plays on its built-in synthesizer.");

} // namespace

FailureText failureText(const SoundFailure &failure)
{
    // The blank line separates what went wrong from what to do about it in the dialog's details.
    const QString reason = sentence(failure.why) + QStringLiteral("\n\n");
    switch (failure.kind) {
    case SoundFailure::Kind::SoundFont:
        return {QStringLiteral("Tavix: soundfont"),
            QStringLiteral("Tavix cannot start: its soundfont cannot be played."), reason + soundFontAdvice(failure)};
    case SoundFailure::Kind::MidiPort:
        return {QStringLiteral("Tavix: MIDI port"), QStringLiteral("Tavix cannot start: the MIDI port cannot be used."),
            reason +
                QStringLiteral("Check that the synthesizer or device is connected and running; tavix --list-midi-ports "
                               "in a terminal lists the ports that take notes. ") +
                builtIn};
    case SoundFailure::Kind::NoSequencer:
        return {QStringLiteral("Tavix: no MIDI sequencer"),
            QStringLiteral("Tavix cannot start: the MIDI port needs the ALSA sequencer, which is missing."),
            reason + QStringLiteral("Load it with: sudo modprobe snd-seq. ") + builtIn};
    // Leaves the switch for the general answer below, which also serves any other value, so each
    // path returns a text.
    case SoundFailure::Kind::NoOutput: break;
    }
    return {QStringLiteral("Tavix: no sound"), QStringLiteral("Tavix cannot start: no sound output could be opened."),
        reason +
            QStringLiteral("Check that a sound server (PipeWire or PulseAudio) is running, or that a sound card is "
                           "connected.")};
}

FailureText themeFailureText(const std::string &why, const std::string &settingsFile)
{
    // The names are read from the theme list itself, so the advice offers exactly the values it
    // holds.
    QStringList names;
    for (const art::Theme &t : art::themes()) names << QString::fromUtf8(t.name.data(), qsizetype(t.name.size()));
    return {QStringLiteral("Tavix: theme"), QStringLiteral("Tavix cannot start: it has no such theme."),
        sentence(why) + QStringLiteral("\n\n") +
            QStringLiteral("Choose one of its themes (%1) with --theme, or in the setting theme of the group [board] "
                           "in %2, or remove that setting to play with the classic board.")
                .arg(names.join(QStringLiteral(", ")), QString::fromStdString(echo(settingsFile)))};
}

// Does nothing when standard error is a terminal or when no display is set. `argc` is a reference
// because QApplication keeps one for as long as it lives.
void reportStartFailure(const FailureText &text, int &argc, char **argv)
{
    if (::isatty(STDERR_FILENO)) return;
    // With nothing to show it on, the line is all (the application would say "no display" too).
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    // No board was shown and nothing is left to unload: a terminating signal (the session
    // ending, a kill) ends the program at once rather than waiting behind the dialog.
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) std::signal(sig, SIG_DFL);
    // Holds an application made here until the dialog has been shown, and stays empty when one
    // already exists, since Qt allows only one at a time.
    std::unique_ptr<QApplication> application;
    if (!QApplication::instance()) application = window::openApplication(argc, argv, [](std::string_view v) { return echo(v); });
    window::showErrorDialog(text.title, text.text, text.details);
}

} // namespace app
