// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/frmtavix.h"
#include "platform/forms/display.h"
#include "platform/forms/engine.h"
#include "tests/support/programharness.h"
#include "tests/support/recordingdevice.h"
#include "tests/support/virtualhost.h"

#include <QPoint>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Flags print as the game names them.
inline void PrintTo(Flag flag, std::ostream *out) { *out << (flag == True ? "True" : flag == False ? "False" : "?"); }

// A display that shows nothing and writes down what it was asked to do.
class RecordingDisplay final : public forms::Display {
public:
    explicit RecordingDisplay(platform::Host &clock) : m_clock(clock) { }
    void show(forms::Form &) override { ++shows; }
    void hide() override { ++hides; }
    void applyRegion(const QRegion &outline) override { region = outline; }
    void invalidate(const QRect &) override { }
    void repaintNow(const QRect &area) override { repaints.push_back({m_clock.tickCount(), area}); }
    void moveWithPointer() override
    {
        drags.push_back(m_clock.tickCount());
        if (duringMove) duringMove();
    }
    // "focus Red pad@1010", "Red pad lit@1010", "Red pad dark@1211", "Level 2@1300" (a caption),
    // "Level = 2@1300" (a value): what a screen reader is told.
    void accessibleChanged(const forms::Control &c, forms::AccessibleChange what) override
    {
        std::string text = c.accessibleName();
        if (what == forms::AccessibleChange::Focus) text = "focus " + text;
        if (what == forms::AccessibleChange::State) text += c.accessibleChecked() ? " lit" : " dark";
        if (what == forms::AccessibleChange::Value)
            text += " = " + std::to_string(static_cast<int>(c.Accessible.Value()));
        accessible.push_back(text + "@" + std::to_string(m_clock.tickCount()));
    }

    struct Repaint {
        std::uint32_t tick;
        QRect area;
    };
    int shows = 0;
    int hides = 0;
    QRegion region;
    std::vector<Repaint> repaints;
    std::vector<std::uint32_t> drags;
    std::function<void()> duringMove; // what happens while the board is moved
    std::vector<std::string> accessible;

private:
    platform::Host &m_clock;
};

// Board pixels that read each key colour of the hit map, and the panel buttons.
namespace at {
inline const QPoint Red{100, 100}, Green{100, 270}, Blue{270, 100}, Yellow{270, 270};
inline const QPoint Black{184, 100}; // the cross
inline const QPoint Power{207, 163}, Start{207, 183}, Level{207, 203}, Link{130, 350};
inline QPoint pad(int code) { return code == 0 ? Red : code == 1 ? Green : code == 2 ? Blue : Yellow; }
} // namespace at

// The whole program on a virtual clock: the board, the form engine, a recording MIDI output.
// Input is scripted at chosen ticks; run() plays until the script is used up.
class TestGame {
public:
    explicit TestGame(std::uint32_t startTick = 1000, bool midiOpens = true);
    // The same with another MIDI output in place of the recording one (`midi` then stays empty).
    TestGame(std::uint32_t startTick, midi::DeviceOpener output);
    ~TestGame();

    void run(); // serves the script; stops at the program's end
    std::uint32_t now() const { return host.time(); }

    // A press of `button` at tick, released `hold` ms later.
    void click(std::uint32_t tick, QPoint p, std::uint32_t hold = 20, int button = forms::vbLeftButton);
    // A key going down at tick (a Qt::Key; shift holds ShiftMask bits and KeypadMask), where
    // the keyboard has it (an XKB keycode; 0 unsaid).
    void key(std::uint32_t tick, int key, int shift = 0, int scanCode = 0);
    // A left press at tick on the pad that holds the sequence's slot (read when it arrives),
    // or on the pad after it when `wrong`.
    void pressSlot(std::uint32_t tick, int slot, bool wrong = false);
    // Clicks Start and runs until the first turn is over; returns the tick of the click.
    std::uint32_t startGame();
    // Repeats the current round correctly, one press every `gap` ms from now, and runs on.
    void repeatRound(std::uint32_t gap = 300);

    // The MIDI messages from `since` on, as "on36@1000 off36@1151 …"; notes are named by key.
    std::string midiText(std::uint32_t since = 0) const;
    std::vector<midi::Recording::Message> notesOn(std::uint32_t since = 0) const;

    bool lit(const forms::ControlArray<forms::Image> &pad) const;

    forms::EventQueue events;
    VirtualHost host;
    RecordingDisplay display{host};
    std::shared_ptr<midi::Recording> midi = std::make_shared<midi::Recording>();
    ProgramHarness harness;
    std::unique_ptr<frmTavix> board;
    std::unique_ptr<forms::Engine> engine;
    std::optional<int> endStatus; // set once the program has ended

private:
    void load();
};
