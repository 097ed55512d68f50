// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/engine.h"
#include "platform/forms/form.h"
#include "platform/midi/midiout.h"
#include "sound/modmidi.h"
#include "tests/support/recordingdevice.h"
#include "tests/support/testgame.h"

#include <functional>
#include <memory>
#include <vector>

// A bare form with one control covering it, whose MouseDown runs whatever the test asks;
// the engine and a recording MIDI output around it, on the virtual clock.
class ProbeForm final : public forms::Form {
public:
    ProbeForm() : Form(100, 100), pad(*this, "pad", -1, 0, 0, QImage(100, 100, QImage::Format_RGB32))
    {
        addControl(pad);
        pad.MouseDown = [this](int, int, int, float, float) {
            if (onPress) onPress();
        };
    }
    void Form_Unload(int &cancel) override
    {
        ++unloads;
        if (cancelUnload) cancel = 1;
    }

    forms::Image pad;
    std::function<void()> onPress;
    int unloads = 0;
    bool cancelUnload = false;
};

struct Probe {
    explicit Probe(std::uint32_t start = 1000) : host(events, start)
    {
        modMidi::OpenMidi();
        engine.Load(form);
    }
    // A press at `tick` on the form's one control.
    void pressAt(std::uint32_t tick) { host.at(tick, forms::FormEvent::press({10, 10}, forms::vbLeftButton)); }
    // Runs `body` as the program would, from a handler; returns the status if the program ended.
    std::optional<int> guarded(const std::function<void()> &body)
    {
        try {
            body();
        } catch (const forms::ProgramEnd &end) {
            return end.status;
        }
        return std::nullopt;
    }

    forms::EventQueue events;
    VirtualHost host;
    RecordingDisplay display{host};
    std::shared_ptr<midi::Recording> midi = std::make_shared<midi::Recording>();
    ProgramHarness harness{host, midi::recordingOutput(midi)};
    ProbeForm form;
    forms::Engine engine{events, host, display};
};
