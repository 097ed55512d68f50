// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/soundoutput.h"

#include "platform/midi/midiout.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <ostream>

namespace app {

std::string settingsFile()
{
    // On Linux the native format is an INI file named .conf.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tavix"), QStringLiteral("tavix"))
        .fileName()
        .toStdString();
}

midi::OutputChoice outputChoice(const Options &options, const std::string &settings)
{
    midi::OutputChoice choice;
    choice.midiPort = options.midiPort;
    choice.soundFont = options.soundFont;
    if (!choice.midiPort.empty() || !choice.soundFont.empty()) return choice;

    const QString file = QString::fromStdString(settings);
    const QSettings stored(file, QSettings::IniFormat);
    // A path with a comma in it reads as a list.
    QString soundFont = stored.value(QStringLiteral("sound/soundfont")).toStringList().join(QLatin1Char(','));
    if (soundFont.isEmpty()) return choice;
    if (soundFont.startsWith(QLatin1String("~/")))
        soundFont = QDir::home().filePath(soundFont.mid(2));
    else
        soundFont = QFileInfo(file).dir().filePath(soundFont);
    choice.soundFont = QDir::cleanPath(soundFont).toStdString();
    choice.soundFontOrigin = "chosen by the setting soundfont in " + settings;
    return choice;
}

std::optional<int> chooseSound(const Options &options, const std::string &settings, std::ostream &out,
    std::ostream &err, const midi::SequencerOpener &openSequencer)
{
    std::string whyNot;
    if (options.action == Options::Action::ListMidiPorts) {
        std::string table;
        if (!midi::listNotePorts(table, whyNot, openSequencer)) {
            err << "tavix: " << whyNot << "\n";
            return 1;
        }
        out << table << std::flush;
        return 0;
    }
    auto output = midi::chooseOutput(outputChoice(options, settings), whyNot, openSequencer);
    if (!output) {
        err << "tavix: " << whyNot << "\n";
        return 1;
    }
    midi::setDefaultOutput(std::move(output));
    return std::nullopt;
}

} // namespace app
