// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/frmtavix.h"
#include "platform/forms/engine.h"
#include "platform/window/formwindow.h"
#include "tests/support/programharness.h"
#include "tests/support/recordingdevice.h"
#include "tests/support/virtualhost.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

// The board in its real window (on Qt's offscreen platform in the tests), over the virtual clock
// and a recording MIDI output; loaded and shown before the test body runs.
class BoardOnScreen : public testing::Test {
protected:
    BoardOnScreen();

    // What the window paints, in its device pixels.
    QImage shot();

    forms::EventQueue m_events;
    VirtualHost m_host{m_events};
    std::shared_ptr<midi::Recording> m_midi = std::make_shared<midi::Recording>();
    ProgramHarness m_harness{m_host, midi::recordingOutput(m_midi)};
    frmTavix m_board;
    window::FormWindow m_window{m_board, m_events};
    forms::Engine m_engine{m_events, m_host, m_window};
};
