// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/testgame.h"

#include "platform/midi/midiout.h"
#include "sound/modmidi.h"

#include <sstream>
#include <utility>

namespace {

// Plays the game on a virtual clock: the input methods queue events with the host for given ticks,
// run() serves them, and midiText() and notesOn() read back what was recorded. Both constructors
// set up the host and the program's services first, since load() brings up the board on them. A
// ProgramEnd, while loading or later, is kept as endStatus, and from then on run() does nothing.
std::unique_ptr<midi::Device> noOutput(midi::DeviceFailure &failure)
{
    failure.kind = midi::DeviceFailure::Kind::Other;
    failure.detail = "no audio device";
    return nullptr;
}

} // namespace

// noOutput is wrapped so that both arms of the choice have the type DeviceOpener.
TestGame::TestGame(std::uint32_t startTick, bool midiOpens)
    : host(events, startTick), harness(host, midiOpens ? midi::recordingOutput(midi) : midi::DeviceOpener(noOutput))
{
    load();
}

TestGame::TestGame(std::uint32_t startTick, midi::DeviceOpener output)
    : host(events, startTick), harness(host, std::move(output))
{
    load();
}

void TestGame::load()
{
    board = std::make_unique<frmTavix>();
    engine = std::make_unique<forms::Engine>(events, host, display);
    try {
        engine->Load(*board);
    } catch (const forms::ProgramEnd &end) {
        endStatus = end.status;
    }
}

TestGame::~TestGame() = default;

void TestGame::run()
{
    if (endStatus) return;
    try {
        engine->serve();
    } catch (const forms::ProgramEnd &end) {
        endStatus = end.status;
    }
}

void TestGame::click(std::uint32_t tick, QPoint p, std::uint32_t hold, int button)
{
    host.at(tick, forms::FormEvent::press(p, button));
    // Like the press, this is only queued; nothing is served until run().
    host.at(tick + hold, forms::FormEvent::release(p, button));
}

void TestGame::key(std::uint32_t tick, int key, int shift, int scanCode)
{
    host.at(tick, forms::FormEvent::keyDown(key, shift, scanCode));
}

void TestGame::pressSlot(std::uint32_t tick, int slot, bool wrong)
{
    frmTavix *b = board.get();
    // The note is looked up when the host calls the lambda, not when pressSlot() is called, so a
    // change to AiNotes in between counts. The board must still exist then.
    auto pixel = [b, slot, wrong] {
        const int code = b->AiNotes[static_cast<std::size_t>(slot)];
        // A wrong press takes the next of the four pads, with 3 wrapping round to 0, so it never
        // hits the right one.
        return at::pad(wrong ? (code + 1) % 4 : code);
    };
    host.at(tick, [pixel] { return forms::FormEvent::press(pixel(), forms::vbLeftButton); });
    host.at(tick + 20, [pixel] { return forms::FormEvent::release(pixel(), forms::vbLeftButton); });
}

std::uint32_t TestGame::startGame()
{
    // Returned to the caller, who can pass it as `since` to look at this game's messages alone.
    const std::uint32_t tick = now() + 10;
    click(tick, at::Start);
    run();
    return tick;
}

void TestGame::repeatRound(std::uint32_t gap)
{
    // Read before anything is served, as a completed round raises the count. With a gap of 300 at
    // tick 1000 the presses fall at 1300, 1600 and so on; a gap above 20 lets each release come
    // before the next press.
    const int n = board->AiNoteCount;
    for (int i = 0; i < n; ++i) pressSlot(now() + gap * static_cast<std::uint32_t>(i + 1), i);
    run();
}

std::string TestGame::midiText(std::uint32_t since) const
{
    std::ostringstream out;
    const char *sep = "";
    for (const auto &m : midi->messages) {
        if (m.tick < since) continue;
        // 0x007F2490 splits into status 0x90, key 36 and velocity 127, written as "on36@" and the
        // tick. A message with any other status or velocity is written whole in hex, so it shows
        // up in a comparison.
        const unsigned status = m.value & 0xFF, key = (m.value >> 8) & 0xFF, velocity = (m.value >> 16) & 0xFF;
        out << sep;
        sep = " ";
        if (status == 0x90 && velocity == 127)
            out << "on" << key << '@' << m.tick;
        else if (status == 0x80 && velocity == 0)
            out << "off" << key << '@' << m.tick;
        else
            out << std::hex << "0x" << m.value << std::dec << '@' << m.tick;
    }
    return out.str();
}

std::vector<midi::Recording::Message> TestGame::notesOn(std::uint32_t since) const
{
    std::vector<midi::Recording::Message> on;
    for (const auto &m : midi->messages) {
        // The mask drops the channel, so note-ons of all channels count, whatever their velocity.
        if (m.tick >= since && (m.value & 0xF0) == 0x90) on.push_back(m);
    }
    return on;
}

bool TestGame::lit(const forms::ControlArray<forms::Image> &pad) const
{
    // cacheKey() tells whether two images share the same data, not whether they look alike: an
    // equal picture made separately would not count as lit.
    return pad[2].Picture.get().cacheKey() == pad[0].Picture.get().cacheKey();
}
