// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/display.h"
#include "platform/forms/events.h"
#include "platform/window/painting.h"
#include "platform/window/showncontrols.h"
#include "platform/window/x11.h"

#include <QCursor>
#include <QPoint>
#include <QPolygonF>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace forms {
class Form;
}

namespace window {

class ControlProxy;
class PlasmaSurface;

// The on-screen window of a form: frameless, kept off the taskbar, cut to the form's outline.
// It paints the form's controls and turns input into events on the form engine's queue; it
// never calls a handler.
class FormWindow final : public QWidget, public forms::Display {
public:
    FormWindow(forms::Form &form, forms::EventQueue &events);
    ~FormWindow() override;

    void show(forms::Form &form) override;
    void hide() override;
    void applyRegion(const QRegion &outline) override;
    void invalidate(const QRect &area) override;
    void repaintNow(const QRect &area) override;
    void moveWithPointer() override;
    void accessibleChanged(const forms::Control &control, forms::AccessibleChange what) override;

    // Draws the outline's edge smoothly (softoutline.h) where the window can be translucent: on
    // Wayland, and on X11 where a compositing manager runs; elsewhere the edge stays whole
    // pixels. Presses count within the outline's pixels exactly either way. Before the form loads.
    void softenOutline();
    bool softOutline() const { return m_softOutline; }

    // Raises the window and asks for the keyboard focus at another launch's request, with the
    // launcher's activation token (xdg-activation on Wayland, a startup id on X11) when it gave
    // one. False when the window is gone; before it is first shown it will take the focus then.
    bool bringToFront(const QByteArray &activationToken);
    // Presses the control as a left click in its middle would, through the form engine's queue.
    void activate(const forms::Control &control);

    // What the window's owner does itself, at once, outside the form: a right click anywhere on
    // the board asks for its menu at the pointer (after the release has been queued, so that
    // the form sees the whole click, which presses nothing there); `key` is asked first of
    // every key typed and takes it from the form when it gives true.
    void setOwnInput(std::function<void(QPoint global)> menuAt, std::function<bool(const forms::FormEvent &)> key);
    // The board's middle on the screen, where a menu opened from the keyboard appears.
    QPoint middleOnScreen() const { return mapToGlobal(rect().center()); }
    // The form's look changed (another theme): the pointer's shape is read again and the
    // outline's edge drawn smooth or in whole pixels. On X11 a window first shown with whole
    // pixels (no compositing manager then, or a theme without a smooth edge) keeps them.
    void restyle(bool softOutline);

    const forms::Form &form() const { return m_form; }
    const FormPainter &painter() const { return m_painter; }
    const std::vector<ControlProxy *> &proxies() const { return m_proxies; }
    // The control that has the keyboard focus, which a screen reader follows: the one the form
    // gave it (Tab, Shift+Tab, or a key or assistive technology pressed it). None at first.
    ControlProxy *accessibleFocus() const { return m_accessibleFocus; }
    // Whether the focus ring is drawn: from the first key on, until a mouse press, as on the
    // rest of the desktop.
    bool focusRingShown() const { return m_ringShown; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent *event) override;

private:
    void updateCursor(QPoint at);
    void systemMoveFocusChanged();
    void giveFocus(ControlProxy *proxy); // moves the ring and tells the screen reader
    void showFocusRing(bool shown);
    void invalidateFocusRing();

    forms::Form &m_form;
    forms::EventQueue &m_events;
    bool m_shownOnce = false;
    bool m_maskClips = false; // the window system clips drawing to the mask (X11)
    bool m_softOutline = false;
    QPolygonF m_smoothEdge; // the outline's smooth edge, for a soft outline
    // What changed since the window last painted it: all of it until the first paint.
    QRegion m_stale;
    FormPainter m_painter;
    ShownControls m_shown; // what the window showed of each control when it was last changed
    std::optional<QPoint> m_dragOffset; // pointer position within the window while it is moved by hand
    const QImage *m_cursorImage = nullptr;
    qreal m_cursorRatio = 1.0; // the device pixel ratio m_cursorImage was set for
    // The compositor's move on Wayland: asked for, then running from the pointer's leave to its
    // return.
    enum class SystemMove { None, Asked, Running };
    SystemMove m_systemMove = SystemMove::None;
    bool m_systemMoveTookKeys = false; // the compositor took the keyboard as the move began
    std::unique_ptr<DestroyWatch> m_destroyWatch;
    std::unique_ptr<PlasmaSurface> m_plasmaSurface; // off the taskbar on Plasma's Wayland
    bool m_destroyed = false; // another client destroyed the X11 window
    std::optional<std::pair<quint32, quint64>> m_lastRelease; // scan code and time stamp
    std::vector<ControlProxy *> m_proxies; // children of the window, one per described control
    ControlProxy *m_accessibleFocus = nullptr;
    bool m_ringShown = false;
    std::function<void(QPoint)> m_menuAt;
    std::function<bool(const forms::FormEvent &)> m_ownKey;
};

} // namespace window
