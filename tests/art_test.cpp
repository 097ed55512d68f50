// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stored pictures: the hit map exactly, and the properties the rest of the board relies on
// in the pad, button, icon and cursor pictures. QImage needs no application object.

#include "board/art/pictures.h"
#include "platform/forms/colorref.h"
#include "tests/support/colour.h"

#include <QFile>
#include <QImage>
#include <QPolygon>
#include <QRegion>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using art::Button;
using art::Pad;

// The ten values that reading the hit map can give.
constexpr std::uint32_t Red = 0x0000FF, Green = 0x00FF00, Blue = 0xFF0000, Yellow = 0x00FFFF, Black = 0,
                        DarkRed = 0x000066, DarkGreen = 0x006600, DarkBlue = 0x660000, DarkYellow = 0x006666,
                        Magenta = 0xFF00FF;

std::uint32_t valueAt(const QImage &image, int x, int y) { return forms::colorRefOf(image.pixel(x, y)); }

// The hit map written out region by region (the generator draws it from the folded rule
// instead, so a slip in either shows up here).
std::uint32_t expectedValue(int x, int y)
{
    if (x + y <= 113 || x - y >= 256 || y - x >= 256 || x + y >= 625) return Magenta;
    const bool left = x >= 25 && x <= 164, right = x >= 205 && x <= 344;
    const bool top = y >= 25 && y <= 164, bottom = y >= 205 && y <= 344;
    if (left && top) {
        if (x + y >= 150 && x + y <= 288) return Red;
        if (x + y == 149 || x + y == 289) return DarkRed;
    }
    if (right && top) {
        if (x - y >= 81 && x - y <= 219) return Blue;
        if (x - y == 220 || x - y == 80) return DarkBlue;
    }
    if (left && bottom) {
        if (y - x >= 81 && y - x <= 219) return Green;
        if (y - x == 220 || y - x == 80) return DarkGreen;
    }
    if (right && bottom) {
        if (x + y >= 450 && x + y <= 588) return Yellow;
        if (x + y == 589 || x + y == 449) return DarkYellow;
    }
    return Black;
}

class BackPicture : public ::testing::Test {
protected:
    const QImage m_back = art::backPicture();
};

TEST_F(BackPicture, IsAnOpaque370SquareThatKeepsEightBitsPerChannel)
{
    ASSERT_EQ(m_back.size(), QSize(370, 370));
    EXPECT_EQ(m_back.format(), QImage::Format_RGB32);
}

