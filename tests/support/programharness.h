// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/host.h"
#include "platform/midi/midiout.h"
#include "platform/shell.h"

#include <string>
#include <vector>

// A shell that opens nothing and writes down every URL it is handed, as on a desktop with no
// handler for it.
class RecordingShell final : public platform::Shell {
public:
    bool openUrl(const std::string &url) override
    {
        urls.push_back(url);
        return false;
    }
    std::vector<std::string> urls;
};

// The program-wide services a test's board runs on, installed for the harness's lifetime: the
// host, a recording shell and the MIDI output that opening the default output gives. On the way
// out the board's MIDI output is closed if it is still open, and all three are removed, so that
// nothing of one test reaches the next.
class ProgramHarness {
public:
    ProgramHarness(platform::Host &host, midi::DeviceOpener output);
    ~ProgramHarness();
    ProgramHarness(const ProgramHarness &) = delete;
    ProgramHarness &operator=(const ProgramHarness &) = delete;

    RecordingShell shell;
};
