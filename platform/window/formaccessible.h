// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace forms {
class Control;
}

namespace window {

class FormWindow;

// Stands for one described control of a form window, as a child object of the window, so that
// Qt's cache of accessible interfaces makes its interface on demand and frees it with it.
class ControlProxy final : public QObject {
public:
    ControlProxy(FormWindow &window, const forms::Control &control);

    FormWindow &formWindow() const { return m_window; }
    const forms::Control &control() const { return m_control; }

private:
    FormWindow &m_window;
    const forms::Control &m_control;
};

// Gives form windows and their described controls accessible interfaces, which Qt hands to the
// screen reader (AT-SPI on Linux). Installed once; later calls do nothing.
void installFormAccessibility();

} // namespace window
