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

struct SynthDeviceOptions {
    // Soundfonts to try, best first.
    std::vector<std::string> soundFonts = defaultSoundFontCandidates();
    // Silence after which the sound stream stops until the next note-on.
    std::chrono::milliseconds idleTime{2000};
    // Play through the sound server's own client (PulseAudio, or PipeWire's PulseAudio
    // service) when one runs; otherwise, or when false, through SDL2's audio (ALSA).
    bool soundServer = true;
};

// The real MIDI output: an embedded General MIDI synthesizer (FluidSynth, without reverb and
// chorus) whose notes are rendered once each and mixed (NoteMixer), played on the sound
// server's stream (PulseOutput, heard within a few milliseconds) or, where no server runs,
// through an SDL2 audio stream. A message never waits for the sound's thread.
class SynthDevice final : public Device {
public:
    struct Parts;
    explicit SynthDevice(std::unique_ptr<Parts> parts);
    // Silences every voice at once and ends the stream; never waits for the sound server.
    ~SynthDevice() override;

    void shortMessage(std::uint32_t message) override;

    // Whether the sound stream plays now (false while stopped for idleness).
    bool streamIsOpen() const;
    // "PulseAudio" or "SDL".
    const char *outputName() const;

private:
    std::unique_ptr<Parts> m_parts;
};

// Opens the output with the default soundfonts. On failure (no soundfont, no audio device)
// returns null with a one-line reason in `whyNot`, printing nothing.
std::unique_ptr<Device> openSynthDevice(std::string &whyNot);

// The same with chosen options. The soundfont is looked for before any audio is touched, so a
// missing soundfont fails the same way with or without a sound device.
std::unique_ptr<SynthDevice> openSynthDeviceWith(const SynthDeviceOptions &options, std::string &whyNot);

} // namespace midi
