// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/formwindow.h"

#include "platform/forms/form.h"
#include "platform/window/focusring.h"
#include "platform/window/formaccessible.h"
#include "platform/window/painting.h"
#include "platform/window/picturesets.h"
#include "platform/window/plasmasurface.h"
#include "platform/window/softoutline.h"
#include "platform/window/x11.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QThreadPool>
#include <QWindow>

#include <algorithm>

namespace window {
namespace {

int formButton(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return forms::vbLeftButton;
    case Qt::RightButton: return forms::vbRightButton;
    case Qt::MiddleButton: return forms::vbMiddleButton;
    default: return 0;
    }
}

int formShift(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? forms::vbShiftMask : 0) | (m & Qt::ControlModifier ? forms::vbCtrlMask : 0) |
        (m & Qt::AltModifier ? forms::vbAltMask : 0);
}

} // namespace

FormWindow::FormWindow(forms::Form &form, forms::EventQueue &events)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_form(form), m_events(events)
{
    // Before anything below asks Qt for the window's accessible interface, which it then keeps.
    installFormAccessibility();
    // Qt's raster painting hands every fill and blit taller than 96 rows to the global thread
    // pool and waits for it. The board's repaints are a pad or two: waking several threads for
    // each costs more than the copying (a whole game spent about 0.3 % of a core in them), so
    // one pooled thread does those parts.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    m_maskClips = QGuiApplication::platformName() == QLatin1String("xcb");
    if (m_maskClips) {
        // The X shape mask clips drawing and input to the outline, so the window is opaque: no
        // clear to transparent, no blending of the back picture, a 24-bit backing store. The
        // back picture covers the whole outline, so nothing need be filled beneath it.
        setAttribute(Qt::WA_OpaquePaintEvent);
    } else {
        setAttribute(Qt::WA_TranslucentBackground); // masks do not clip drawing there
    }
    setFixedSize(form.ScaleWidth, form.ScaleHeight);
    m_stale = QRegion(rect()); // nothing painted yet
    setMouseTracking(true);
    setWindowTitle(QString::fromStdString(form.Caption));
    QIcon icon;
    for (const QImage &image : form.Icon) icon.addPixmap(QPixmap::fromImage(image));
    setWindowIcon(icon);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleDescription(QString::fromStdString(form.Description));
    for (forms::Control *c : form.described()) m_proxies.push_back(new ControlProxy(*this, *c));
}

FormWindow::~FormWindow() = default;

void FormWindow::show(forms::Form &)
{
    if (!m_shownOnce) {
        m_shownOnce = true;
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
        }
        winId(); // the native window exists, unmapped: the last moment to ask for no taskbar button
        skipTaskbar(*this, false);
        // Another client destroying the window ends the program as a close does.
        m_destroyWatch = std::make_unique<DestroyWatch>(*this, [this] {
            m_destroyed = true;
            m_events.push_back(forms::FormEvent::close());
        });
    }
    const bool mapping = !isVisible();
    QWidget::show();
    // Asked again of the window manager now that it manages the window: under load mutter has
    // been seen to take the window with a state that lacks what was asked before the map.
    if (mapping) skipTaskbar(*this, true);
    // Wayland's surface exists once the window is shown.
    if (!m_plasmaSurface && windowHandle()) m_plasmaSurface = std::make_unique<PlasmaSurface>(*windowHandle());
    // Keys work at once. On X11 the window manager is asked to activate the window; on
    // Wayland the compositor decides.
    activateWindow();
}

bool FormWindow::bringToFront(const QByteArray &activationToken)
{
    if (!m_shownOnce) return true; // it takes the focus as it is shown
    if (!isVisible() || m_destroyed) return false;
    if (isMinimized()) showNormal();
    raise();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        activateForLaunch(*this, activationToken);
        return true;
    }
    // Qt's Wayland platform activates with the token it finds here, once, and otherwise asks
    // the compositor for one of its own, which is granted only while the board has the focus:
    // without the launcher's token the compositor at most marks the board as wanting attention.
    if (!activationToken.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    activateWindow();
    return true;
}

void FormWindow::activate(const forms::Control &control) { m_events.push_back(forms::FormEvent::activate(control)); }

void FormWindow::accessibleChanged(const forms::Control &control, forms::AccessibleChange what)
{
    for (ControlProxy *proxy : m_proxies) {
        if (&proxy->control() != &control) continue;
        switch (what) {
        case forms::AccessibleChange::Name: {
            QAccessibleEvent e(proxy, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&e);
            break;
        }
        case forms::AccessibleChange::State: {
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent e(proxy, changed);
            QAccessible::updateAccessibility(&e);
            break;
        }
        case forms::AccessibleChange::Value: {
            QAccessibleValueChangeEvent e(proxy, control.Accessible.Value ? control.Accessible.Value() : 0.0);
            QAccessible::updateAccessibility(&e);
            break;
        }
        case forms::AccessibleChange::Focus: giveFocus(proxy); break;
        }
    }
}

