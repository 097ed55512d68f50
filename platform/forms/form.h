// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/events.h"

#include <QImage>
#include <QPoint>
#include <QRegion>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace forms {

class Display;

// What reading a pixel outside the drawing surface yields: no colour at all.
constexpr std::uint32_t CLR_INVALID = 0xFFFFFFFF;

// A window of the form engine: a persistent back picture with controls drawn in front of it.
// Controls are kept front to back; the front-most shown control under a pixel receives it.
class Form {
public:
    Form(int width, int height);
    virtual ~Form();
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    virtual void Form_Load() { }
    virtual void Form_Unload(int &Cancel) { (void)Cancel; }

    const int ScaleWidth; // window pixels
    const int ScaleHeight;
    std::string Caption; // the title text
    std::vector<QImage> Icon;
    QImage Picture; // the persistent back picture

    // Tells assistive technology about the control; it is listed after those described before.
    void describe(Control &control, AccessibleInfo info);
    const std::vector<Control *> &described() const { return m_described; }
    std::string Description; // what assistive technology says about the form itself

    // The control a key (a FormEvent of kind Key) stands for: the key presses it as a left
    // click in its middle would. None: the key does nothing. Its shift holds ShiftMask bits
    // and KeypadMask.
    virtual Control *keyTarget(const FormEvent &key)
    {
        (void)key;
        return nullptr;
    }
    // Whether the key moves the keyboard focus instead of pressing anything: 1 to the next
    // control that takes the focus, -1 to the one before, 0 not at all. The window moves it.
    virtual int focusStep(const FormEvent &key) const
    {
        (void)key;
        return 0;
    }
    // Whether the key presses whatever has the focus when it is served, so that what it stands
    // for cannot be known while it waits in the queue.
    virtual bool keyActsOnFocus(const FormEvent &key) const
    {
        (void)key;
        return false;
    }

    // The control that has the keyboard focus: one that takes it (accessible.h), or none at
    // first. The form engine moves it as it serves the keys, in their turn, so that a key acts
    // on the focus that the keys before it left.
    Control *focus() const { return m_focus; }
    // Gives `control` the focus and tells the display, which shows it and tells a screen reader.
    // A control that takes no focus does not get it.
    void setFocus(const Control &control);
    // Moves the focus `step` (1 or -1) through the shown controls that take it, in the order
    // they were described, round from the last to the first; from none, to the first (step 1)
    // or the last (step -1).
    void moveFocus(int step);

    // Appends a control behind every control added before it.
    void addControl(Control &control) { m_zOrder.push_back(&control); }
    const std::vector<Control *> &controls() const { return m_zOrder; }

    // The front-most shown control under window pixel p, or none: pixels outside the window or
    // outside its outline belong to whatever lies beneath.
    Control *controlAt(QPoint p) const;

    // The back picture's colour at window pixel (x, y) as 0x00BBGGRR; CLR_INVALID outside it.
    std::uint32_t GetPixel(int x, int y) const;

    void setOutline(const QRegion &outline);
    const std::optional<QRegion> &outline() const { return m_shape; }

    void attach(Display *display) { this->m_display = display; }
    void invalidate(const QRect &area);
    void repaintNow(const QRect &area);
    void moveWithPointer();
    void accessibleChanged(const Control &control, AccessibleChange what);

private:
    std::vector<Control *> m_zOrder;
    std::vector<Control *> m_described;
    std::optional<QRegion> m_shape;
    Display *m_display = nullptr;
    Control *m_focus = nullptr;
};

} // namespace forms
