// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/recordingdevice.h"

#include "platform/host.h"

namespace midi {
namespace {

// Writes what a MIDI output is sent into a Recording shared with the test, which can still read it
// once the device is gone. Devices from one opener add to the same Recording.
class RecordingDevice final : public Device {
public:
    // The parameter has been moved from when the body runs, so the count must go through the
    // member.
    explicit RecordingDevice(std::shared_ptr<Recording> into) : m_into(std::move(into)) { ++this->m_into->opens; }
    ~RecordingDevice() override
    {
        ++m_into->closes;
        m_into->closeTick = GetTickCount();
    }
    void shortMessage(std::uint32_t message) override { m_into->messages.push_back({GetTickCount(), message}); }

private:
    std::shared_ptr<Recording> m_into;
};

} // namespace

DeviceOpener recordingOutput(std::shared_ptr<Recording> into)
{
    return [into](DeviceFailure &) -> std::unique_ptr<Device> { return std::make_unique<RecordingDevice>(into); };
}

} // namespace midi