void FormWindow::hide()
{
    if (!m_destroyed) QWidget::hide();
}

void FormWindow::softenOutline()
{
    if (m_maskClips) {
        // The X shape still cuts the window to the outline's pixels; the compositor blends the
        // edge pixels, which are translucent now. Without one a translucent window would show
        // black where it is clear.
        if (!x11Compositing()) return;
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        setAttribute(Qt::WA_TranslucentBackground);
    }
    m_softOutline = true;
}

void FormWindow::applyRegion(const QRegion &outline)
{
    setMask(outline);
    if (m_softOutline) m_smoothEdge = smoothOutline(outline);
    m_stale &= outline;
}

void FormWindow::invalidate(const QRect &area)
{
    // Only the pixels the change alters are stale (a pad's face, not the captions over its
    // corner), and Qt paints only inside the mask.
    QRegion changed = m_shown.changed(m_form, area, devicePixelRatioF());
    const QRegion outline = mask();
    if (!outline.isEmpty()) changed &= outline;
    m_stale += changed;
    update(changed);
}

void FormWindow::repaintNow(const QRect &area)
{
    if (!isVisible() || m_destroyed) return;
    // A control may be refreshed whether or not it changed (the board refreshes all its pads
    // together): one that did not is already on the screen as it should be.
    const QRegion stale = m_stale.intersected(area);
    if (stale.isEmpty()) return;
    repaint(stale);
    flushDisplay();
}

void FormWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    // The outline is a region of many rows: clipping to it turns every blit into spans. Where
    // the mask clips already, the plain rectangles of the repaint are blitted whole.
    if (m_form.outline() && !m_maskClips) painter.setClipRegion(*m_form.outline(), Qt::IntersectClip);
    m_painter.paint(painter, m_form, event->region());
    if (!m_smoothEdge.isEmpty()) clearOutside(painter, m_smoothEdge, event->rect());
    if (m_accessibleFocus && m_ringShown && isActiveWindow()) paintFocusRing(painter, m_accessibleFocus->control());
    m_stale -= event->region();
    if ((QRegion(rect()) - event->region()).isEmpty()) m_shown.remember(m_form);
}

void FormWindow::mousePressEvent(QMouseEvent *event)
{
    m_systemMove = SystemMove::None; // a new press: any move is over
    if (!isActiveWindow()) activateWindow(); // a click gives the keys to the board
    showFocusRing(false); // the mouse is in use; the focus stays where it is
    if (const int button = formButton(event->button())) {
        m_events.push_back(forms::FormEvent::press(event->position(), button, formShift(event->modifiers())));
    }
}

void FormWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragOffset && event->button() == Qt::LeftButton) {
        m_dragOffset.reset(); // the move's own release: no control hears of it
        return;
    }
    if (m_systemMove != SystemMove::None && event->button() == Qt::LeftButton) {
        m_systemMove = SystemMove::None; // released before the compositor took the move
        return;
    }
    if (const int button = formButton(event->button())) {
        m_events.push_back(forms::FormEvent::release(event->position(), button, formShift(event->modifiers())));
    }
    if (event->button() == Qt::RightButton && m_menuAt) m_menuAt(event->globalPosition().toPoint());
}

void FormWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragOffset) {
        move(event->globalPosition().toPoint() - *m_dragOffset);
        return;
    }
    updateCursor(event->position().toPoint());
}

void FormWindow::leaveEvent(QEvent *)
{
    if (m_systemMove == SystemMove::Asked) m_systemMove = SystemMove::Running;
}

void FormWindow::enterEvent(QEnterEvent *)
{
    if (m_systemMove == SystemMove::Running) m_systemMove = SystemMove::None;
}

// mutter's move takes the keyboard from the window as it starts and gives it back at the
// release, the only sign of the release it gives (the pointer comes back only when it next
// moves).
void FormWindow::systemMoveFocusChanged()
{
    if (!isActiveWindow()) {
        m_systemMoveTookKeys = true;
    } else if (m_systemMoveTookKeys) {
        m_systemMove = SystemMove::None;
    }
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    event->ignore(); // the form engine unloads the form in its own time
    m_events.push_back(forms::FormEvent::close());
}

