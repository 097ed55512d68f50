// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/synth/synthnotes.h"

#include "platform/synth/shortmessage.h"
#include "platform/synth/synthengine.h"

#include <algorithm>
#include <cmath>

namespace midi {
namespace {

// A release still sounding after this long (some instruments ring for a minute) is cut here.
constexpr std::int64_t LongestReleaseSeconds = 20;
// A held note rendered longer than this is not kept: it plays for the hold that asked for it,
// and a later one renders again what it needs. Kept, one long hold of a pad would hold its
// megabytes (0.35 MB a second) for the rest of the game.
constexpr std::int64_t LongestKeptHoldSeconds = 4;
// A release has died away once a whole block stays below half a step of 16-bit output; what
// the synthesizer would still render after that (about a third of a piano's release) is
// nothing anyone can hear.
constexpr float Inaudible = 1.0f / 65536;

} // namespace

int SynthNotes::sampleRate() const { return m_engine.sampleRate(); }

SynthNotes::SynthNotes(SynthEngine &engine, std::size_t releasesKept) : m_engine(engine), m_releasesKept(releasesKept)
{ }

void SynthNotes::strike(const NoteKey &note)
{
    m_engine.silence();
    // Voices cut off by silence() are freed only by the next block; until then they are still
    // found by a note-off of their key, which would release them again in the new note's
    // sound. One block rendered and thrown away starts every note from the same state.
    float flush[NoteSource::BlockFrames * 2];
    m_engine.render(flush, NoteSource::BlockFrames);
    m_engine.shortMessage(ShortMessage::programChange(note.channel, note.program).value);
    m_engine.shortMessage(ShortMessage::noteOn(note.channel, note.key, note.velocity).value);
}

bool SynthNotes::renderBlocks(std::int64_t frames, std::vector<float> *out, bool untilInaudible)
{
    float block[NoteSource::BlockFrames * 2];
    for (std::int64_t done = 0; done < frames; done += NoteSource::BlockFrames) {
        m_engine.render(block, NoteSource::BlockFrames);
        if (out) out->insert(out->end(), block, block + NoteSource::BlockFrames * 2);
        if (m_engine.activeVoiceCount() == 0) return true;
        if (untilInaudible && std::all_of(block, block + NoteSource::BlockFrames * 2, [](float sample) {
                return std::fabs(sample) < Inaudible;
            }))
            return true;
    }
    return false;
}

std::shared_ptr<const NoteAudio> SynthNotes::held(const NoteKey &note, std::int64_t frames)
{
    auto &kept = m_held[note];
    if (kept && (kept->whole || kept->end() >= frames)) return kept;
    // A note held longer than before is rendered again from its start: at least twice as long
    // as before, so that a hold that keeps growing renders only a few times.
    if (kept) frames = std::max(frames, 2 * kept->end());
    auto audio = std::make_shared<NoteAudio>();
    audio->frames.reserve(std::size_t(frames + NoteSource::BlockFrames) * 2);
    strike(note);
    audio->whole = renderBlocks(frames, &audio->frames);
    m_engine.silence();
    if (audio->end() <= LongestKeptHoldSeconds * sampleRate()) kept = audio;
    return audio;
}

std::shared_ptr<const NoteAudio> SynthNotes::released(const NoteKey &note, std::int64_t heldFrames)
{
    const ReleaseKey key{note, heldFrames};
    if (const auto it = m_releases.find(key); it != m_releases.end()) {
        m_releaseOrder.splice(m_releaseOrder.begin(), m_releaseOrder, it->second.second);
        return it->second.first;
    }
    auto audio = std::make_shared<NoteAudio>();
    audio->first = heldFrames;
    strike(note);
    // The hold again, unheard, so that the release starts from exactly the held note's state.
    if (renderBlocks(heldFrames, nullptr)) {
        audio->whole = true;
    } else {
        m_engine.shortMessage(ShortMessage::noteOff(note.channel, note.key).value);
        audio->frames.reserve(std::size_t(2 * sampleRate()) * 2);
        renderBlocks(LongestReleaseSeconds * sampleRate(), &audio->frames, true);
        audio->frames.shrink_to_fit(); // a piano's audible release is shorter than reserved
        audio->whole = true;
    }
    m_engine.silence();
    m_releaseOrder.push_front(key);
    m_releases.emplace(key, Kept{audio, m_releaseOrder.begin()});
    if (m_releases.size() > m_releasesKept) {
        m_releases.erase(m_releaseOrder.back());
        m_releaseOrder.pop_back();
    }
    return audio;
}

} // namespace midi
