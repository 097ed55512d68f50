// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's window on a screen of 1, 1.5 or 2 device pixels to the logical pixel (Qt's
// offscreen platform with QT_SCALE_FACTOR, set from the option --scale=RATIO): the pictures it
// paints come from the set that fits, their edges stay crisp, the link stays legible, and every
// press reaches the control it reaches at scale 1.
#include "platform/window/formaccessible.h"
#include "platform/window/formwindow.h"
#include "platform/window/painting.h"
#include "platform/window/picturesets.h"
#include "tests/support/colour.h"
#include "tests/support/testgame.h"
#include "tests/windowsupport/boardonscreen.h"
#include "tests/windowsupport/windowtestmain.h"

#include <QApplication>
#include <QBackingStore>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

qreal requestedRatio = 1.0; // from --scale

// A picture as the board holds it: its scale-1 resource, tagged with where it came from.
QImage heldPicture(const char *name)
{
    const QString path = QStringLiteral(":/tavix/art/") + QLatin1String(name);
    QImage image(path);
    image.setText(QStringLiteral("resource"), path);
    return image;
}

class DenseBoard : public BoardOnScreen {
protected:
    qreal ratio() const { return m_window.devicePixelRatioF(); }

    // The device pixels of a logical rectangle.
    QRect device(QRect logical) const
    {
        return {QPoint(qCeil(logical.left() * ratio()), qCeil(logical.top() * ratio())),
            QPoint(qFloor((logical.right() + 1) * ratio()) - 1, qFloor((logical.bottom() + 1) * ratio()) - 1)};
    }
};

TEST_F(DenseBoard, KeepsItsLogicalSizeAndHasTheScreensPixels)
{
    ASSERT_DOUBLE_EQ(ratio(), requestedRatio) << "the scale did not reach the window";
    EXPECT_EQ(m_window.size(), QSize(369, 368));
    EXPECT_EQ(shot().size(), QSize(qCeil(369 * ratio()), qCeil(368 * ratio())));
}

// What the red pad picture of one set looks like when painted over the pad's logical place.
QImage paintedFromSet(const QImage &set, qreal ratio, QSize size)
{
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, set.devicePixelRatio() != ratio);
    painter.drawImage(QRectF(0, 0, 185, 185), set);
    painter.end();
    canvas.setDevicePixelRatio(1);
    return canvas.convertToFormat(QImage::Format_ARGB32);
}

// The red face shows the set that fits the screen: the set at the screen's own scale pixel for
// pixel, and at a fractional scale the next larger set scaled down, not a smaller one scaled up.
TEST_F(DenseBoard, PaintsTheSetThatFitsTheScreen)
{
    const QImage image = shot();
    const QRect face = device({60, 90, 90, 60}); // the face and its rim, clear of the captions
    const int expected = static_cast<int>(std::ceil(ratio()));
    for (const int scale : {1, 2, 3}) {
        QImage set(scale == 1 ? QStringLiteral(":/tavix/art/red_unlit.png")
                              : QStringLiteral(":/tavix/art/red_unlit@%1x.png").arg(scale));
        ASSERT_FALSE(set.isNull()) << scale;
        set = set.convertToFormat(QImage::Format_RGB32);
        set.setDevicePixelRatio(scale);
        const QImage reference = paintedFromSet(set, ratio(), image.size());
        if (scale == expected) {
            EXPECT_EQ(image.copy(face), reference.copy(face)) << "the set at " << scale;
        } else
            EXPECT_NE(image.copy(face), reference.copy(face)) << "the set at " << scale << " cannot be told apart";
    }
}

// Across a lit face every chequer square is 2 logical pixels wide: runs of one tone, between them
// at most one device pixel that blends the two, and a tone change every 2 * ratio device pixels.
TEST_F(DenseBoard, ChequerEdgesStayCrisp)
{
    m_board.LightAllButtons();
    const QImage image = shot();
    const int row = qFloor(100 * ratio()); // within one row of squares, logical rows 99 and 100
    // The two tones are the two colours met most often along the row.
    std::map<QRgb, int> counts;
    for (int x = qRound(50 * ratio()); x < qRound(140 * ratio()); ++x) ++counts[image.pixel(x, row)];
    std::vector<std::pair<int, QRgb>> byCount;
    for (const auto &[colour, count] : counts) byCount.emplace_back(count, colour);
    std::sort(byCount.rbegin(), byCount.rend());
    ASSERT_GE(byCount.size(), 2u);
    const QRgb dark = byCount[0].second, bright = byCount[1].second;
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) <= 6;
    };
    // 0 dark, 1 bright, 2 a blend of the two
    std::string tones;
    for (int x = qRound(50 * ratio()); x < qRound(140 * ratio()); ++x) {
        const QRgb c = image.pixel(x, row);
        tones += near(c, dark) ? '0' : near(c, bright) ? '1' : '2';
    }
    EXPECT_EQ(tones.find("22"), std::string::npos) << tones;
    std::vector<int> changes; // where a run of one pure tone gives way to the other
    char last = 0;
    for (std::size_t i = 0; i < tones.size(); ++i) {
        if (tones[i] == '2') continue;
        if (last && tones[i] != last) changes.push_back(static_cast<int>(i));
        last = tones[i];
    }
    ASSERT_GE(changes.size(), 20u) << tones;
    const double period = (changes.back() - changes.front()) / double(changes.size() - 1);
    EXPECT_NEAR(period, 2 * ratio(), 0.01) << tones;
    for (std::size_t i = 1; i < changes.size(); ++i) {
        const int step = changes[i] - changes[i - 1];
        EXPECT_TRUE(step == qFloor(2 * ratio()) || step == qCeil(2 * ratio())) << i << ": " << tones;
    }
}