// A held key is one press. X11 repeats it as a release and a press with the same time stamp,
// which Qt marks as repeats only when it finds the press already queued behind the release;
// the window keeps the last release to tell them apart whenever the press arrives. Keys sent
// again by assistive technology may carry no time at all (0): those are never repeats.
void FormWindow::keyPressEvent(QKeyEvent *event)
{
    const bool repeat = event->isAutoRepeat() ||
        (m_lastRelease && m_lastRelease->first == event->nativeScanCode() && event->timestamp() != 0 &&
            m_lastRelease->second == event->timestamp());
    m_lastRelease.reset();
    if (repeat) return;
    showFocusRing(true); // the keyboard is in use
    const int keypad = event->modifiers() & Qt::KeypadModifier ? forms::KeypadMask : 0;
    // The key goes by its place where the form's table says so: the X11 and Wayland keycode.
    // What it stands for, the focus included, is the form engine's to find when it serves it.
    const forms::FormEvent key = forms::FormEvent::keyDown(
        event->key(), formShift(event->modifiers()) | keypad, static_cast<int>(event->nativeScanCode()));
    if (m_ownKey && m_ownKey(key)) return;
    m_events.push_back(key);
}

void FormWindow::setOwnInput(std::function<void(QPoint)> menuAt, std::function<bool(const forms::FormEvent &)> key)
{
    m_menuAt = std::move(menuAt);
    m_ownKey = std::move(key);
}

void FormWindow::restyle(bool soft)
{
    m_cursorImage = nullptr;
    m_cursorRatio = 0;
    updateCursor(mapFromGlobal(QCursor::pos()));
    const bool blends = !m_maskClips || testAttribute(Qt::WA_TranslucentBackground);
    const bool now = soft && blends;
    if (now == m_softOutline) return;
    m_softOutline = now;
    m_smoothEdge = now && m_form.outline() ? smoothOutline(*m_form.outline()) : QPolygonF();
    m_stale = QRegion(rect());
    update();
}

void FormWindow::keyReleaseEvent(QKeyEvent *event)
{
    m_lastRelease.reset();
    if (!event->isAutoRepeat()) m_lastRelease = {event->nativeScanCode(), event->timestamp()};
}

// The window has no child widgets: Tab reaches keyPressEvent, where the form's keys say what it
// does.
bool FormWindow::focusNextPrevChild(bool) { return false; }

void FormWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange) {
        invalidateFocusRing(); // shown while active only
        if (m_systemMove != SystemMove::None) systemMoveFocusChanged();
    }
    QWidget::changeEvent(event);
}

void FormWindow::giveFocus(ControlProxy *proxy)
{
    if (proxy != m_accessibleFocus) {
        invalidateFocusRing();
        m_accessibleFocus = proxy;
        invalidateFocusRing();
    }
    QAccessibleEvent e(proxy, QAccessible::Focus);
    QAccessible::updateAccessibility(&e);
}

void FormWindow::showFocusRing(bool shown)
{
    if (shown == m_ringShown) return;
    m_ringShown = shown;
    invalidateFocusRing();
}

void FormWindow::invalidateFocusRing()
{
    if (m_accessibleFocus) invalidate(focusRingBounds(m_accessibleFocus->control()));
}

void FormWindow::moveWithPointer()
{
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) return; // already released
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        // No client may move itself there; the compositor moves the window until the release,
        // which it keeps to itself. Wayland has no "move ended" event, but the compositor's grab
        // takes the pointer from the window (a leave) and gives it back when the move ends (an
        // enter, since the window sits under the pointer: KWin, weston), or takes the keyboard
        // and gives it back at the release (mutter, whose enter waits for the pointer's next
        // motion): either ends the move here. A release or a press that reaches the window ends
        // it as well.
        if (!windowHandle()->startSystemMove()) return;
        m_systemMove = SystemMove::Asked;
        m_systemMoveTookKeys = false;
        while (m_systemMove != SystemMove::None && isVisible() && !forms::holdsClose(m_events)) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        m_systemMove = SystemMove::None;
        return;
    }
    // By hand: the press's implicit grab keeps the pointer's motion coming to this window
    // wherever it goes, until the release. Either way a close ends the move at once; the form
    // engine then serves it.
    m_dragOffset = QCursor::pos() - pos();
    while (m_dragOffset && (QGuiApplication::mouseButtons() & Qt::LeftButton) && isVisible() &&
        !forms::holdsClose(m_events)) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    m_dragOffset.reset();
}

void FormWindow::updateCursor(QPoint at)
{
    const forms::Control *c = m_form.controlAt(at);
    const QImage *image = c && !c->MouseIcon.isNull() ? &c->MouseIcon : nullptr;
    if (image == m_cursorImage && devicePixelRatioF() == m_cursorRatio) return;
    m_cursorImage = image;
    m_cursorRatio = devicePixelRatioF();
    if (image) {
        // The hot spot is the picture's middle, in the pixmap's own pixels: X11 takes it so,
        // whatever the pixmap's scale.
        const QPixmap pixmap = sharperPixmap(*image, m_cursorRatio);
        setCursor(QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2));
    } else {
        unsetCursor();
    }
}

} // namespace window
