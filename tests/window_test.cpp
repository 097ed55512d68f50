// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's real window, on Qt's offscreen platform.
#include "board/art/theme.h"
#include "platform/midi/midiout.h"
#include "platform/window/desktopshell.h"
#include "platform/window/formaccessible.h"
#include "platform/window/formwindow.h"
#include "platform/window/painting.h"
#include "platform/window/plasmasurface.h"
#include "platform/window/qthost.h"
#include "sound/modmidi.h"
#include "tests/support/inchild.h"
#include "tests/support/testgame.h"
#include "tests/windowsupport/boardonscreen.h"
#include "tests/windowsupport/windowtestmain.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace {

using BoardWindow = BoardOnScreen;

TEST_F(BoardWindow, IsAFramelessOctagonOfTheBoardsSize)
{
    EXPECT_TRUE(m_window.isVisible());
    EXPECT_EQ(m_window.size(), QSize(369, 368));
    EXPECT_TRUE(m_window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(m_window.mask(), *m_board.outline());
    const QImage image = shot();
    for (QPoint corner : {QPoint(2, 2), QPoint(366, 2), QPoint(2, 365), QPoint(366, 365)}) {
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "nothing painted outside the octagon";
    }
    for (QPoint inside : {QPoint(100, 100), QPoint(184, 2), QPoint(2, 184), QPoint(300, 300)}) {
        EXPECT_EQ(qAlpha(image.pixel(inside)), 255);
    }
}

TEST_F(BoardWindow, PaintsWhatTheControlsShow)
{
    const QImage dark = shot();
    m_board.LightAllButtons();
    const QImage lit = shot();
    EXPECT_EQ(lit.copy(20, 20, 10, 10), dark.copy(20, 20, 10, 10)) << "the frame does not light up";
    auto brightness = [](const QImage &img, QRect r) {
        long sum = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                sum += qRed(img.pixel(x, y)) + qGreen(img.pixel(x, y)) + qBlue(img.pixel(x, y));
        return sum;
    };
    const QRect redFace(80, 80, 40, 40);
    EXPECT_GT(brightness(lit, redFace), brightness(dark, redFace) * 3 / 2);
    // The white captions are drawn over the pads.
    int white = 0;
    for (int y = 152; y < 169; ++y)
        for (int x = 152; x < 189; ++x) white += lit.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_GT(white, 20) << "\"Power\" in white";
}

// Counts the window's paints.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget &window) { window.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A refresh puts what changed on the screen before it returns (what the window system shows
// is its backing store, not a fresh render) and paints nothing for a control that did not change.
TEST_F(BoardWindow, RefreshShowsChangesAtOnceAndPaintsNothingUnchanged)
{
    QCoreApplication::processEvents(); // the first paint
    auto screen = [this] { return QGuiApplication::primaryScreen()->grabWindow(m_window.winId()).toImage(); };
    auto differs = [](const QImage &a, const QImage &b, QRect r) { return a.copy(r) != b.copy(r); };
    const QImage before = screen();
    PaintCounter counter(m_window);

    m_board.imgBlue[2].Picture = m_board.imgBlue[1].Picture; // the picture it shows already
    m_board.imgBlue[2].Refresh();
    EXPECT_EQ(counter.paints, 0);

    const QRect redFace(80, 80, 40, 40);
    m_board.imgRed[2].Picture = m_board.imgRed[0].Picture;
    m_board.imgRed[2].Refresh();
    EXPECT_EQ(counter.paints, 1);
    EXPECT_TRUE(differs(screen(), before, redFace)) << "the lit pad is on the screen";
    m_board.imgRed[2].Refresh();
    EXPECT_EQ(counter.paints, 1) << "refreshed twice, painted once";

    // A caption laid out before is laid out again when it changes; hiding a control uncovers
    // what lies behind it.
    const QImage lit = screen();
    const QRect level(152, 192, 45, 17), power(152, 152, 37, 17);
    m_board.lblLevel[0].Caption = "Level 2";
    m_board.lblLevel[0].Refresh();
    EXPECT_EQ(counter.paints, 2);
    EXPECT_TRUE(differs(screen(), lit, level)) << "the new caption is on the screen";
    m_board.Label2.Visible = false;
    m_board.Label2.Refresh();
    EXPECT_EQ(counter.paints, 3);
    EXPECT_TRUE(differs(screen(), lit, power)) << "the hidden caption is gone";
    m_board.lblLevel[0].Caption = "Level 1";
    m_board.Label2.Visible = true;
    m_board.imgRed[2].Picture = m_board.imgRed[1].Picture;
    for (forms::Control *c :
        std::initializer_list<forms::Control *>{&m_board.lblLevel[0], &m_board.Label2, &m_board.imgRed[2]})
        c->Refresh();
    EXPECT_EQ(screen(), before) << "back as it was";
}

// A control refreshed with the picture it shows paints nothing, even while another control's
// change waits to be painted; each change is painted by its own refresh, whatever changed since.
TEST_F(BoardWindow, RefreshOfAnUnchangedControlPaintsNothingWhileAnotherChangeWaits)
{
    QCoreApplication::processEvents(); // the first paint
    auto screen = [this] { return QGuiApplication::primaryScreen()->grabWindow(m_window.winId()).toImage(); };
    const QImage before = screen();
    PaintCounter counter(m_window);
    const QRect redFace(80, 80, 40, 40);
    m_board.imgRed[2].Picture = m_board.imgRed[0].Picture; // waits to be painted
    m_board.lblLevel[0].Refresh(); // unchanged, and clear of the red pad

    EXPECT_EQ(counter.paints, 0);
    m_board.imgRed[2].Refresh();
    EXPECT_EQ(counter.paints, 1);
    EXPECT_NE(screen().copy(redFace), before.copy(redFace)) << "the lit pad is on the screen";

    // Changed first, refreshed after another control changed: still painted.
    const QImage lit = screen();
    const QRect level(152, 192, 45, 17);
    m_board.lblLevel[0].Caption = "Level 2";
    m_board.imgRed[2].Picture = m_board.imgRed[1].Picture;
    m_board.lblLevel[0].Refresh();
    EXPECT_EQ(counter.paints, 2);
    EXPECT_NE(screen().copy(level), lit.copy(level)) << "the new caption is on the screen";
}

TEST_F(BoardWindow, ShowsTheLinkCursorOverTheLinkOnly)
{
    QTest::mouseMove(&m_window, {150, 352});
    EXPECT_EQ(m_window.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(m_window.cursor().hotSpot(), QPoint(16, 16));
    QTest::mouseMove(&m_window, {100, 100});
    EXPECT_EQ(m_window.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(BoardWindow, TurnsInputIntoQueuedEventsAndCallsNoHandler)
{
    QTest::mousePress(&m_window, Qt::LeftButton, {}, {100, 100});
    QTest::mouseRelease(&m_window, Qt::LeftButton, {}, {100, 100});
    QTest::mousePress(&m_window, Qt::RightButton, {}, {207, 183});
    QCloseEvent close;
    QCoreApplication::sendEvent(&m_window, &close);
    ASSERT_EQ(m_events.size(), 4u);
    EXPECT_EQ(m_events[0].kind, forms::FormEvent::Kind::Press);
    EXPECT_EQ(m_events[0].pos, QPointF(100, 100));
    EXPECT_EQ(m_events[0].button, forms::vbLeftButton);
    EXPECT_EQ(m_events[1].kind, forms::FormEvent::Kind::Release);
    EXPECT_EQ(m_events[2].button, forms::vbRightButton);
    EXPECT_EQ(m_events[3].kind, forms::FormEvent::Kind::Close);
    EXPECT_FALSE(close.isAccepted()) << "the engine unloads the board, not Qt";
    EXPECT_TRUE(m_window.isVisible());
    EXPECT_TRUE(m_midi->messages.empty()) << "no handler ran";
}

// Keys reach the queue as they went down, with their modifiers, the keypad and their place on
// the keyboard; a held key's repeats and every release are dropped.
TEST_F(BoardWindow, TurnsKeysIntoQueuedKeyEventsOncePerPress)
{
    struct Case {
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode;
        bool repeat;
        int queuedShift; // -1: nothing queued
    };
    const Case cases[] = {
        {QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, 24, false, 0},
        {QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, 24, true, -1},
        {QEvent::KeyRelease, Qt::Key_Q, Qt::NoModifier, 24, false, -1},
        {QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 24, false, 0},
        {QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier, 38, false, forms::vbCtrlMask},
        {QEvent::KeyPress, Qt::Key_7, Qt::KeypadModifier, 79, false, forms::KeypadMask},
        {QEvent::KeyPress, Qt::Key_Home, Qt::KeypadModifier | Qt::ShiftModifier, 79, false,
            forms::KeypadMask | forms::vbShiftMask},
    };
    quint64 time = 1000;
    for (const Case &c : cases) {
        m_events.clear();
        QKeyEvent e(c.type, c.key, c.modifiers, c.scanCode, 0, 0, QString(), c.repeat);
        e.setTimestamp(time += 100);
        QCoreApplication::sendEvent(&m_window, &e);
        const std::string what = QKeySequence(c.key | c.modifiers.toInt()).toString().toStdString() +
            (c.repeat ? " repeated" : "") + (c.type == QEvent::KeyRelease ? " released" : "");
        if (c.queuedShift < 0) {
            EXPECT_TRUE(m_events.empty()) << what;
            continue;
        }
        ASSERT_EQ(m_events.size(), 1u) << what;
        EXPECT_EQ(m_events[0].kind, forms::FormEvent::Kind::Key) << what;
        EXPECT_EQ(m_events[0].key, c.key) << what;
        EXPECT_EQ(m_events[0].scanCode, static_cast<int>(c.scanCode)) << what;
        EXPECT_EQ(m_events[0].shift, c.queuedShift) << what;
        EXPECT_EQ(m_events[0].target, nullptr) << what << ": no control has the focus yet";
    }
    EXPECT_TRUE(m_midi->messages.empty()) << "no handler ran";
}

void sendKey(QWidget &window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(&window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(&window, &release);
}

// Tab and Shift+Tab move the focus through the pads, Start, Level, Power and the link, round
// from the last to the first, as the form engine serves them; Return presses what has the focus
// then, and the screen reader's focus is on it.
TEST_F(BoardWindow, TabMovesTheFocusThroughTheControlsAndReturnPressesIt)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(&m_window);
    const forms::Control *const order[] = {&m_board.imgRed[2], &m_board.imgBlue[2], &m_board.imgGreen[2],
        &m_board.imgYellow[2], &m_board.imgStart[0], &m_board.imgLevel[0], &m_board.imgPower[0], &m_board.lblEmail};
    const auto focused = [this]() -> const forms::Control * {
        return m_window.accessibleFocus() ? &m_window.accessibleFocus()->control() : nullptr;
    };
    const auto type = [this](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        sendKey(m_window, key, modifiers);
        m_engine.DoEvents();
    };
    ASSERT_EQ(focused(), nullptr);
    for (const forms::Control *want : order) {
        type(Qt::Key_Tab);
        ASSERT_EQ(focused(), want) << want->Name;
        ASSERT_NE(board->focusChild(), nullptr) << want->Name;
        EXPECT_EQ(&static_cast<window::ControlProxy *>(board->focusChild()->object())->control(), want) << want->Name;
        EXPECT_TRUE(board->focusChild()->state().focused) << want->Name;
    }
    type(Qt::Key_Tab);
    EXPECT_EQ(focused(), order[0]) << "from the link round to the red pad";
    type(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), &m_board.lblEmail) << "Shift+Tab, sent as Tab with Shift: back to the link";
    type(Qt::Key_Backtab, Qt::ShiftModifier);
    type(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), &m_board.imgLevel[0]);
    EXPECT_TRUE(m_midi->messages.empty()) << "moving the focus sounds nothing";

    type(Qt::Key_Return);
    EXPECT_EQ(m_board.Level, 2) << "Return pressed Level";

    // A key that presses a control gives it the focus: Tab goes on from there.
    QKeyEvent q(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, 24, 0, 0);
    QCoreApplication::sendEvent(&m_window, &q);
    m_engine.DoEvents();
    EXPECT_EQ(focused(), &m_board.imgRed[2]);
    type(Qt::Key_Tab);
    EXPECT_EQ(focused(), &m_board.imgBlue[2]);
}

// The board in its real window on the virtual clock, for one scripted run of keys typed on it.
struct KeysOnScreen {
    // Each key is typed (pressed and released) on the window at its tick after the start.
    struct Typed {
        std::uint32_t tick;
        int key;
        quint32 scanCode;
    };
    std::string run(const std::vector<Typed> &keys)
    {
        engine.Load(board);
        for (const Typed &k : keys) {
            host.atDo(host.time() + k.tick, [this, k] {
                QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier, k.scanCode, 0, 0);
                QCoreApplication::sendEvent(&window, &press);
                QKeyEvent release(QEvent::KeyRelease, k.key, Qt::NoModifier, k.scanCode, 0, 0);
                QCoreApplication::sendEvent(&window, &release);
            });
        }
        try {
            engine.serve();
        } catch (const forms::ProgramEnd &) { }
        std::string text;
        for (const midi::Recording::Message &m : midi->messages)
            text += std::to_string(m.value & 0xFFFF) + "@" + std::to_string(m.tick) + " ";
        return text + "| player " + std::to_string(board.PlayerNoteCount) + " ai " + std::to_string(board.AiNoteCount);
    }

    forms::EventQueue events;
    VirtualHost host{events};
    std::shared_ptr<midi::Recording> midi = std::make_shared<midi::Recording>();
    ProgramHarness harness{host, midi::recordingOutput(midi)};
    frmTavix board;
    window::FormWindow window{board, events};
    forms::Engine engine{events, host, window};
};

// Return and Tab act on the focus that the keys before them left, when they are served: typed
// in the silence before a game's first note, Q and Return press red twice (Return once carried
// the focus of the moment it was typed, none, and began a whole new game inside the note), and
// Q, Tab and Return press red, then blue: exactly what typing the pads' own keys does.
TEST(KeysOnTheBoard, QueuedInASilentWaitActOnTheFocusAsTheyAreServed)
{
    using T = KeysOnScreen::Typed;
    const T space{10, Qt::Key_Space, 65};
    struct Case {
        const char *name;
        std::vector<T> keys, same;
    };
    const Case cases[] = {
        {"Q Return", {space, {1910, Qt::Key_Q, 24}, {1960, Qt::Key_Return, 36}},
            {space, {1910, Qt::Key_Q, 24}, {1960, Qt::Key_Q, 24}}},
        {"Q Tab Return", {space, {1910, Qt::Key_Q, 24}, {1930, Qt::Key_Tab, 23}, {1960, Qt::Key_Return, 36}},
            {space, {1910, Qt::Key_Q, 24}, {1960, Qt::Key_W, 25}}},
    };
    for (const Case &c : cases) {
        const std::string expected = inChild([&c] { return KeysOnScreen().run(c.same); });
        EXPECT_EQ(inChild([&c] { return KeysOnScreen().run(c.keys); }), expected) << c.name;
        EXPECT_NE(expected.find("| player 2"), std::string::npos) << c.name << ": two presses judged: " << expected;
    }
}

// KWin's plasma shell is bound only where it has set_skip_taskbar (version 2), and never at a
// version newer than the one this program knows: a request of version 2 on a version-1 object
// is a protocol error that ends the connection.
TEST(PlasmaShell, IsBoundAtAVersionBothSidesKnowFromTwoOn)
{
    EXPECT_EQ(window::plasmaShellVersion(0), 0u);
    EXPECT_EQ(window::plasmaShellVersion(1), 0u);
    EXPECT_EQ(window::plasmaShellVersion(2), 2u);
    EXPECT_EQ(window::plasmaShellVersion(3), 3u);
    const unsigned ours = window::plasmaShellVersion(1000);
    EXPECT_GE(ours, 2u);
    EXPECT_LT(ours, 1000u);
    EXPECT_EQ(window::plasmaShellVersion(ours + 1), ours);
}

// From no focus, Tab goes to the first control and Shift+Tab to the last, as elsewhere on the
// desktop.
TEST_F(BoardWindow, ShiftTabFromNoFocusGoesToTheLastControl)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    ASSERT_EQ(m_window.accessibleFocus(), nullptr);
    sendKey(m_window, Qt::Key_Backtab, Qt::ShiftModifier);
    m_engine.DoEvents(); // the form engine moves the focus as it serves the key
    ASSERT_NE(m_window.accessibleFocus(), nullptr);
    EXPECT_EQ(&m_window.accessibleFocus()->control(), &m_board.lblEmail);
}

