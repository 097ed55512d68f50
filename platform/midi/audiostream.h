// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace midi {

struct StreamState;

// The sound stream: an SDL2 playback stream (44.1 kHz, stereo float, 256-frame buffers of
// 5.8 ms) whose callback pulls every buffer from a render function on SDL's audio thread.
//
// The game is idle most of the time, and SDL2 keeps its thread writing silence to the sound
// server even while a device is paused. So the stream closes its device once everything it
// played for `idleTime` was silence, and wake() opens it again for the next sound; an open takes
// about 2 ms. A keeper thread does every open and close, because a close can block for long
// (SDL drains the device; a PulseAudio null sink can hold it for a second or more): neither
// wake() nor the destructor ever waits for one.
class AudioStream {
public:
    // Fills `frames` frames of interleaved stereo (left, right) into `out`.
    using Render = std::function<void(float *out, int frames)>;

    static constexpr int sampleRate = 44100;
    // 11.6 ms: a note is heard within about 20 ms, and the stream wakes 86 times a second
    // while it plays (256 frames heard sooner but cost half as much again in wake-ups).
    static constexpr int bufferFrames = 512;

    // Starts SDL's audio and opens the default output device, which starts pulling `render` at
    // once. On failure (no sound server and no usable card) returns null with SDL's one-line
    // reason; nothing is printed.
    static std::unique_ptr<AudioStream> open(Render render, std::chrono::milliseconds idleTime, std::string &whyNot);

    // Stops rendering at once and leaves the closing of the device to the keeper thread, which
    // then lets go of SDL's audio. Returns without waiting for either.
    ~AudioStream();

    AudioStream(const AudioStream &) = delete;
    AudioStream &operator=(const AudioStream &) = delete;

    // Something is about to sound: keep the device open for another idle time, and open it
    // again if it was closed for idleness. Cheap when it is open (one uncontended lock).
    void wake();

    // From its return on, `render` is never called again; the device plays silence until it
    // closes. Waits at most for one render call in progress.
    void stopRendering();

    // Whether a device is open now (it may be closing in the background once this is false).
    bool isDeviceOpen() const;

private:
    explicit AudioStream(std::shared_ptr<StreamState> state);
    std::shared_ptr<StreamState> m_state;
};

// Waits until every stream destroyed so far has closed its device and let go of SDL's audio,
// or until `timeout` has passed; returns whether all had. For tests and measurements that must
// start from a released audio subsystem; the game never needs to wait for it.
bool waitForAudioRelease(std::chrono::milliseconds timeout);

} // namespace midi
