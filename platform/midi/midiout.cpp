// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/midi/midiout.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <unistd.h>
#include <utility>

namespace {

// Keeps a table of open MIDI devices by handle and forwards short messages to the device a handle
// owns. An opener stored beforehand makes the device when midiOutOpen is called, and replacing or
// adopting swaps the device under a handle that keeps its value. The failure of the last
// midiOutOpen is kept as a value and put into words only when asked for. The functions below share
// this state without a lock, so calls must not overlap.
midi::DeviceOpener defaultOutput;
std::map<HMIDIOUT, std::unique_ptr<midi::Device>> openDevices;
HMIDIOUT lastHandle = 0;
std::optional<midi::DeviceFailure> openFailure;
std::function<std::string(const midi::DeviceFailure &)> failureWording;

int openTrace()
{
    const char *path = std::getenv("TAVIX_MIDI_TRACE");
    return path && *path ? ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600) : -1;
}

void trace(std::uint32_t message)
{
    // The first message reads the environment and opens the file; the result is kept for the rest
    // of the process, so setting the variable later has no effect.
    static const int fd = openTrace();
    if (fd < 0) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[48];
    const int length = std::snprintf(
        line, sizeof line, "%lld %08x\n", static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec, message);
    // O_APPEND puts the line at the file's end. At 12 s and 5 ns, message 0x7f3c90 gives
    // "12000000005 007f3c90".
    [[maybe_unused]] const auto written = ::write(fd, line, std::size_t(length));
}

} // namespace

void midi::setDefaultOutput(DeviceOpener opener) { defaultOutput = std::move(opener); }

void midi::setFailureWording(std::function<std::string(const DeviceFailure &)> wording)
{
    failureWording = std::move(wording);
}

int midiOutOpen(HMIDIOUT *handle, std::uint32_t deviceId)
{
    openFailure.reset();
    if (deviceId != MIDI_MAPPER || !defaultOutput) {
        // A default-constructed failure has the kind NotConfigured; a device id other than
        // MIDI_MAPPER is reported that way too.
        openFailure.emplace();
        return MMSYSERR_NODRIVER;
    }
    midi::DeviceFailure failure;
    auto device = defaultOutput(failure);
    if (!device) {
        openFailure = std::move(failure);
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
    trace(message);
    it->second->shortMessage(message);
    return MMSYSERR_NOERROR;
}

int midiOutClose(HMIDIOUT handle) { return openDevices.erase(handle) ? MMSYSERR_NOERROR : MMSYSERR_INVALHANDLE; }

const std::optional<midi::DeviceFailure> &midiOutOpenFailure() { return openFailure; }

std::string midiOutOpenError()
{
    if (!openFailure) return {};
    if (failureWording) return failureWording(*openFailure);
    const bool own = openFailure->kind == midi::DeviceFailure::Kind::Other && !openFailure->detail.empty();
    return own ? openFailure->detail : "the MIDI output did not open";
}

int midiOutReplace(HMIDIOUT handle, const midi::DeviceOpener &opener, midi::DeviceFailure &failure)
{
    const auto it = openDevices.find(handle);
    if (it == openDevices.end() || !opener) {
        failure.kind = midi::DeviceFailure::Kind::NotOpen;
        return MMSYSERR_INVALHANDLE;
    }
    // The old device is still open while the new one opens, so a refusal leaves the handle working
    // as before.
    auto device = opener(failure);
    if (!device) return MMSYSERR_ERROR;
    return midiOutAdopt(handle, std::move(device), opener);
}

int midiOutAdopt(HMIDIOUT handle, std::unique_ptr<midi::Device> device, const midi::DeviceOpener &opener)
{
    const auto it = openDevices.find(handle);
    if (it == openDevices.end() || !device) return MMSYSERR_INVALHANDLE;
    // Destroys the old device, which the handle owned; the caller's handle stays valid.
    it->second = std::move(device);
    defaultOutput = opener;
    return MMSYSERR_NOERROR;
}
