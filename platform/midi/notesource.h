// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace midi {

// One struck note: which sound it is. Two notes with equal keys sound the same.
struct NoteKey {
    int channel = 0;
    int key = 0;
    int velocity = 0;
    int program = 0;
    bool operator==(const NoteKey &) const = default;
};

// A stretch of one note's sound, as stereo frames (left, right interleaved). `first` is the
// frame, counted from the note-on, that frames[0..1] hold. `whole` says the note is silent
// from the end of this stretch on; otherwise more may follow.
struct NoteAudio {
    std::int64_t first = 0;
    std::vector<float> frames;
    bool whole = false;

    std::int64_t end() const { return first + std::int64_t(frames.size() / 2); }
};

// Where the mixer gets its notes' sound. Both calls are deterministic: the same arguments give
// the same sound, whenever they are asked.
class NoteSource {
public:
    // A note's events take effect on this grid of frames from its note-on, as a synthesizer's
    // control rate does.
    static constexpr std::int64_t BlockFrames = 64;

    virtual ~NoteSource() = default;
    virtual int sampleRate() const = 0;
    // The note held from its note-on, covering at least [0, frames) unless it ends sooner.
    virtual std::shared_ptr<const NoteAudio> held(const NoteKey &note, std::int64_t frames) = 0;
    // The note released `heldFrames` (a multiple of BlockFrames) after its note-on: its sound
    // from that frame to its end.
    virtual std::shared_ptr<const NoteAudio> released(const NoteKey &note, std::int64_t heldFrames) = 0;
};

} // namespace midi