// The focus ring is drawn where the focus is, within the control's place, and only there; it
// goes with the focus, and while another window is active it is not drawn.
TEST_F(BoardWindow, DrawsTheFocusRingOnTheFocusedControlOnly)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    QCoreApplication::processEvents();
    // What the window system shows: the backing store, where a ring not painted over stays.
    const auto shot = [this] {
        QCoreApplication::processEvents();
        return QGuiApplication::primaryScreen()
            ->grabWindow(m_window.winId())
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    };
    const QImage before = shot();
    const qreal ratio = before.devicePixelRatio();
    const auto changed = [ratio](const QImage &a, const QImage &b) {
        QRect r;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) r |= QRect(x, y, 1, 1);
        return QRectF(r.topLeft() / ratio, r.size() / ratio).toAlignedRect();
    };
    struct Case {
        const forms::Control &control;
        QRect within; // where its ring must lie
        QPoint onRing; // a point the ring covers
    };
    const Case cases[] = {
        {m_board.imgRed[2], {25, 25, 140, 140}, {29, 145}},
        {m_board.imgBlue[2], {204, 25, 140, 140}, {339, 145}},
        {m_board.imgGreen[2], {25, 204, 140, 140}, {29, 224}},
        {m_board.imgYellow[2], {204, 204, 140, 140}, {339, 224}},
        {m_board.imgStart[0], {194, 170, 28, 28}, {208, 173}},
        {m_board.imgLevel[0], {194, 190, 28, 28}, {219, 204}},
        {m_board.imgPower[0], {194, 150, 28, 28}, {197, 164}},
        {m_board.lblEmail, {115, 340, 131, 25}, {180, 343}},
    };
    for (const Case &c : cases) {
        sendKey(m_window, Qt::Key_Tab);
        m_engine.DoEvents();
        ASSERT_EQ(&m_window.accessibleFocus()->control(), &c.control);
        const QImage ringed = shot();
        const QRect area = changed(before, ringed);
        EXPECT_FALSE(area.isEmpty()) << c.control.Name << ": a ring is drawn";
        EXPECT_TRUE(c.within.contains(area)) << c.control.Name << ": the ring lies in " << area.x() << "," << area.y()
                                             << " " << area.width() << "x" << area.height();
        const QPoint device = (QPointF(c.onRing) * ratio).toPoint();
        EXPECT_GT(qGray(ringed.pixel(device)), 200) << c.control.Name << ": the ring's light line";
    }
    sendKey(m_window, Qt::Key_Tab); // back to the red pad: the link's ring is gone
    m_engine.DoEvents();
    EXPECT_TRUE(QRect(25, 25, 140, 140).contains(changed(before, shot())));
    m_board.imgRed[2].Picture = m_board.imgRed[0].Picture; // the pad lights: the ring stays over it
    m_board.imgRed[2].Refresh();
    EXPECT_GT(qGray(shot().pixel((QPointF(29, 145) * ratio).toPoint())), 200) << "the ring over the lit red pad";
    m_board.imgRed[2].Picture = m_board.imgRed[1].Picture;
    m_board.imgRed[2].Refresh();

    // As on the rest of the desktop, the ring goes at a mouse press and comes back at a key;
    // the focus stays where it was.
    QTest::mousePress(&m_window, Qt::MiddleButton, {}, {100, 100});
    QTest::mouseRelease(&m_window, Qt::MiddleButton, {}, {100, 100});
    EXPECT_EQ(shot(), before) << "no ring after a mouse press";
    EXPECT_EQ(&m_window.accessibleFocus()->control(), &m_board.imgRed[2]);
    sendKey(m_window, Qt::Key_Shift);
    EXPECT_GT(qGray(shot().pixel((QPointF(29, 145) * ratio).toPoint())), 200) << "the ring back at a key";
    m_events.clear();

    QWidget other;
    other.show();
    other.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_FALSE(m_window.isActiveWindow());
    EXPECT_EQ(shot(), before) << "no ring while the board is not the active window";
}