// The link's blue keeps a contrast of at least 4.5:1 against whatever is painted behind each
// pixel of its text.
TEST_F(DenseBoard, LinkTextStandsOutFromWhatIsBehindIt)
{
    const std::string caption = m_board.lblEmail.Caption;
    const QImage withText = shot();
    m_board.lblEmail.Caption = "";
    const QImage behind = shot();
    m_board.lblEmail.Caption = caption;
    const QRect label = device(m_board.lblEmail.rect());
    int ink = 0;
    double worst = 99.0;
    for (int y = label.top(); y <= label.bottom(); ++y) {
        for (int x = label.left(); x <= label.right(); ++x) {
            if (withText.pixel(x, y) == behind.pixel(x, y)) continue;
            ++ink;
            worst = std::min(worst, colour::contrastRatio(qRgb(0, 0, 255), behind.pixel(x, y)));
        }
    }
    EXPECT_GT(ink, 50 * ratio() * ratio()) << "the caption was not painted";
    EXPECT_GE(worst, 4.5);
}

struct PressCase {
    const char *name;
    QPoint at; // logical
    const char *control;
    int index;
};

const PressCase PressCases[] = {
    {"red face", {94, 94}, "imgRed", 2},
    {"blue face", {274, 94}, "imgBlue", 2},
    {"green face", {94, 274}, "imgGreen", 2},
    {"yellow face", {274, 274}, "imgYellow", 2},
    {"first column of the blue pad", {184, 60}, "imgBlue", 2},
    {"Power", {208, 164}, "imgPower", 0},
    {"Start", {201, 177}, "imgStart", 0},
    {"Level", {214, 210}, "imgLevel", 0},
    {"the link", {125, 350}, "lblEmail", -1},
    {"the level caption", {160, 198}, "lblLevel", 0},
};

// A press anywhere on the board, delivered the way the window system delivers it (in device
// pixels, which Qt maps to logical ones), reaches the control that lies there at scale 1.
TEST_F(DenseBoard, EveryPressReachesTheSameControl)
{
    for (const PressCase &c : PressCases) {
        m_events.clear();
        QTest::mousePress(m_window.windowHandle(), Qt::LeftButton, {}, c.at);
        QTest::mouseRelease(m_window.windowHandle(), Qt::LeftButton, {}, c.at);
        ASSERT_EQ(m_events.size(), 2u) << c.name;
        const QPointF at = m_events.front().pos;
        EXPECT_LT(std::hypot(at.x() - c.at.x(), at.y() - c.at.y()), 1.0) << c.name;
        const forms::Control *control = m_board.controlAt(at.toPoint());
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->Name, c.control) << c.name;
        EXPECT_EQ(control->Index, c.index) << c.name;
    }
    m_events.clear();
}

// Where two shots of one size differ within the board's outline: the count of device pixels and
// their bounds, empty where they agree.
std::string differences(const QImage &a, const QImage &b, const QRegion &outline, qreal ratio)
{
    // At a fractional ratio the screen's grab and a rendering of the widget may round the size
    // apart by a device pixel.
    const QSize size = a.size().boundedTo(b.size());
    if ((a.size() - size).width() > 1 || (a.size() - size).height() > 1 || (b.size() - size).width() > 1 ||
        (b.size() - size).height() > 1)
        return "sizes differ";
    QRect bounds;
    int count = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (outline.contains(QPoint(qFloor(x / ratio), qFloor(y / ratio))) && a.pixel(x, y) != b.pixel(x, y)) {
                ++count;
                bounds |= QRect(x, y, 1, 1);
            }
    if (count == 0) return {};
    return std::to_string(count) + " pixels within " + std::to_string(bounds.width()) + "x" +
        std::to_string(bounds.height()) + "+" + std::to_string(bounds.x()) + "+" + std::to_string(bounds.y());
}

