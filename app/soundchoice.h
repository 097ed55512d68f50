// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's choice of sound: the built-in synthesizer with the system's soundfont or one the
// player names, or an ALSA sequencer port. Settled before any window exists, so that a choice
// that cannot be played ends the program before the board is shown.
#pragma once

#include "app/options.h"
#include "app/settingsfile.h"
#include "platform/midi/outputchoice.h"

#include <future>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace app {

// What the player chose: the command line first, then the key `midi-port` of the group [sound]
// in `settings` (a port the menu chose), then its key `soundfont`. A relative path there is taken
// from the settings file's folder; one that starts with "~/" from the home folder.
midi::OutputChoice outputChoice(const Options &options, const Settings &settings);

// Why the sound cannot play, for the person who started the program.
struct SoundFailure {
    enum class Kind {
        SoundFont, // the soundfont chosen, or none of the system's, can be played
        MidiPort, // the port chosen is not there or takes no notes
        NoSequencer, // a port was chosen and there is no ALSA sequencer
        NoOutput, // no sound server answered and no sound card opened
    };
    Kind kind = Kind::NoOutput;
    std::string why; // one line, without "tavix: "; the paths and values it repeats are cut short
    midi::OutputChoice choice; // what was chosen, for the advice
    std::string settingsFile;
};

// Why an output did not open, in one line for people, without "tavix: ": each failure the sound
// layer reports is put into words here and nowhere else.
std::string describe(const midi::DeviceFailure &failure);

// Answers --list-midi-ports (the table on `out`, status 0), or checks the chosen output and makes
// it the default one (nothing); the command line comes before `settings`. When the choice cannot
// be played, or there is no sequencer to list, writes one line "tavix: ..." on `err` and gives
// status 1. The output made the default one, when it fails to open later (in the board's Load),
// leaves why in soundFailure() and in midiOutOpenError().
std::optional<int> chooseSound(const Options &options, const Settings &settings, std::ostream &out, std::ostream &err);
std::optional<int> chooseSound(const Options &options, const Settings &settings, std::ostream &out, std::ostream &err,
    const midi::SequencerOpener &openSequencer);

// The output chosen by chooseSound, opened on a thread of its own while the window gets ready:
// loading the soundfont takes longer than anything else before the board's first paint. The
// next midiOutOpen takes what that thread opened, waiting for it if need be, with the same
// reasons and failure report as when it opens the output itself; any later one opens anew.
// Made once this program is sure to be the board, so that a launch that hands over to a running
// board opens no sound. The destructor waits for the thread and closes an output never taken.
class EarlyOutput {
public:
    EarlyOutput();
    ~EarlyOutput();
    EarlyOutput(const EarlyOutput &) = delete;
    EarlyOutput &operator=(const EarlyOutput &) = delete;

    struct Opened {
        std::unique_ptr<midi::Device> device;
        midi::DeviceFailure failure;
    };

private:
    std::shared_ptr<std::future<Opened>> m_opening;
};

// What kept the sound from playing at start-up, since chooseSound was last called: its own
// refusal, or the chosen output's failure to open; nothing when neither happened.
const std::optional<SoundFailure> &soundFailure();

} // namespace app
