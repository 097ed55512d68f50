// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/synth/notemixer.h"

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <utility>

namespace midi {

class SynthEngine;

// Notes rendered by the synthesizer one at a time, each from a silent synthesizer, and kept
// for the next time they are struck: each held note once (and longer when a longer hold needs
// it, up to a few seconds; a longer hold is rendered for that note alone), each release once
// per length of hold, the latest `releasesKept` of them. Rendering a note takes about a
// thousandth of its length. Used from one thread at a time; the engine is used for nothing else
// meanwhile.
class SynthNotes final : public NoteSource {
public:
    // A release takes about 280 KB (0.8 s of stereo floats); a game's notes are released after
    // a handful of lengths each.
    explicit SynthNotes(SynthEngine &engine, std::size_t releasesKept = 12);

    int sampleRate() const override;
    std::shared_ptr<const NoteAudio> held(const NoteKey &note, std::int64_t frames) override;
    std::shared_ptr<const NoteAudio> released(const NoteKey &note, std::int64_t heldFrames) override;

private:
    void strike(const NoteKey &note);
    // Renders whole blocks until at least `frames` are done or every voice has ended (or, when
    // `untilInaudible`, a block is silent), adding them to `out` if it is not null. Returns
    // whether the sound ended.
    bool renderBlocks(std::int64_t frames, std::vector<float> *out, bool untilInaudible = false);

    using ReleaseKey = std::pair<NoteKey, std::int64_t>;
    using Kept = std::pair<std::shared_ptr<const NoteAudio>, std::list<ReleaseKey>::iterator>;

    SynthEngine &m_engine;
    std::size_t m_releasesKept;
    std::map<NoteKey, std::shared_ptr<const NoteAudio>> m_held;
    std::list<ReleaseKey> m_releaseOrder; // the most recently used first
    std::map<ReleaseKey, Kept> m_releases;
};

} // namespace midi