TEST_F(BackPicture, EveryPixelHasItsRegionsColour)
{
    int wrong = 0;
    for (int y = 0; y < 370; ++y) {
        for (int x = 0; x < 370; ++x) {
            if (valueAt(m_back, x, y) != expectedValue(x, y) && ++wrong <= 5)
                ADD_FAILURE() << "(" << x << ", " << y << ") reads " << valueAt(m_back, x, y) << ", expected "
                              << expectedValue(x, y);
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(BackPicture, HoldsExactlyTheTenColoursInTheirCounts)
{
    std::map<std::uint32_t, int> counts;
    for (int y = 0; y < 370; ++y) {
        for (int x = 0; x < 370; ++x) ++counts[valueAt(m_back, x, y)];
    }
    const std::map<std::uint32_t, int> expected = {{Red, 13730}, {Green, 13730}, {Blue, 13730}, {Yellow, 13730},
        {Black, 55200}, {DarkRed, 140}, {DarkGreen, 140}, {DarkBlue, 140}, {DarkYellow, 140}, {Magenta, 4 * 6555}};
    EXPECT_EQ(counts, expected);
}

TEST_F(BackPicture, EachCornerOutsideTheOctagonIsOneMagentaTriangle)
{
    struct Corner {
        const char *name;
        int x0, y0;
    };
    for (const Corner &corner : {Corner{"top left", 0, 0}, Corner{"top right", 185, 0}, Corner{"bottom left", 0, 185},
             Corner{"bottom right", 185, 185}}) {
        int magenta = 0;
        for (int y = corner.y0; y < corner.y0 + 185; ++y) {
            for (int x = corner.x0; x < corner.x0 + 185; ++x) magenta += valueAt(m_back, x, y) == Magenta;
        }
        EXPECT_EQ(magenta, 6555) << corner.name;
    }
}

// The window shows columns 0-368 and rows 0-367: every face and edge line must lie inside it.
TEST_F(BackPicture, TheWindowHoldsEveryFaceWholeAndPartOfTheBlack)
{
    std::map<std::uint32_t, int> inside;
    for (int y = 0; y < 368; ++y) {
        for (int x = 0; x < 369; ++x) ++inside[valueAt(m_back, x, y)];
    }
    EXPECT_EQ(inside[Black], 54772);
    for (const std::uint32_t face : {Red, Green, Blue, Yellow}) EXPECT_EQ(inside[face], 13730) << face;
    for (const std::uint32_t edge : {DarkRed, DarkGreen, DarkBlue, DarkYellow}) EXPECT_EQ(inside[edge], 140) << edge;
}

struct PixelCase {
    const char *name;
    int x, y;
    std::uint32_t value;
};

const PixelCase PixelCases[] = {
    {"inside the red face", 100, 100, Red},
    {"first red pixel of row 25", 125, 25, Red},
    {"red outer cut", 124, 25, DarkRed},
    {"red face beside its inner cut", 164, 124, Red},
    {"red inner cut", 164, 125, DarkRed},
    {"hub beyond the red inner cut", 164, 126, Black},
    {"band inside the diagonal side", 60, 60, Black},
    {"corner of the red face square", 25, 25, Magenta},
    {"outside the window outline", 10, 10, Magenta},
    {"centre of the cross", 184, 184, Black},
    {"vertical bar beside the blue face", 204, 100, Black},
    {"first blue column", 205, 100, Blue},
    {"last blue column", 344, 150, Blue},
    {"band right of the blue face", 345, 150, Black},
    {"blue face before its outer cut", 319, 100, Blue},
    {"blue outer cut", 320, 100, DarkBlue},
    {"band beyond the blue outer cut", 321, 100, Black},
    {"green inner cut", 125, 205, DarkGreen},
    {"inside the green face", 100, 270, Green},
    {"yellow outer cut", 344, 245, DarkYellow},
    {"inside the yellow face", 270, 270, Yellow},
    {"left band at the middle row", 0, 184, Black},
    {"band inside the lower-right diagonal", 300, 300, Black},
};

void PrintTo(const PixelCase &c, std::ostream *os) { *os << c.name; }

class BackPixel : public ::testing::TestWithParam<PixelCase> { };

TEST_P(BackPixel, ReadsItsKeyValue)
{
    static const QImage back = art::backPicture();
    const PixelCase &c = GetParam();
    EXPECT_EQ(valueAt(back, c.x, c.y), c.value) << c.name << " (" << c.x << ", " << c.y << ")";
}

// "first red pixel of row 25" -> "FirstRedPixelOfRow25"
std::string testName(const char *words)
{
    std::string name;
    bool upper = true;
    for (const char *c = words; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, BackPixel, ::testing::ValuesIn(PixelCases), [](const auto &row) { return testName(row.param.name); });

TEST_F(BackPicture, CrossBarsAreBlackWhereverTheOctagonIs)
{
    for (int i = 0; i < 370; ++i) {
        for (int bar = 165; bar <= 204; ++bar) {
            if (expectedValue(bar, i) != Magenta) {
                ASSERT_EQ(valueAt(m_back, bar, i), Black) << "column " << bar << ", row " << i;
            }
            if (expectedValue(i, bar) != Magenta) {
                ASSERT_EQ(valueAt(m_back, i, bar), Black) << "row " << bar << ", column " << i;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Pad pictures

struct PadCase {
    const char *name;
    Pad pad;
    QPoint position; // where the board shows the picture
    QPoint keyOffset; // the face's key region lies this far right and down of the drawn face
    std::uint32_t key; // the pad's key value in the hit map
    bool (*outside)(int x, int y); // the corner beyond the octagon, in picture pixels
};

const PadCase PadCases[] = {
    {"red", Pad::Red, {0, 0}, {0, 0}, Red, [](int x, int y) { return x + y <= 113; }},
    {"blue", Pad::Blue, {184, 0}, {1, 0}, Blue, [](int x, int y) { return x - y >= 71; }},
    {"green", Pad::Green, {0, 184}, {0, 1}, Green, [](int x, int y) { return y - x >= 71; }},
    {"yellow", Pad::Yellow, {184, 184}, {1, 1}, Yellow, [](int x, int y) { return x + y >= 255; }},
};

// A tone of the pad's colour (its own channels equal and well above the others, which are equal
// too) or the unlit mesh's black.
bool isFaceTone(Pad pad, QRgb rgb)
{
    if (rgb == qRgb(0, 0, 0)) return true;
    const int r = qRed(rgb), g = qGreen(rgb), b = qBlue(rgb);
    switch (pad) {
    case Pad::Red: return g == b && r >= g + 60;
    case Pad::Green: return r == b && g >= r + 60;
    case Pad::Blue: return r == g && b >= r + 60;
    case Pad::Yellow: return r == g && r >= b + 60;
    }
    return false;
}

void PrintTo(const PadCase &c, std::ostream *os) { *os << c.name; }

class PadPicture : public ::testing::TestWithParam<PadCase> {
protected:
    const QImage m_back = art::backPicture();
    const QImage m_lit = art::padPicture(GetParam().pad, true);
    const QImage m_unlit = art::padPicture(GetParam().pad, false);

    // Whether picture pixel (x, y) must show the face: its key region, shifted as drawn.
    bool shouldBeFace(int x, int y) const
    {
        const PadCase &c = GetParam();
        const QPoint key = c.position + c.keyOffset + QPoint(x, y);
        return valueAt(m_back, key.x(), key.y()) == c.key;
    }
};

TEST_P(PadPicture, IsAnOpaque185SquareWithoutAnyPadKeyColour)
{
    const std::set<QRgb> keys = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};
    for (const QImage *picture : {&m_lit, &m_unlit}) {
        ASSERT_EQ(picture->size(), QSize(185, 185));
        for (int y = 0; y < 185; ++y) {
            for (int x = 0; x < 185; ++x) {
                const QRgb pixel = picture->pixel(x, y);
                ASSERT_EQ(qAlpha(pixel), 255) << "(" << x << ", " << y << ")";
                ASSERT_FALSE(keys.contains(pixel | 0xFF000000u)) << "(" << x << ", " << y << ")";
            }
        }
    }
}

TEST_P(PadPicture, IsMagentaExactlyInItsCornerBeyondTheOctagon)
{
    const PadCase &c = GetParam();
    for (const QImage *picture : {&m_lit, &m_unlit}) {
        for (int y = 0; y < 185; ++y) {
            for (int x = 0; x < 185; ++x)
                ASSERT_EQ(picture->pixel(x, y) == qRgb(255, 0, 255), c.outside(x, y)) << "(" << x << ", " << y << ")";
        }
    }
}

// The drawn face is what the player aims at: it must lie over its key region, one pixel up or
// left at most. So every pixel there is in the pad's colour (or the mesh's black), and no colour
// of the face appears anywhere else: a face drawn a pixel too small leaves chrome inside the
// region, one drawn too large spills its colours outside.
TEST_P(PadPicture, ShowsTheFaceExactlyOverItsKeyRegion)
{
    const PadCase &c = GetParam();
    for (const QImage *picture : {&m_lit, &m_unlit}) {
        const char *state = picture == &m_lit ? "lit" : "unlit";
        std::map<QRgb, QPoint> inside;
        for (int y = 0; y < 185; ++y) {
            for (int x = 0; x < 185; ++x) {
                if (shouldBeFace(x, y)) {
                    inside.emplace(picture->pixel(x, y), QPoint(x, y));
                    ASSERT_TRUE(isFaceTone(c.pad, picture->pixel(x, y))) << state << " (" << x << ", " << y << ")";
                }
            }
        }
        int spilled = 0;
        for (int y = 0; y < 185; ++y) {
            for (int x = 0; x < 185; ++x) {
                if (!shouldBeFace(x, y) && inside.contains(picture->pixel(x, y)) && ++spilled <= 5)
                    ADD_FAILURE() << state << " (" << x << ", " << y
                                  << ") outside the face has the colour of face pixel ("
                                  << inside[picture->pixel(x, y)].x() << ", " << inside[picture->pixel(x, y)].y()
                                  << ")";
            }
        }
        EXPECT_EQ(spilled, 0) << state;
    }
}

// Lit: a chequer of 2 x 2 squares in two tones. Unlit: the same squares, one set black, so the
// face reads as a dark mesh.
TEST_P(PadPicture, FaceIsAChequerOfTwoPixelSquares)
{
    int left = 185, top = 185;
    for (int y = 0; y < 185; ++y) {
        for (int x = 0; x < 185; ++x) {
            if (shouldBeFace(x, y)) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
        }
    }
    std::array<std::set<QRgb>, 2> litTones;
    std::array<std::set<bool>, 2> unlitBlack;
    for (int y = 0; y < 185; ++y) {
        for (int x = 0; x < 185; ++x) {
            if (!shouldBeFace(x, y)) continue;
            const int square = ((x - left) / 2 + (y - top) / 2) % 2;
            litTones[square].insert(m_lit.pixel(x, y));
            unlitBlack[square].insert(m_unlit.pixel(x, y) == qRgb(0, 0, 0));
        }
    }
    ASSERT_EQ(litTones[0].size(), 1u);
    ASSERT_EQ(litTones[1].size(), 1u);
    EXPECT_NE(*litTones[0].begin(), *litTones[1].begin());
    EXPECT_NE(*litTones[0].begin(), qRgb(0, 0, 0));
    EXPECT_NE(*litTones[1].begin(), qRgb(0, 0, 0));
    ASSERT_EQ(unlitBlack[0].size(), 1u);
    ASSERT_EQ(unlitBlack[1].size(), 1u);
    EXPECT_NE(*unlitBlack[0].begin(), *unlitBlack[1].begin()) << "one set of squares black, the other not";
}

// Everything but the face is the same chrome lit or unlit, so lighting one pad leaves no seam
// against its neighbours.
TEST_P(PadPicture, ChromeIsTheSameLitAndUnlit)
{
    int differ = 0;
    for (int y = 0; y < 185; ++y) {
        for (int x = 0; x < 185; ++x) {
            // The face and a few pixels of its rim, which glows when lit, may change.
            bool nearFace = false;
            for (int dy = -6; dy <= 6 && !nearFace; ++dy) {
                for (int dx = -6; dx <= 6 && !nearFace; ++dx)
                    nearFace = shouldBeFace(std::clamp(x + dx, 0, 184), std::clamp(y + dy, 0, 184));
            }
            differ += !nearFace && m_lit.pixel(x, y) != m_unlit.pixel(x, y);
        }
    }
    EXPECT_EQ(differ, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pads, PadPicture, ::testing::ValuesIn(PadCases), [](const auto &row) { return testName(row.param.name); });

// Neighbouring pads overlap on column 184 and row 184 of the board; whichever is in front,
// the seam looks the same.
TEST(PadPictures, NeighboursAgreeOnTheSharedColumnAndRow)
{
    struct Seam {
        const char *name;
        Pad first, second;
        bool column; // a shared column (first's right, second's left); else a shared row
    };
    for (const Seam &seam :
        {Seam{"red|blue", Pad::Red, Pad::Blue, true}, Seam{"green|yellow", Pad::Green, Pad::Yellow, true},
            Seam{"red/green", Pad::Red, Pad::Green, false}, Seam{"blue/yellow", Pad::Blue, Pad::Yellow, false}}) {
        const QImage first = art::padPicture(seam.first, false);
        const QImage second = art::padPicture(seam.second, false);
        for (int i = 0; i < 185; ++i) {
            if (seam.column) {
                ASSERT_EQ(first.pixel(184, i), second.pixel(0, i)) << seam.name << " row " << i;
            } else {
                ASSERT_EQ(first.pixel(i, 184), second.pixel(i, 0)) << seam.name << " column " << i;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Panel buttons

constexpr std::array<int, 16> DiscRowWidths = {0, 6, 8, 10, 12, 14, 14, 14, 14, 14, 14, 12, 10, 8, 6, 0};

bool inDisc(int x, int y)
{
    if (x < 0 || y < 0 || x > 15 || y > 15) return false;
    const int width = DiscRowWidths[static_cast<std::size_t>(y)];
    return x >= (16 - width) / 2 && x < (16 + width) / 2;
}

struct ButtonCase {
    const char *name;
    Button button;
    QRgb released, pressed;
};

const ButtonCase ButtonCases[] = {
    {"power", Button::Power, qRgb(128, 0, 0), qRgb(255, 0, 0)},
    {"start", Button::Start, qRgb(0, 128, 0), qRgb(0, 255, 0)},
    {"level", Button::Level, qRgb(0, 0, 128), qRgb(0, 0, 255)},
};

void PrintTo(const ButtonCase &c, std::ostream *os) { *os << c.name; }

class ButtonPicture : public ::testing::TestWithParam<ButtonCase> { };

TEST_P(ButtonPicture, IsTheSharedDiscWithRimGlintAndBody)
{
    const ButtonCase &c = GetParam();
    for (const bool pressed : {false, true}) {
        const QImage picture = art::buttonPicture(c.button, pressed);
        ASSERT_EQ(picture.size(), QSize(16, 16));
        int opaque = 0, rim = 0, glint = 0, body = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const QRgb pixel = picture.pixel(x, y);
                ASSERT_EQ(qAlpha(pixel), inDisc(x, y) ? 255 : 0) << c.name << " (" << x << ", " << y << ")";
                if (!inDisc(x, y)) continue;
                ++opaque;
                const bool edge = !inDisc(x - 1, y) || !inDisc(x + 1, y) || !inDisc(x, y - 1) || !inDisc(x, y + 1);
                if (edge) {
                    EXPECT_EQ(pixel, qRgb(0, 0, 0)) << c.name << " rim (" << x << ", " << y << ")";
                    ++rim;
                } else if (pixel == qRgb(255, 255, 255)) {
                    EXPECT_TRUE(x < 8 && y < 8)
                        << c.name << " glint away from the upper left (" << x << ", " << y << ")";
                    ++glint;
                } else {
                    EXPECT_EQ(pixel, pressed ? c.pressed : c.released) << c.name << " body (" << x << ", " << y << ")";
                    ++body;
                }
            }
        }
        EXPECT_EQ(opaque, 156);
        EXPECT_EQ(rim, 36);
        EXPECT_EQ(glint, 10);
        EXPECT_EQ(body, 110);
    }
}

TEST_P(ButtonPicture, ReleasedBodyIsDarkerThanPressed)
{
    const ButtonCase &c = GetParam();
    const QRgb released = art::buttonPicture(c.button, false).pixel(8, 10);
    const QRgb pressed = art::buttonPicture(c.button, true).pixel(8, 10);
    EXPECT_LT(qRed(released) + qGreen(released) + qBlue(released), qRed(pressed) + qGreen(pressed) + qBlue(pressed));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonPicture, ::testing::ValuesIn(ButtonCases), [](const auto &row) { return testName(row.param.name); });

// ---------------------------------------------------------------------------------------------
// Board icon and link cursor

struct Coverage {
    int transparent = 0;
    int firstRow = -1, lastRow = -1; // rows holding opaque pixels
    bool binaryAlpha = true;
};

Coverage coverageOf(const QImage &image)
{
    Coverage coverage;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            coverage.binaryAlpha = coverage.binaryAlpha && (alpha == 0 || alpha == 255);
            if (alpha == 0) {
                ++coverage.transparent;
            } else {
                if (coverage.firstRow < 0) coverage.firstRow = y;
                coverage.lastRow = y;
            }
        }
    }
    return coverage;
}

struct IconCase {
    const char *name;
    int size, transparent;
};

void PrintTo(const IconCase &c, std::ostream *os) { *os << c.name; }

class BoardIcon : public ::testing::TestWithParam<IconCase> { };

TEST_P(BoardIcon, IsTheOctagonWithTransparentCorners)
{
    const IconCase &c = GetParam();
    const QImage icon = art::boardIcon(c.size);
    ASSERT_EQ(icon.size(), QSize(c.size, c.size));
    const Coverage coverage = coverageOf(icon);
    EXPECT_TRUE(coverage.binaryAlpha);
    EXPECT_EQ(coverage.transparent, c.transparent);
    const int last = c.size - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << ", " << corner.y();
    for (const QPoint edge : {QPoint(c.size / 2, 0), QPoint(0, c.size / 2)})
        EXPECT_EQ(icon.pixel(edge), qRgb(0, 0, 0)) << "outline at " << edge.x() << ", " << edge.y();
}

// Each quarter shows its pad: red top left, blue top right, green bottom left, yellow bottom right.
TEST_P(BoardIcon, ShowsEachPadInItsQuarter)
{
    const IconCase &c = GetParam();
    const QImage icon = art::boardIcon(c.size);
    const int near = c.size / 4, far = c.size - 1 - c.size / 4;
    const QRgb red = icon.pixel(near, near), blue = icon.pixel(far, near);
    const QRgb green = icon.pixel(near, far), yellow = icon.pixel(far, far);
    EXPECT_GT(qRed(red), qGreen(red) + 100);
    EXPECT_GT(qRed(red), qBlue(red) + 100);
    EXPECT_GT(qBlue(blue), qRed(blue) + 100);
    EXPECT_GT(qGreen(green), qRed(green) + 100);
    EXPECT_GT(qGreen(green), qBlue(green) + 100);
    EXPECT_GT(std::min(qRed(yellow), qGreen(yellow)), qBlue(yellow) + 100);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardIcon, ::testing::Values(IconCase{"small", 16, 40}, IconCase{"large", 32, 180}),
    [](const auto &row) { return testName(row.param.name); });

TEST(BoardIconSizes, OnlySixteenAndThirtyTwoExist)
{
    EXPECT_TRUE(art::boardIcon(24).isNull());
    EXPECT_TRUE(art::linkCursor(48).isNull());
}

TEST(LinkCursor, LargeEnvelopeFillsRowsSevenToTwentyThree)
{
    const QImage cursor = art::linkCursor(32);
    ASSERT_EQ(cursor.size(), QSize(32, 32));
    const Coverage coverage = coverageOf(cursor);
    EXPECT_TRUE(coverage.binaryAlpha);
    EXPECT_EQ(coverage.transparent, 534);
    EXPECT_EQ(coverage.firstRow, 7);
    EXPECT_EQ(coverage.lastRow, 23);
}

TEST(LinkCursor, SmallCursorHasItsMask)
{
    const QImage cursor = art::linkCursor(16);
    ASSERT_EQ(cursor.size(), QSize(16, 16));
    const Coverage coverage = coverageOf(cursor);
    EXPECT_TRUE(coverage.binaryAlpha);
    EXPECT_EQ(coverage.transparent, 109);
}

// White envelope, black outline, grey shadow and speed lines, red stamp.
TEST(LinkCursor, UsesTheEnvelopesColours)
{
    for (const int size : {32, 16}) {
        const QImage cursor = art::linkCursor(size);
        std::set<QRgb> colours;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (qAlpha(cursor.pixel(x, y)) != 0) colours.insert(cursor.pixel(x, y));
            }
        }
        for (const QRgb needed : {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(128, 128, 128), qRgb(255, 0, 0)})
            EXPECT_TRUE(colours.contains(needed)) << size << ": no " << std::hex << needed;
    }
}

// ---------------------------------------------------------------------------------------------
// The sharper sets: every picture the board shows, drawn again at 2 and 3 device pixels to the
// logical pixel. A device pixel (i, j) of a set at scale s lies in logical pixel (i / s, j / s).

// A stored picture at one scale, as the window reads it: "red_lit.png", 2 -> red_lit@2x.png.
QImage storedSet(const std::string &name, int scale)
{
    QString path = QStringLiteral(":/tavix/art/") + QString::fromStdString(name);
    if (scale != 1) path.insert(path.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(scale));
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

std::string padName(Pad pad, bool lit)
{
    static const char *const Names[] = {"red", "green", "blue", "yellow"};
    return std::string(Names[static_cast<int>(pad)]) + (lit ? "_lit.png" : "_unlit.png");
}

// Whether logical window pixel p lies inside the window's octagon outline, as the board makes it.
bool underOutline(QPoint p)
{
    static const std::vector<bool> inside = [] {
        const QRegion outline(QPolygon({QPoint(116, 0), QPoint(252, 0), QPoint(368, 116), QPoint(368, 252),
                                  QPoint(252, 368), QPoint(116, 368), QPoint(0, 252), QPoint(0, 116)}),
            Qt::OddEvenFill);
        std::vector<bool> mask(370 * 370);
        for (const QRect &rect : outline) {
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                for (int x = rect.left(); x <= rect.right(); ++x) mask[static_cast<std::size_t>(y * 370 + x)] = true;
            }
        }
        return mask;
    }();
    return p.x() >= 0 && p.y() >= 0 && p.x() < 370 && p.y() < 370 &&
        inside[static_cast<std::size_t>(p.y() * 370 + p.x())];
}

struct PadSetCase {
    PadCase pad;
    int scale;
};

void PrintTo(const PadSetCase &c, std::ostream *os) { *os << c.pad.name << " at " << c.scale; }

class PadSet : public ::testing::TestWithParam<PadSetCase> {
protected:
    int scale() const { return GetParam().scale; }
    int size() const { return 185 * scale(); }
    QPoint logical(int i, int j) const { return {i / scale(), j / scale()}; }

    // Whether logical picture pixel p lies in the pad's key region, shifted as drawn, or within
    // `distance` logical pixels of it (1 or 6).
    bool inKeyRegion(QPoint p) const { return m_key[index(p)]; }
    bool nearKeyRegion(QPoint p, int distance) const { return (distance == 1 ? m_near1 : m_near6)[index(p)]; }

private:
    static std::size_t index(QPoint p) { return static_cast<std::size_t>(p.y() * 185 + p.x()); }

    std::vector<bool> keyRegion() const
    {
        const PadCase &c = GetParam().pad;
        std::vector<bool> key(185 * 185);
        for (int y = 0; y < 185; ++y) {
            for (int x = 0; x < 185; ++x) {
                const QPoint at = c.position + c.keyOffset + QPoint(x, y);
                key[index({x, y})] = valueAt(m_back, at.x(), at.y()) == c.key;
            }
        }
        return key;
    }
    std::vector<bool> grown(int distance) const
    {
        std::vector<bool> near(185 * 185);
        for (int y = 0; y < 185; ++y) {
            for (int x = 0; x < 185; ++x) {
                for (int dy = -distance; dy <= distance && !near[index({x, y})]; ++dy) {
                    for (int dx = -distance; dx <= distance; ++dx) {
                        const QPoint q(x + dx, y + dy);
                        if (q.x() >= 0 && q.y() >= 0 && q.x() < 185 && q.y() < 185 && m_key[index(q)]) {
                            near[index({x, y})] = true;
                            break;
                        }
                    }
                }
            }
        }
        return near;
    }

protected:
    const QImage m_back = art::backPicture();
    const QImage m_lit = storedSet(padName(GetParam().pad.pad, true), GetParam().scale);
    const QImage m_unlit = storedSet(padName(GetParam().pad.pad, false), GetParam().scale);

private:
    const std::vector<bool> m_key = keyRegion();
    const std::vector<bool> m_near1 = grown(1);
    const std::vector<bool> m_near6 = grown(6);
};

TEST_P(PadSet, IsOpaqueAtItsScaleWithoutAnyPadKeyColour)
{
    const std::set<QRgb> keys = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};
    for (const QImage *picture : {&m_lit, &m_unlit}) {
        ASSERT_EQ(picture->size(), QSize(size(), size()));
        for (int j = 0; j < size(); ++j) {
            for (int i = 0; i < size(); ++i) {
                ASSERT_EQ(qAlpha(picture->pixel(i, j)), 255) << "(" << i << ", " << j << ")";
                ASSERT_FALSE(keys.contains(picture->pixel(i, j))) << "(" << i << ", " << j << ")";
            }
        }
    }
}

// The corner beyond the octagon is magenta and the window's outline cuts it away: no magenta
// pixel lies under the outline, and the corner is magenta up to a logical pixel from its edge.
TEST_P(PadSet, KeepsItsMagentaCornerOutsideTheWindowsOutline)
{
    const PadCase &c = GetParam().pad;
    for (const QImage *picture : {&m_lit, &m_unlit}) {
        for (int j = 0; j < size(); ++j) {
            for (int i = 0; i < size(); ++i) {
                const QPoint p = logical(i, j);
                const bool magenta = picture->pixel(i, j) == qRgb(255, 0, 255);
                if (underOutline(c.position + p)) {
                    ASSERT_FALSE(magenta) << "under the outline (" << i << ", " << j << ")";
                }
                const bool deepInCorner = c.outside(p.x() - 1, p.y() - 1) && c.outside(p.x() + 1, p.y() - 1) &&
                    c.outside(p.x() - 1, p.y() + 1) && c.outside(p.x() + 1, p.y() + 1);
                if (deepInCorner) {
                    ASSERT_TRUE(magenta) << "in the corner (" << i << ", " << j << ")";
                }
            }
        }
    }
}

// The face covers its key region, as at scale 1, and reaches at most one logical pixel beyond
// it: every pixel of the region shows a face tone, and no colour of the face appears further out.
TEST_P(PadSet, ShowsTheFaceOverItsKeyRegion)
{
    const PadCase &c = GetParam().pad;
    for (const QImage *picture : {&m_lit, &m_unlit}) {
        const char *state = picture == &m_lit ? "lit" : "unlit";
        std::set<QRgb> inside;
        for (int j = 0; j < size(); ++j) {
            for (int i = 0; i < size(); ++i) {
                if (!inKeyRegion(logical(i, j))) continue;
                inside.insert(picture->pixel(i, j));
                ASSERT_TRUE(isFaceTone(c.pad, picture->pixel(i, j))) << state << " (" << i << ", " << j << ")";
            }
        }
        int spilled = 0;
        for (int j = 0; j < size(); ++j) {
            for (int i = 0; i < size(); ++i) {
                if (inside.contains(picture->pixel(i, j)) && !nearKeyRegion(logical(i, j), 1) && ++spilled <= 5)
                    ADD_FAILURE() << state << " (" << i << ", " << j << ") far outside the face has a face colour";
            }
        }
        EXPECT_EQ(spilled, 0) << state;
    }
}

// The chequer's squares are 2 logical pixels at every scale: lit, each set of squares is one
// tone; unlit, one set is black and the other not.
TEST_P(PadSet, FaceIsAChequerOfTwoLogicalPixelSquares)
{
    int left = 185, top = 185;
    for (int y = 0; y < 185; ++y) {
        for (int x = 0; x < 185; ++x) {
            if (inKeyRegion({x, y})) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
        }
    }
    std::array<std::set<QRgb>, 2> litTones;
    std::array<std::set<bool>, 2> unlitBlack;
    for (int j = 0; j < size(); ++j) {
        for (int i = 0; i < size(); ++i) {
            const QPoint p = logical(i, j);
            if (!inKeyRegion(p)) continue;
            const int square = ((p.x() - left) / 2 + (p.y() - top) / 2) % 2;
            litTones[square].insert(m_lit.pixel(i, j));
            unlitBlack[square].insert(m_unlit.pixel(i, j) == qRgb(0, 0, 0));
        }
    }
    ASSERT_EQ(litTones[0].size(), 1u);
    ASSERT_EQ(litTones[1].size(), 1u);
    EXPECT_NE(*litTones[0].begin(), *litTones[1].begin());
    ASSERT_EQ(unlitBlack[0].size(), 1u);
    ASSERT_EQ(unlitBlack[1].size(), 1u);
    EXPECT_NE(*unlitBlack[0].begin(), *unlitBlack[1].begin());
}

// The set is the same picture as at scale 1, only sharper: averaged down to logical pixels it
// stays close to the scale-1 picture everywhere but along the edges that the finer grid moves.
TEST_P(PadSet, AveragedToLogicalPixelsLooksLikeTheSceneAtScaleOne)
{
    const QImage one = art::padPicture(GetParam().pad.pad, false);
    int far = 0;
    for (int y = 0; y < 185; ++y) {
        for (int x = 0; x < 185; ++x) {
            int r = 0, g = 0, b = 0;
            for (int j = 0; j < scale(); ++j) {
                for (int i = 0; i < scale(); ++i) {
                    const QRgb c = m_unlit.pixel(x * scale() + i, y * scale() + j);
                    r += qRed(c), g += qGreen(c), b += qBlue(c);
                }
            }
            const int n = scale() * scale();
            const QRgb c = one.pixel(x, y);
            far += std::abs(r / n - qRed(c)) + std::abs(g / n - qGreen(c)) + std::abs(b / n - qBlue(c)) > 90;
        }
    }
    EXPECT_LT(far, 185 * 185 / 50) << "more than 2 % of the logical pixels differ much";
}

TEST_P(PadSet, ChromeIsTheSameLitAndUnlit)
{
    int differ = 0;
    for (int j = 0; j < size(); ++j) {
        for (int i = 0; i < size(); ++i)
            differ += !nearKeyRegion(logical(i, j), 6) && m_lit.pixel(i, j) != m_unlit.pixel(i, j);
    }
    EXPECT_EQ(differ, 0);
}

std::vector<PadSetCase> padSetCases()
{
    std::vector<PadSetCase> cases;
    for (const int scale : {2, 3}) {
        for (const PadCase &pad : PadCases) cases.push_back({pad, scale});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Sets, PadSet, ::testing::ValuesIn(padSetCases()),
    [](const auto &row) { return testName(row.param.pad.name) + "At" + std::to_string(row.param.scale); });

// Neighbours share logical column or row 184 at every scale, as at scale 1.
TEST(PadSets, NeighboursAgreeOnTheSharedColumnAndRow)
{
    for (const int scale : {2, 3}) {
        const QImage red = storedSet(padName(Pad::Red, false), scale);
        const QImage blue = storedSet(padName(Pad::Blue, false), scale);
        const QImage green = storedSet(padName(Pad::Green, false), scale);
        const int last = 184 * scale;
        for (int i = 0; i < 185 * scale; ++i) {
            for (int k = 0; k < scale; ++k) {
                ASSERT_EQ(red.pixel(last + k, i), blue.pixel(k, i)) << scale << ": row " << i;
                ASSERT_EQ(red.pixel(i, last + k), green.pixel(i, k)) << scale << ": column " << i;
            }
        }
    }
}

// The jewels are round at 2 and 3: opaque within the disc's radius of 7 logical pixels, clear
// beyond it (a device pixel that the edge crosses may be either), a black rim one logical pixel
// wide, the body colour at the heart; pressed and released share the mask.
TEST(ButtonSets, AreRoundDiscsWithTheSharedMask)
{
    for (const ButtonCase &c : ButtonCases) {
        for (const int scale : {2, 3}) {
            const std::string name = std::string(c.name) + "_released.png";
            const QImage released = storedSet(name, scale);
            const QImage pressed = storedSet(std::string(c.name) + "_pressed.png", scale);
            ASSERT_EQ(released.size(), QSize(16 * scale, 16 * scale)) << name;
            const double edge = 0.75 / scale; // a device pixel's reach, in logical pixels
            for (int j = 0; j < 16 * scale; ++j) {
                for (int i = 0; i < 16 * scale; ++i) {
                    const double r = std::hypot((i + 0.5) / scale - 8.0, (j + 0.5) / scale - 8.0);
                    const QRgb p = released.pixel(i, j);
                    ASSERT_EQ(qAlpha(p), qAlpha(pressed.pixel(i, j))) << name << " (" << i << ", " << j << ")";
                    if (r < 7.0 - edge) {
                        ASSERT_EQ(qAlpha(p), 255) << name << " (" << i << ", " << j << ")";
                    }
                    if (r > 7.0 + edge) {
                        ASSERT_EQ(qAlpha(p), 0) << name << " (" << i << ", " << j << ")";
                    }
                    if (r > 6.0 + edge && r < 7.0 - edge) {
                        ASSERT_EQ(p, qRgb(0, 0, 0)) << name << " rim (" << i << ", " << j << ")";
                    }
                }
            }
            const QPoint heart(9 * scale, 10 * scale);
            EXPECT_EQ(released.pixel(heart), c.released) << name;
            EXPECT_EQ(pressed.pixel(heart), c.pressed) << name;
        }
    }
}

// The pointer at 2 and 3 is the same envelope with the same mask, scaled: every logical pixel's
// block is one colour of the sixteen, fully opaque or clear, and as many of them are clear.
TEST(CursorSets, KeepTheEnvelopesMaskAndColours)
{
    const std::set<QRgb> classic = {qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0), qRgb(128, 128, 0), qRgb(0, 0, 128),
        qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(255, 0, 0),
        qRgb(0, 255, 0), qRgb(255, 255, 0), qRgb(0, 0, 255), qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    for (const int size : {32, 16}) {
        const QImage one = art::linkCursor(size);
        for (const int scale : {2, 3}) {
            const QImage set = storedSet("cursor" + std::to_string(size) + ".png", scale);
            ASSERT_EQ(set.size(), QSize(size * scale, size * scale));
            const Coverage coverage = coverageOf(set);
            EXPECT_TRUE(coverage.binaryAlpha) << size << " at " << scale;
            EXPECT_EQ(coverage.transparent, coverageOf(one).transparent * scale * scale) << size << " at " << scale;
            for (int j = 0; j < size * scale; ++j) {
                for (int i = 0; i < size * scale; ++i) {
                    const QRgb p = set.pixel(i, j);
                    ASSERT_EQ(qAlpha(p) == 0, qAlpha(one.pixel(i / scale, j / scale)) == 0) << i << ", " << j;
                    if (qAlpha(p) != 0) {
                        ASSERT_TRUE(classic.contains(p)) << size << " at " << scale;
                    }
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Legibility, at every scale

// A lit pad is plainly lighter than a dark one for every colour: the mean CIE lightness of the
// face rises by at least 30 units.
TEST(Legibility, EveryLitFaceIsAtLeastThirtyUnitsOfLightnessAboveItsDarkFace)
{
    const QImage back = art::backPicture();
    for (const PadCase &c : PadCases) {
        for (const int scale : {1, 2, 3}) {
            double sum[2] = {0, 0};
            int count = 0;
            const QImage lit = storedSet(padName(c.pad, true), scale);
            const QImage unlit = storedSet(padName(c.pad, false), scale);
            for (int j = 0; j < 185 * scale; ++j) {
                for (int i = 0; i < 185 * scale; ++i) {
                    const QPoint key = c.position + c.keyOffset + QPoint(i / scale, j / scale);
                    if (valueAt(back, key.x(), key.y()) != c.key) continue;
                    sum[0] += colour::lightness(unlit.pixel(i, j));
                    sum[1] += colour::lightness(lit.pixel(i, j));
                    ++count;
                }
            }
            ASSERT_GT(count, 0);
            EXPECT_GE((sum[1] - sum[0]) / count, 30.0)
                << c.name << " at " << scale << ": L* " << sum[0] / count << " -> " << sum[1] / count;
        }
    }
}

// The link's blue text, wherever on its line it is drawn, stands out from the metal behind it
// with a contrast ratio of at least 4.5:1, lit or not. Its text runs along rows 345 to 358 of the
// board, from the label's left edge at column 120 to its right edge at 240.
TEST(Legibility, TheLinksBlueStandsOutFromEveryPixelBehindItsLine)
{
    const QRect line(QPoint(120, 345), QPoint(240, 358));
    struct Holder {
        Pad pad;
        QPoint position;
    };
    for (const Holder &holder : {Holder{Pad::Green, {0, 184}}, Holder{Pad::Yellow, {184, 184}}}) {
        for (const bool lit : {false, true}) {
            for (const int scale : {1, 2, 3}) {
                const QImage picture = storedSet(padName(holder.pad, lit), scale);
                double worst = 99.0;
                for (int j = 0; j < picture.height(); ++j) {
                    for (int i = 0; i < picture.width(); ++i) {
                        if (line.contains(holder.position + QPoint(i / scale, j / scale)))
                            worst = std::min(worst, colour::contrastRatio(qRgb(0, 0, 255), picture.pixel(i, j)));
                    }
                }
                EXPECT_GE(worst, 4.5) << padName(holder.pad, lit) << " at " << scale;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The desktop's icons, as installed from board/art/icons

class DesktopIcon : public ::testing::TestWithParam<int> {
protected:
    const QImage m_icon =
        QImage(QStringLiteral(TAVIX_ICON_DIR "/%1.png").arg(GetParam())).convertToFormat(QImage::Format_ARGB32);
};

// The octagon fills the square, its cut corners clear, each quarter showing its pad.
TEST_P(DesktopIcon, IsTheBoardInMiniature)
{
    const int size = GetParam();
    ASSERT_EQ(m_icon.size(), QSize(size, size));
    const int last = size - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        EXPECT_EQ(qAlpha(m_icon.pixel(corner)), 0) << corner.x() << ", " << corner.y();
    // Inwards from the middle of each side, within a sixteenth of the size: the dark outline.
    for (const QPoint step : {QPoint(0, 1), QPoint(1, 0), QPoint(0, -1), QPoint(-1, 0)}) {
        QPoint p(step.x() > 0 ? 0 : step.x() < 0 ? last : size / 2, step.y() > 0 ? 0 : step.y() < 0 ? last : size / 2);
        for (int i = 0; i < size / 16 && qAlpha(m_icon.pixel(p)) < 128; ++i) p += step;
        const QRgb c = m_icon.pixel(p);
        EXPECT_GE(qAlpha(c), 128) << "no outline inwards to " << p.x() << ", " << p.y();
        EXPECT_LT(qRed(c) + qGreen(c) + qBlue(c), 3 * 90) << "outline at " << p.x() << ", " << p.y();
    }
    const int near = size / 4, far = last - size / 4;
    const QRgb red = m_icon.pixel(near, near), blue = m_icon.pixel(far, near);
    const QRgb green = m_icon.pixel(near, far), yellow = m_icon.pixel(far, far);
    EXPECT_GT(qRed(red), std::max(qGreen(red), qBlue(red)) + 100);
    EXPECT_GT(qBlue(blue), std::max(qRed(blue), qGreen(blue)) + 100);
    EXPECT_GT(qGreen(green), std::max(qRed(green), qBlue(green)) + 100);
    EXPECT_GT(std::min(qRed(yellow), qGreen(yellow)), qBlue(yellow) + 100);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DesktopIcon, ::testing::Values(16, 22, 24, 32, 48, 64, 128, 256, 512),
    [](const auto &row) { return "Px" + std::to_string(row.param); });

// The window's icons are the desktop's at 16 and 32.
TEST(DesktopIcons, IncludeTheWindowsIcons)
{
    for (const int size : {16, 32}) {
        const QImage file(QStringLiteral(TAVIX_ICON_DIR "/%1.png").arg(size));
        EXPECT_EQ(file.convertToFormat(QImage::Format_ARGB32), art::boardIcon(size)) << size;
    }
}

// The scalable icon is an SVG document of 512 x 512 that draws the four pads' colours.
TEST(DesktopIcons, ScalableIconIsAnSvgOfTheBoard)
{
    QFile file(QStringLiteral(TAVIX_ICON_DIR "/scalable.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QXmlStreamReader xml(text);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QLatin1String("svg"));
    EXPECT_EQ(xml.namespaceUri(), QLatin1String("http://www.w3.org/2000/svg"));
    EXPECT_EQ(xml.attributes().value(QLatin1String("viewBox")), QLatin1String("0 0 512 512"));
    int paths = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("path")) ++paths;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GE(paths, 9) << "frame, four faces, hub and jewels";
}

} // namespace
