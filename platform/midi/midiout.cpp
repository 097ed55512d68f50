// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/midi/midiout.h"

#include "platform/midi/messagetrace.h"

#include <map>
#include <memory>
#include <utility>

namespace {

midi::DeviceOpener defaultOutput;
std::map<HMIDIOUT, std::unique_ptr<midi::Device>> openDevices;
HMIDIOUT lastHandle = 0;
std::string openError;

} // namespace

void midi::setDefaultOutput(DeviceOpener opener) { defaultOutput = std::move(opener); }

int midiOutOpen(HMIDIOUT *handle, std::uint32_t deviceId)
{
    if (deviceId != MIDI_MAPPER || !defaultOutput) {
        openError = "no MIDI output is configured";
        return MMSYSERR_NODRIVER;
    }
    std::string whyNot;
    auto device = defaultOutput(whyNot);
    if (!device) {
        openError = whyNot.empty() ? "the MIDI output did not open" : whyNot;
        return MMSYSERR_ERROR;
    }
    *handle = ++lastHandle;
    openDevices.emplace(*handle, std::move(device));
    return MMSYSERR_NOERROR;
}

int midiOutShortMsg(HMIDIOUT handle, std::uint32_t message)
{
    const auto it = openDevices.find(handle);
    if (it == openDevices.end()) return MMSYSERR_INVALHANDLE;
    midi::traceMessage(message);
    it->second->shortMessage(message);
    return MMSYSERR_NOERROR;
}

int midiOutClose(HMIDIOUT handle) { return openDevices.erase(handle) ? MMSYSERR_NOERROR : MMSYSERR_INVALHANDLE; }

std::string midiOutOpenError() { return openError; }
