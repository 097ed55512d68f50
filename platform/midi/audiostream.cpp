// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/midi/audiostream.h"

#include "platform/midi/alsaerrors.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace midi {

// Shared by the stream's owner, its keeper thread and SDL's audio callback. The keeper holds
// it until the device is closed, so it outlives the AudioStream when a close is slow.
struct StreamState {
    // The callback holds renderLock while it renders; stopRendering empties `render` under it.
    std::mutex renderLock;
    AudioStream::Render render;
    // Frames of silence played since the last sound or wake(); written by the callback.
    std::atomic<std::int64_t> silentFrames{0};

    // The keeper's orders and the open device, under `lock`.
    std::mutex lock;
    std::condition_variable changed;
    SDL_AudioDeviceID device = 0;
    bool wanted = false; // wake() asked for a device while none was open
    bool quitting = false; // the owner is gone
    std::int64_t idleFrames = 0;
    std::atomic<bool> deviceOpen{false};
};

namespace {

// Below half a step of 16-bit output: what no listener can hear.
constexpr float silenceLevel = 1.0f / 65536;
// How often the keeper looks at an open device's silence (and whether it was lost).
constexpr auto checkInterval = std::chrono::milliseconds(100);

// SDL's audio subsystem is process-wide and its calls are not made to race each other, so
// every SDL call here holds this one lock (SDL's audio callback takes none of ours but
// renderLock). It is never destroyed: a keeper thread may still be closing a device while the
// process exits.
struct SdlAudio {
    std::mutex lock;
    std::condition_variable released;
    int keepers = 0; // keeper threads that have not let go of SDL's audio yet
};

SdlAudio &sdlAudio()
{
    static auto *instance = new SdlAudio;
    return *instance;
}

bool acquireSdlAudio(std::string &error)
{
    std::lock_guard guard(sdlAudio().lock);
    muteAlsaErrors();
    // SDL's audio brings up its event subsystem, which would otherwise take over SIGINT and
    // SIGTERM; the game handles those itself.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

void releaseSdlAudio()
{
    std::lock_guard guard(sdlAudio().lock);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL fillBuffer(void *user, Uint8 *bytes, int length)
{
    auto &state = *static_cast<StreamState *>(user);
    auto *out = reinterpret_cast<float *>(bytes);
    const int frames = length / int(2 * sizeof(float));
    {
        std::lock_guard guard(state.renderLock);
        if (state.render)
            state.render(out, frames);
        else
            std::fill_n(out, 2 * frames, 0.0f);
    }
    const bool silent =
        std::all_of(out, out + 2 * frames, [](float sample) { return std::fabs(sample) < silenceLevel; });
    if (silent)
        state.silentFrames.fetch_add(frames);
    else
        state.silentFrames.store(0);
}

SDL_AudioDeviceID openDevice(StreamState &state, std::string &error)
{
    SDL_AudioSpec wanted{};
    wanted.freq = AudioStream::sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = AudioStream::bufferFrames;
    wanted.callback = fillBuffer;
    wanted.userdata = &state;
    std::lock_guard guard(sdlAudio().lock);
    // No changes allowed: SDL converts if the device differs, so the callback's format is fixed.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0)
        error = SDL_GetError();
    else
        SDL_PauseAudioDevice(device, 0);
    return device;
}

void closeDevice(SDL_AudioDeviceID device)
{
    std::lock_guard guard(sdlAudio().lock);
    SDL_CloseAudioDevice(device);
}

// True when the sound server went away under the device: it will never play again.
bool deviceLost(SDL_AudioDeviceID device)
{
    std::lock_guard guard(sdlAudio().lock);
    return SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED;
}

void keep(std::shared_ptr<StreamState> state)
{
    std::unique_lock lock(state->lock);
    while (!state->quitting) {
        if (state->wanted && state->device == 0) {
            lock.unlock();
            std::string ignored; // a failed open leaves the stream closed; the next wake retries
            const SDL_AudioDeviceID device = openDevice(*state, ignored);
            lock.lock();
            state->device = device;
            state->deviceOpen = device != 0;
            state->wanted = false;
            continue;
        }
        if (state->device != 0 && (state->silentFrames >= state->idleFrames || deviceLost(state->device))) {
            const SDL_AudioDeviceID device = std::exchange(state->device, 0);
            state->deviceOpen = false;
            lock.unlock();
            closeDevice(device);
            lock.lock();
            continue;
        }
        if (state->device != 0)
            state->changed.wait_for(lock, checkInterval);
        else
            state->changed.wait(lock);
    }
    const SDL_AudioDeviceID device = std::exchange(state->device, 0);
    state->deviceOpen = false;
    lock.unlock();
    if (device != 0) closeDevice(device);
    releaseSdlAudio();
    auto &sdl = sdlAudio();
    {
        std::lock_guard guard(sdl.lock);
        --sdl.keepers;
    }
    sdl.released.notify_all();
}

} // namespace

AudioStream::AudioStream(std::shared_ptr<StreamState> state) : m_state(std::move(state)) { }

std::unique_ptr<AudioStream> AudioStream::open(Render render, std::chrono::milliseconds idleTime, std::string &whyNot)
{
    std::string error;
    if (!acquireSdlAudio(error)) {
        whyNot = error;
        return nullptr;
    }
    auto state = std::make_shared<StreamState>();
    state->render = std::move(render);
    state->idleFrames = std::int64_t(idleTime.count()) * sampleRate / 1000;
    const SDL_AudioDeviceID device = openDevice(*state, error);
    if (device == 0) {
        releaseSdlAudio();
        whyNot = error;
        return nullptr;
    }
    state->device = device;
    state->deviceOpen = true;
    {
        std::lock_guard guard(sdlAudio().lock);
        ++sdlAudio().keepers;
    }
    try {
        // Never joined: the owner must not wait for a slow close.
        std::thread(keep, state).detach();
    } catch (const std::system_error &failure) {
        closeDevice(device);
        releaseSdlAudio();
        {
            std::lock_guard guard(sdlAudio().lock);
            --sdlAudio().keepers;
        }
        whyNot = std::string("cannot start the audio stream's thread: ") + failure.what();
        return nullptr;
    }
    return std::unique_ptr<AudioStream>(new AudioStream(std::move(state)));
}

AudioStream::~AudioStream()
{
    stopRendering();
    {
        std::lock_guard guard(m_state->lock);
        m_state->quitting = true;
    }
    m_state->changed.notify_one();
}

void AudioStream::wake()
{
    std::lock_guard guard(m_state->lock);
    m_state->silentFrames = 0;
    if (m_state->device == 0) {
        m_state->wanted = true;
        m_state->changed.notify_one();
    }
}

void AudioStream::stopRendering()
{
    std::lock_guard guard(m_state->renderLock);
    m_state->render = nullptr;
}

bool AudioStream::isDeviceOpen() const { return m_state->deviceOpen; }

bool waitForAudioRelease(std::chrono::milliseconds timeout)
{
    auto &sdl = sdlAudio();
    std::unique_lock lock(sdl.lock);
    return sdl.released.wait_for(lock, timeout, [&] { return sdl.keepers == 0; });
}

} // namespace midi

#if defined(__SANITIZE_ADDRESS__)
// SDL 2.26's PulseAudio hot-plug thread asks the server for a sink's details on every sink
// change and never releases the query (88 bytes each), and every open of our stream makes the
// sink change. The leak is SDL's, not ours. LeakSanitizer's quick stack traces end at libpulse's
// allocator (it has no frame pointers), so the rule names that library: this program calls
// libpulse only through SDL.
extern "C" const char *__lsan_default_suppressions() { return "leak:libpulse.so\n"; }
#endif
