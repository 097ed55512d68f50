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
    : m_engine(std::move(engine)), m_stream(std::move(stream))
{ }

SynthDevice::~SynthDevice()
{
    m_engine->silence();
    m_stream.reset();
    m_engine.reset();
}

void SynthDevice::shortMessage(std::uint32_t message)
{
    // The message first, so that a stream opened for it renders the note from its first buffer.
    m_engine->shortMessage(message);
    if (isNoteOn(message)) m_stream->wake();
}

bool SynthDevice::streamIsOpen() const { return m_stream->isDeviceOpen(); }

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
