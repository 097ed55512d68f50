// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/midi/synthdevice.h"

#include "platform/midi/audiostream.h"
#include "platform/midi/synthengine.h"

namespace midi {
namespace {

bool isNoteOn(std::uint32_t message) { return (message & 0xF0) == 0x90 && (message & 0x7F0000) != 0; }

} // namespace

SynthDevice::SynthDevice(std::unique_ptr<SynthEngine> engine, std::unique_ptr<AudioStream> stream)
    : engine_(std::move(engine)), stream_(std::move(stream))
{ }

SynthDevice::~SynthDevice()
{
    engine_->silence();
    stream_.reset();
    engine_.reset();
}

void SynthDevice::shortMessage(std::uint32_t message)
{
    // The message first, so that a stream opened for it renders the note from its first buffer.
    engine_->shortMessage(message);
    if (isNoteOn(message)) stream_->wake();
}

bool SynthDevice::streamIsOpen() const { return stream_->isDeviceOpen(); }

std::unique_ptr<Device> openSynthDevice(std::string &whyNot)
{
    return openSynthDeviceWith(SynthDeviceOptions{}, whyNot);
}

std::unique_ptr<SynthDevice> openSynthDeviceWith(const SynthDeviceOptions &options, std::string &whyNot)
{
    auto engine = SynthEngine::open(options.soundFonts, whyNot);
    if (!engine) return nullptr;
    SynthEngine *synth = engine.get();
    auto stream =
        AudioStream::open([synth](float *out, int frames) { synth->render(out, frames); }, options.idleTime, whyNot);
    if (!stream) return nullptr;
    return std::make_unique<SynthDevice>(std::move(engine), std::move(stream));
}

} // namespace midi
