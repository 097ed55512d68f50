// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/synth/notemixer.h"

#include "platform/synth/shortmessage.h"

#include <algorithm>

namespace midi {
namespace {

// to[i] += in[i] for i < n; the two never overlap. Runs of eight let the compiler add whole
// vectors (the mixing is most of the sound thread's own work).
void addInto(float *__restrict to, const float *__restrict in, std::int64_t n)
{
    std::int64_t i = 0;
    for (; i + 8 <= n; i += 8) {
        for (int k = 0; k < 8; ++k) to[i + k] += in[i + k];
    }
    for (; i < n; ++i) to[i] += in[i];
}

// Adds the stereo frames of `audio` (frame 0 = the note-on at `on`) that fall in [begin, end)
// to `out`, whose first frame is `from`.
void addFrames(
    const NoteAudio &audio, std::int64_t on, float *out, std::int64_t from, std::int64_t begin, std::int64_t end)
{
    begin = std::max(begin, on + audio.first);
    end = std::min(end, on + audio.end());
    if (begin >= end) return;
    addInto(out + (begin - from) * 2, audio.frames.data() + (begin - on - audio.first) * 2, (end - begin) * 2);
}

} // namespace

NoteMixer::NoteMixer(NoteSource &source) : m_source(source) { }

bool NoteMixer::play(std::uint32_t message, std::int64_t frame)
{
    const ShortMessage decoded{message};
    const int status = decoded.kind(), channel = decoded.channel(), data1 = decoded.data1(), data2 = decoded.data2();
    if (status == 0xC0) m_programs[std::size_t(channel)] = data1;
    const bool allSoundOff = status == 0xB0 && data1 == 120, allNotesOff = status == 0xB0 && data1 == 123;
    if (status != 0x80 && status != 0x90 && !allSoundOff && !allNotesOff) return false;
    m_lastEvent = frame = std::max(m_lastEvent, frame);
    if (allSoundOff) {
        std::erase_if(m_notes, [channel](const Note &note) { return note.key.channel == channel; });
        return false;
    }
    release(channel, allNotesOff ? -1 : data1, frame);
    if (status != 0x90 || data2 == 0) return false;
    m_notes.push_back({NoteKey{channel, data1, data2, m_programs[std::size_t(channel)]}, frame, Never, {}, {}});
    return true;
}

void NoteMixer::release(int channel, int key, std::int64_t frame)
{
    for (Note &note : m_notes) {
        if (note.key.channel != channel || (key >= 0 && note.key.key != key) || note.releaseAt != Never) continue;
        const std::int64_t block = NoteSource::BlockFrames;
        const std::int64_t heldFrames = (frame - note.on + block - 1) / block * block;
        note.releaseAt = note.on + heldFrames;
        note.release = m_source.released(note.key, heldFrames);
    }
}

void NoteMixer::silence() { m_notes.clear(); }

std::int64_t NoteMixer::endOf(const Note &note)
{
    if (note.release) return note.on + note.release->end();
    if (note.held && note.held->whole) return note.on + note.held->end();
    return Never;
}

void NoteMixer::forget(std::int64_t before)
{
    std::erase_if(m_notes, [before](const Note &note) { return endOf(note) <= before; });
}

void NoteMixer::add(Note &note, float *out, std::int64_t from, int frames)
{
    const std::int64_t to = from + frames;
    // The held part: from the note-on up to its release, or for as long as it is held.
    const std::int64_t heldEnd = std::min(note.releaseAt, to);
    if (note.on < heldEnd) {
        if (!note.held || (!note.held->whole && note.held->end() < heldEnd - note.on)) {
            // Twice what is needed now, so that a hold that keeps growing renders only a few
            // times; any more is memory held for frames that a note released sooner never plays.
            note.held = m_source.held(note.key, 2 * (heldEnd - note.on));
        }
        addFrames(*note.held, note.on, out, from, from, heldEnd);
    }
    if (note.release) addFrames(*note.release, note.on, out, from, from, to);
}

void NoteMixer::mix(float *out, std::int64_t from, int frames)
{
    std::fill_n(out, std::size_t(frames) * 2, 0.0f);
    forget(from);
    for (Note &note : m_notes) add(note, out, from, frames);
}

std::int64_t NoteMixer::silentFrom() const
{
    std::int64_t end = Beginning;
    for (const Note &note : m_notes) end = std::max(end, endOf(note));
    return end;
}

} // namespace midi