// A pad lighting up and going dark repaints its face alone: the chrome at its corner is the same
// lit and unlit, so the captions over it in the middle of the board are not drawn again, and the
// screen still shows what a whole repaint paints. A caption that changes is drawn.
TEST_F(DenseBoard, APadsLightRepaintsItsFaceAndNoCaptionInTheMiddle)
{
    QCoreApplication::processEvents(); // the first paint
    // What the window system shows: the backing store, in device pixels (the screen's grab on
    // the offscreen platform has logical ones).
    auto onScreen = [this] {
        QPaintDevice *device = m_window.backingStore()->paintDevice();
        if (device->devType() != QInternal::Image) return QImage();
        QImage image = static_cast<QImage *>(device)->convertToFormat(QImage::Format_ARGB32);
        image.setDevicePixelRatio(1);
        return image;
    };
    auto wholeRepaint = [this] {
        QImage image = shot();
        image.setDevicePixelRatio(1);
        return image;
    };
    const std::vector<const forms::Label *> middle{
        &m_board.Label1, &m_board.Label2, &m_board.Label4, &m_board.Label5, &m_board.lblLevel[0], &m_board.lblLevel[1]};
    auto middleDrawn = [&] {
        long drawn = 0;
        for (const forms::Label *label : middle) drawn += m_window.painter().timesDrawn(*label);
        return drawn;
    };
    for (auto *pad : {&m_board.imgRed, &m_board.imgGreen, &m_board.imgBlue, &m_board.imgYellow}) {
        for (int shown : {0, 1}) { // lit, then unlit
            const std::string what = (*pad)[2].Name + (shown ? " unlit" : " lit");
            const long drawn = middleDrawn();
            (*pad)[2].Picture = (*pad)[shown].Picture;
            (*pad)[2].Refresh();
            EXPECT_EQ(middleDrawn(), drawn) << what;
            EXPECT_EQ(differences(onScreen(), wholeRepaint(), *m_board.outline(), ratio()), "") << what;
        }
    }
    const long drawn = m_window.painter().timesDrawn(m_board.lblLevel[0]);
    m_board.lblLevel[0].Caption = "Level 2";
    m_board.lblLevel[0].Refresh();
    EXPECT_EQ(m_window.painter().timesDrawn(m_board.lblLevel[0]), drawn + 1);
    EXPECT_EQ(differences(onScreen(), wholeRepaint(), *m_board.outline(), ratio()), "") << "the new caption";
}

// The sets chosen for each ratio: the smallest scale at or above it, the largest beyond 3, and
// the picture itself where it has no sets.
// The focus ring keeps its logical place and width at every scale, on whole device pixels:
// across the red pad's left edge its light line is logical pixels 28 and 29, with the dark
// edge beside it.
TEST_F(DenseBoard, DrawsTheFocusRingInPlaceAndAsWide)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_window, &tab);
    m_engine.DoEvents(); // the form engine moves the focus as it serves the key
    QCoreApplication::processEvents();
    ASSERT_NE(m_window.accessibleFocus(), nullptr);
    ASSERT_EQ(&m_window.accessibleFocus()->control(), &m_board.imgRed[2]);
    const QImage image = shot();
    const int y = qRound(145 * ratio());
    std::vector<int> white;
    for (int x = qRound(25 * ratio()); x < qRound(40 * ratio()); ++x) { // inside the pad's face
        const QRgb p = image.pixel(x, y);
        if (qRed(p) >= 200 && qGreen(p) >= 200 && qBlue(p) >= 200) white.push_back(x);
    }
    ASSERT_FALSE(white.empty()) << "no ring across the red pad's left edge";
    EXPECT_EQ(white.front(), qRound(28 * ratio()));
    EXPECT_EQ(white.back() - white.front() + 1, static_cast<int>(white.size())) << "one unbroken line";
    EXPECT_EQ(static_cast<int>(white.size()), qRound(2 * ratio()));
    const QRgb outside = image.pixel(white.front() - qCeil(ratio()), y);
    EXPECT_LT(qGray(outside), 100) << "the dark edge beside the light line";
}

TEST(SharperPicture, ChoosesTheSmallestSetAtOrAboveTheRatio)
{
    const QImage pad = heldPicture("red_lit.png");
    struct Case {
        qreal ratio;
        qreal scale;
    };
    for (const Case &c :
        {Case{1.0, 1}, Case{1.25, 2}, Case{1.5, 2}, Case{2.0, 2}, Case{2.5, 3}, Case{3.0, 3}, Case{4.0, 3}}) {
        const QImage &chosen = window::sharperPicture(pad, c.ratio);
        EXPECT_EQ(chosen.devicePixelRatio(), c.scale) << c.ratio;
        EXPECT_EQ(chosen.size(), pad.size() * c.scale) << c.ratio;
        EXPECT_EQ(chosen.format(), pad.format()) << c.ratio;
    }
    const QImage hitMap = heldPicture("back.png");
    EXPECT_EQ(window::sharperPicture(hitMap, 2.0).cacheKey(), hitMap.cacheKey()) << "the hit map has no sets";
    QImage untagged(":/tavix/art/red_lit.png");
    EXPECT_EQ(window::sharperPicture(untagged, 2.0).cacheKey(), untagged.cacheKey()) << "no resource, no sets";
}

} // namespace

int main(int argc, char **argv)
{
    return runWindowTests(argc, argv, [](int left, char **args) {
        for (int i = 1; i < left; ++i) {
            const std::string arg = args[i];
            if (arg.starts_with("--scale=")) requestedRatio = std::stod(arg.substr(8));
        }
        qputenv("QT_SCALE_FACTOR", QByteArray::number(requestedRatio));
    });
}
