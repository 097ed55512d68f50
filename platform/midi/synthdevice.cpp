// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/midi/synthdevice.h"

#include "platform/midi/audiostream.h"
#include "platform/midi/notemixer.h"
#include "platform/midi/pulseoutput.h"
#include "platform/midi/synthengine.h"
#include "platform/midi/synthnotes.h"

#include <mutex>

namespace midi {

// Plays MIDI messages through an engine, note store and mixer that live together on the heap.
// openSynthDeviceWith tries the sound server first and SDL only if that gives no output, so a
// finished device has exactly one of the two. With the server, messages are posted to its output;
// with SDL they wait in a locked list until the audio callback runs render().
struct SynthDevice::Parts {
    explicit Parts(std::unique_ptr<SynthEngine> synth) : engine(std::move(synth)), notes(*engine), mixer(notes) { }

    // Must stay declared before notes and mixer: each is built from the one above it and destroyed
    // before it.
    std::unique_ptr<SynthEngine> engine;
    SynthNotes notes;
    NoteMixer mixer;
    std::unique_ptr<PulseOutput> pulse;

    // Through SDL: the audio callback takes the messages at the start of each buffer.
    std::unique_ptr<AudioStream> sdl;
    std::mutex pendingLock;
    std::vector<std::uint32_t> pending;
    std::vector<std::uint32_t> taking;
    // Frames mixed so far, which is the mixer's clock. With buffers of 512 frames the third starts
    // at 1024, and the messages taken for it all get that time.
    std::int64_t rendered = 0;

    void render(float *out, int frames)
    {
        {
            std::lock_guard guard(pendingLock);
            // Only the swap happens under the lock, so shortMessage never waits for mixing. The
            // list handed back is empty because render clears it after use.
            taking.swap(pending);
        }
        for (const std::uint32_t message : taking) mixer.play(message, rendered);
        taking.clear();
        mixer.mix(out, rendered, frames);
        rendered += frames;
    }
};

SynthDevice::SynthDevice(std::unique_ptr<Parts> parts) : m_parts(std::move(parts)) { }

SynthDevice::~SynthDevice()
{
    // The stream goes first: from then on nothing uses the mixer, the notes or the engine.
    m_parts->pulse.reset();
    m_parts->sdl.reset();
}

void SynthDevice::shortMessage(std::uint32_t message)
{
    Parts &parts = *m_parts;
    if (parts.pulse) {
        parts.pulse->post(message);
        return;
    }
    {
        std::lock_guard guard(parts.pendingLock);
        parts.pending.push_back(message);
    }
    // Only a note-on with a velocity wakes the stream: 0x643C90 does, 0x003C90 (velocity 0, a
    // note-off) does not. The message is queued first, so the woken callback can find it.
    if ((message & 0xF0) == 0x90 && (message & 0x7F0000) != 0) parts.sdl->wake();
}

bool SynthDevice::streamIsOpen() const
{
    return m_parts->pulse ? m_parts->pulse->isPlaying() : m_parts->sdl->isDeviceOpen();
}

const char *SynthDevice::outputName() const { return m_parts->pulse ? "PulseAudio" : "SDL"; }

namespace {

// Every output tried, in the order tried, each with why it did not open.
std::string triedOutputs(bool serverTried, const std::string &serverWhyNot, const std::string &cardWhyNot)
{
    std::string text;
    if (serverTried) text = "the sound server (PulseAudio or PipeWire) did not answer: " + serverWhyNot + "; ";
    return text + "the sound card (through SDL audio) did not open: " + cardWhyNot;
}

} // namespace

std::unique_ptr<Device> openSynthDevice(std::string &whyNot)
{
    return openSynthDeviceWith(SynthDeviceOptions{}, whyNot);
}

std::unique_ptr<SynthDevice> openSynthDeviceWith(const SynthDeviceOptions &options, std::string &whyNot)
{
    auto engine = SynthEngine::open(options.soundFonts, whyNot);
    if (!engine) return nullptr;
    auto parts = std::make_unique<SynthDevice::Parts>(std::move(engine));
    std::string serverWhyNot;
    if (options.soundServer) {
        PulseOutput::Options pulseOptions;
        pulseOptions.sampleRate = SynthEngine::sampleRate;
        pulseOptions.idleTime = options.idleTime;
        parts->pulse = PulseOutput::open(parts->mixer, pulseOptions, serverWhyNot);
    }
    if (!parts->pulse) {
        // The callback keeps this plain pointer, which stays good when the unique_ptr moves into
        // the device because the Parts object itself doesn't move.
        SynthDevice::Parts *self = parts.get();
        parts->sdl =
            AudioStream::open([self](float *out, int frames) { self->render(out, frames); }, options.idleTime, whyNot);
        if (!parts->sdl) {
            whyNot = triedOutputs(options.soundServer, serverWhyNot, whyNot);
            return nullptr;
        }
    }
    return std::make_unique<SynthDevice>(std::move(parts));
}

} // namespace midi