// X11 repeats a held key as a release and a press with one time stamp; however late the press
// arrives, it is no new press. A real press later, or of another key, is.
TEST_F(BoardWindow, TakesTheRepeatsOfAHeldKeyForNoPress)
{
    auto send = [this](QEvent::Type type, quint32 scanCode, quint64 time) {
        QKeyEvent e(type, scanCode == 24 ? Qt::Key_Q : Qt::Key_W, Qt::NoModifier, scanCode, 0, 0);
        e.setTimestamp(time);
        QCoreApplication::sendEvent(&m_window, &e);
    };
    send(QEvent::KeyPress, 24, 1000);
    send(QEvent::KeyRelease, 24, 1500);
    send(QEvent::KeyPress, 24, 1500); // the server's repeat
    send(QEvent::KeyRelease, 24, 1530);
    send(QEvent::KeyPress, 24, 1530);
    send(QEvent::KeyRelease, 24, 1600); // let go
    send(QEvent::KeyPress, 24, 1700); // pressed again
    send(QEvent::KeyRelease, 24, 1750);
    send(QEvent::KeyPress, 25, 1750); // another key at the same moment
    ASSERT_EQ(m_events.size(), 3u);
    EXPECT_EQ(m_events[0].key, Qt::Key_Q);
    EXPECT_EQ(m_events[1].key, Qt::Key_Q);
    EXPECT_EQ(m_events[2].key, Qt::Key_W);
}

