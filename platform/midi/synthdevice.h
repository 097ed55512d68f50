// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/midi/mididevice.h"
#include "platform/midi/soundfont.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace midi {

class AudioStream;
class SynthEngine;

struct SynthDeviceOptions {
    // Soundfonts to try, best first.
    std::vector<std::string> soundFonts = defaultSoundFontCandidates();
    // Silence after which the sound stream closes its device until the next note-on.
    std::chrono::milliseconds idleTime{2000};
};

// The real MIDI output: an embedded General MIDI synthesizer (FluidSynth) played through an
// SDL2 audio stream. A note-on reopens the stream if it was closed for idleness, so it is heard
// within a few milliseconds either way; the message itself never waits for the audio thread.
class SynthDevice final : public Device {
public:
    SynthDevice(std::unique_ptr<SynthEngine> engine, std::unique_ptr<AudioStream> stream);
    // Silences every voice, stops the stream from rendering and frees the synth, then its
    // settings; the stream's device finishes closing in the background. Returns within
    // a millisecond or so.
    ~SynthDevice() override;

    void shortMessage(std::uint32_t message) override;

    // Whether the sound stream's device is open now (false while closed for idleness).
    bool streamIsOpen() const;

private:
    std::unique_ptr<SynthEngine> m_engine;
    std::unique_ptr<AudioStream> m_stream;
};

// Opens the output with the default soundfonts. On failure (no soundfont, no audio device)
// returns null with a one-line reason in `whyNot`, printing nothing.
std::unique_ptr<Device> openSynthDevice(std::string &whyNot);

// The same with chosen soundfonts and idle time. The soundfont is looked for before any audio is
// touched, so a missing soundfont fails the same way with or without a sound device.
std::unique_ptr<SynthDevice> openSynthDeviceWith(const SynthDeviceOptions &options, std::string &whyNot);

} // namespace midi
