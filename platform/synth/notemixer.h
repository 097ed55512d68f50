// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace midi {

// One struck note: which sound it is. Two notes with equal keys sound the same.
struct NoteKey {
    int channel = 0;
    int key = 0;
    int velocity = 0;
    int program = 0;
    auto operator<=>(const NoteKey &) const = default;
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

// The synthesizer's voices laid out on a timeline of frames: each note is its source's sound,
// placed at its note-on and switched to its release at its note-off, and the output is their
// sum. With no effect shared across notes (no reverb, no chorus) this is what a synthesizer
// playing the same events makes, so any stretch of the timeline can be mixed again after an
// event changed it, and sounds the same as the first time.
//
// Events come in timeline order: one placed before an earlier event is moved to that event.
class NoteMixer {
public:
    static constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max();
    static constexpr std::int64_t Beginning = std::numeric_limits<std::int64_t>::min();

    explicit NoteMixer(NoteSource &source);

    // A MIDI short message (status in bits 0-7, data in 8-15 and 16-23) at `frame`: note-on
    // (velocity 0 is a note-off), note-off, program change (for the channel's next notes),
    // controllers 120 (all sound off) and 123 (all notes off). Anything else changes nothing.
    // A note-on releases a held note of the same channel and key there, as a synthesizer does
    // when a key is struck again. Returns true for a note-on.
    bool play(std::uint32_t message, std::int64_t frame);
    // Drops every note at once, with no release.
    void silence();
    // Forgets the notes that are silent from `before` on.
    void forget(std::int64_t before);

    // Writes the sum of every note over [from, from + frames) into `out` (stereo frames), and
    // forgets the notes that ended before `from`.
    void mix(float *out, std::int64_t from, int frames);

    // The first frame from which everything is silent: `Never` while a note is held,
    // `Beginning` when there is no note at all.
    std::int64_t silentFrom() const;
    // The frame of the latest event so far.
    std::int64_t lastEvent() const { return m_lastEvent; }

private:
    struct Note {
        NoteKey key;
        std::int64_t on = 0;
        std::int64_t releaseAt = Never; // the note-off, moved onto the note's grid of blocks
        std::shared_ptr<const NoteAudio> held;
        std::shared_ptr<const NoteAudio> release;
    };

    // Releases at `frame` every held note of `channel` (and of `key`, unless it is -1).
    void release(int channel, int key, std::int64_t frame);
    void add(Note &note, float *out, std::int64_t from, int frames);
    static std::int64_t endOf(const Note &note);

    NoteSource &m_source;
    std::vector<Note> m_notes;
    std::array<int, 16> m_programs{};
    std::int64_t m_lastEvent = Beginning;
};

} // namespace midi