// A screen reader finds the pads, the panel buttons, the level caption and the link by name and
// role, each where it is drawn, in reading order.
TEST_F(BoardWindow, ShowsItsControlsToAssistiveTechnology)
{
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(&m_window);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::Window);
    EXPECT_EQ(board->text(QAccessible::Name), QStringLiteral("Tavix"));
    EXPECT_TRUE(board->text(QAccessible::Description).contains(QStringLiteral("Space")));
    struct Child {
        const char *name;
        QAccessible::Role role;
        const forms::Control &control;
    };
    const Child expected[] = {{"Red pad", QAccessible::Button, m_board.imgRed[2]},
        {"Blue pad", QAccessible::Button, m_board.imgBlue[2]}, {"Green pad", QAccessible::Button, m_board.imgGreen[2]},
        {"Yellow pad", QAccessible::Button, m_board.imgYellow[2]}, {"Start", QAccessible::Button, m_board.imgStart[0]},
        {"Level", QAccessible::SpinBox, m_board.imgLevel[0]}, {"Level 1", QAccessible::StaticText, m_board.lblLevel[0]},
        {"Power", QAccessible::Button, m_board.imgPower[0]},
        {"tavix@example.org", QAccessible::Link, m_board.lblEmail}};
    ASSERT_EQ(board->childCount(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < board->childCount(); ++i) {
        const Child &want = expected[i];
        QAccessibleInterface *child = board->child(i);
        ASSERT_NE(child, nullptr) << want.name;
        EXPECT_EQ(child->text(QAccessible::Name), QString::fromUtf8(want.name));
        EXPECT_EQ(child->role(), want.role) << want.name;
        EXPECT_EQ(child->parent(), board) << want.name;
        EXPECT_EQ(board->indexOfChild(child), i) << want.name;
        const QRect r = want.control.rect();
        EXPECT_EQ(child->rect(), QRect(m_window.mapToGlobal(r.topLeft()), r.size())) << want.name;
        EXPECT_EQ(board->childAt(child->rect().center().x(), child->rect().center().y()), child) << want.name;
        EXPECT_EQ(child->actionInterface() != nullptr, want.role != QAccessible::StaticText) << want.name;
    }
}

