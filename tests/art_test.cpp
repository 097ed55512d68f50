// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stored pictures: the hit map exactly, and the properties the rest of the board relies on
// in the pad, button, icon and cursor pictures. QImage needs no application object.

#include "board/art/pictures.h"
#include "platform/forms/colorref.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>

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

} // namespace