// A lit pad reads as checked, a dark one not; a button pressed by assistive technology acts as a
// click on it, and has the screen reader's focus then. (The changes themselves reach the screen reader over AT-SPI:
// tests/e2e/a11y.sh.)
TEST_F(BoardWindow, ReadsLitPadsAsCheckedAndPressesButtonsOnRequest)
{
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(&m_window);
    auto checked = [board](int i) { return board->child(i)->state().checked; };
    m_board.LightAllButtons();
    EXPECT_TRUE(checked(0) && checked(1) && checked(2) && checked(3));
    EXPECT_FALSE(checked(4)) << "a panel button is not a pad";
    m_board.ResetButtons();
    EXPECT_FALSE(checked(0) || checked(1) || checked(2) || checked(3));

    board->child(5)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(m_board.Level, 1) << "through the queue, not at once";
    m_engine.DoEvents();
    EXPECT_EQ(m_board.Level, 2);
    EXPECT_EQ(board->child(6)->text(QAccessible::Name), QStringLiteral("Level 2"));
    ASSERT_NE(board->child(5)->valueInterface(), nullptr);
    EXPECT_EQ(board->child(5)->valueInterface()->currentValue().toInt(), 2) << "the button reads the level";
    EXPECT_EQ(board->focusChild(), board->child(5)) << "the screen reader's focus is on what was pressed";
}

// The real host's sleeps never end before their tick, and input cuts a note's sleep short.
TEST(QtHost, SleepsToTheirTickOrUntilInputArrives)
{
    forms::EventQueue events;
    window::QtHost host(events);
    std::uint32_t start = host.tickCount();
    host.sleepUntil(start, 30, [] { return false; });
    EXPECT_GE(platform::ticksBetween(start, host.tickCount()), 30u);

    QTimer::singleShot(5, [&events] { events.push_back(forms::FormEvent::close()); });
    start = host.tickCount();
    host.sleepUntil(start, 10'000, [&events] { return !events.empty(); });
    EXPECT_EQ(events.size(), 1u);
    EXPECT_LT(platform::ticksBetween(start, host.tickCount()), 10'000u) << "woken by the input, not the end";

    // A queued event does not end a sleep whose wake condition does not hold.
    start = host.tickCount();
    host.sleepUntil(start, 20, [] { return false; });
    EXPECT_GE(platform::ticksBetween(start, host.tickCount()), 20u);
}

// SIGINT, SIGTERM and SIGHUP arrive as a close of the window, and wake a sleep that waits for one.
TEST(QtHost, TerminatingSignalsArriveAsAClose)
{
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sig);
        forms::EventQueue events;
        window::QtHost host(events);
        std::raise(sig);
        const std::uint32_t start = host.tickCount();
        host.sleepUntil(start, 10'000, [&events] { return forms::holdsClose(events); });
        EXPECT_TRUE(forms::holdsClose(events));
        EXPECT_LT(platform::ticksBetween(start, host.tickCount()), 10'000u);
    }
}

// A close ends the move by hand at once, though the button is still held.
TEST_F(BoardWindow, ACloseEndsTheMoveWhileTheButtonIsHeld)
{
    QTest::mousePress(&m_window, Qt::LeftButton, {}, {184, 100});
    ASSERT_TRUE(QGuiApplication::mouseButtons() & Qt::LeftButton);
    QTimer::singleShot(20, [this] { m_events.push_back(forms::FormEvent::close()); });
    bool released = false;
    QTimer::singleShot(
        5000, [this, &released] { // ends a move that did not end, so that the test fails rather than hangs
            released = true;
            QTest::mouseRelease(&m_window, Qt::LeftButton, {}, {184, 100});
        });
    m_window.moveWithPointer();
    EXPECT_FALSE(released) << "the move went on until the release";
    EXPECT_TRUE(QGuiApplication::mouseButtons() & Qt::LeftButton);
    QTest::mouseRelease(&m_window, Qt::LeftButton, {}, {184, 100});
}

// Links reach the desktop's opener as its one argument, untouched by any shell ('&' and ';'
// would end the command there), and what the opener prints stays off the game's stderr.
TEST(DesktopShell, HandsTheLinkToTheOpenerAsItsOneArgumentAndKeepsItsOutput)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString opener = dir.filePath(QStringLiteral("xdg-open"));
    {
        QFile script(opener);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n"
                     "for b in x-www-browser firefox mozilla; do echo \"xdg-open: $b: not found\" >&2; done\n"
                     "printf '%s\\n' \"$#\" \"$@\" > \"$0.args.part\" && mv \"$0.args.part\" \"$0.args\"\n");
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", dir.path().toLocal8Bit() + ':' + path);
    const std::string link = "mailto:tavix@example.org?subject=Tavix&body=hello;world";
    testing::internal::CaptureStderr();
    window::DesktopShell shell;
    const bool started = shell.openUrl(link);
    QFile args(opener + QStringLiteral(".args"));
    for (int i = 0; i < 500 && !args.exists(); ++i) QThread::msleep(10);
    const std::string noise = testing::internal::GetCapturedStderr();
    qputenv("PATH", path);
    EXPECT_TRUE(started);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly)) << "the opener did not run";
    EXPECT_EQ(args.readAll().toStdString(), "1\n" + link + "\n");
    EXPECT_EQ(noise, "");
}

// The board in each theme, its window shaped as the program shapes it: a theme with a soft
// outline asks for it before the board loads.
struct ThemedBoard {
    explicit ThemedBoard(const art::Theme &theme) : board(theme)
    {
        if (theme.softOutline) window.softenOutline();
        engine.Load(board);
    }
    QImage shot() { return window.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

    forms::EventQueue events;
    VirtualHost host{events};
    ProgramHarness harness{host, midi::recordingOutput(std::make_shared<midi::Recording>())};
    frmTavix board;
    window::FormWindow window{board, events};
    forms::Engine engine{events, host, window};
};

// With a soft outline the octagon's diagonal sides are drawn as a line of half-covered pixels
// (translucent, where the 1-bit outline shows steps), its straight sides stay whole pixels, and
// nothing is drawn or pressed outside the octagon's pixels. Classic keeps the 1-bit edge.
TEST(SoftOutline, BlendsOnlyTheDiagonalEdgeAndKeepsTheOctagonForInput)
{
    for (const art::Theme &theme : art::themes()) {
        SCOPED_TRACE(std::string(theme.name));
        ThemedBoard themed(theme);
        EXPECT_EQ(themed.window.softOutline(), theme.softOutline);
        EXPECT_EQ(themed.window.mask(), *themed.board.outline()) << "presses count within the octagon";
        const QImage image = themed.shot();
        const QRegion &outline = *themed.board.outline();
        int partial = 0, wrong = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                if (!outline.contains(QPoint(x, y))) {
                    wrong += alpha != 0;
                } else if (alpha != 255) {
                    ++partial;
                    // Only where the outline steps: the pixel's neighbour outward on its row or
                    // column lies outside, and so does one on the other axis.
                    const bool rowEdge = !outline.contains(QPoint(x - 1, y)) || !outline.contains(QPoint(x + 1, y));
                    const bool columnEdge = !outline.contains(QPoint(x, y - 1)) || !outline.contains(QPoint(x, y + 1));
                    wrong += !(rowEdge && columnEdge) || alpha < 64 || alpha > 192;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
        // The four diagonals, each about 116 rows: all but the end of each blended.
        if (theme.softOutline)
            EXPECT_GT(partial, 4 * 110);
        else
            EXPECT_EQ(partial, 0);
        EXPECT_EQ(qAlpha(image.pixel(0, 184)), 255) << "the straight side stays whole";
        EXPECT_EQ(qAlpha(image.pixel(184, 0)), 255) << "the straight side stays whole";
    }
}

} // namespace

int main(int argc, char **argv) { return runWindowTests(argc, argv); }
