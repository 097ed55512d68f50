// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stored pictures: the hit map exactly, and the properties the rest of the board relies on
// in the pad, button, icon and cursor pictures of every theme at every scale. QImage needs no
// application object.

#include "board/art/pictures.h"
#include "board/art/theme.h"
#include "platform/forms/colorref.h"
#include "tests/support/colour.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QRegion>
#include <QSvgRenderer>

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
// The window's icon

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

// ---------------------------------------------------------------------------------------------
// The pictures of every theme at every scale. A device pixel (i, j) of a picture drawn at scale
// s lies in logical pixel (i / s, j / s); the window paints the set that fits its screen.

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

const char *const PadNames[] = {"red", "green", "blue", "yellow"}; // by art::Pad

std::string padFile(Pad pad, bool lit)
{
    return std::string(PadNames[static_cast<int>(pad)]) + (lit ? "_lit.png" : "_unlit.png");
}

struct ButtonCase {
    const char *name;
    Button button;
};

const ButtonCase ButtonCases[] = {{"power", Button::Power}, {"start", Button::Start}, {"level", Button::Level}};

// A stored picture of `theme` at one scale, as the window reads it: "red_lit.png" at 2 is
// the theme's red_lit@2x.png.
QImage stored(const art::Theme &theme, const std::string &name, int scale)
{
    QString path = QStringLiteral(":/tavix/art/") + QString::fromUtf8(theme.folder.data(), theme.folder.size()) +
        QString::fromStdString(name);
    if (scale != 1) path.insert(path.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(scale));
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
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

// A pad's key region in its picture's logical pixels, and the pixels within 1 or 6 of it.
class KeyRegion {
public:
    explicit KeyRegion(const PadCase &c)
    {
        const QImage back = art::backPicture();
        for (int y = 0; y < 185; ++y) {
            for (int x = 0; x < 185; ++x) {
                const QPoint at = c.position + c.keyOffset + QPoint(x, y);
                m_key[index({x, y})] = valueAt(back, at.x(), at.y()) == c.key;
            }
        }
        m_near1 = grown(1);
        m_near6 = grown(6);
    }
    bool contains(QPoint p) const { return m_key[index(p)]; }
    bool near(QPoint p, int distance) const { return (distance == 1 ? m_near1 : m_near6)[index(p)]; }

    static const KeyRegion &of(Pad pad)
    {
        static const KeyRegion regions[] = {
            KeyRegion(PadCases[0]), KeyRegion(PadCases[2]), KeyRegion(PadCases[1]), KeyRegion(PadCases[3])};
        return regions[static_cast<int>(pad)];
    }

private:
    static std::size_t index(QPoint p) { return static_cast<std::size_t>(p.y() * 185 + p.x()); }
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
    std::vector<bool> m_key = std::vector<bool>(185 * 185);
    std::vector<bool> m_near1, m_near6;
};

// The classic cursor's and button's masks at scale 1, which every theme keeps.
constexpr std::array<int, 16> DiscRowWidths = {0, 6, 8, 10, 12, 14, 14, 14, 14, 14, 14, 12, 10, 8, 6, 0};

bool inDisc(int x, int y)
{
    if (x < 0 || y < 0 || x > 15 || y > 15) return false;
    const int width = DiscRowWidths[static_cast<std::size_t>(y)];
    return x >= (16 - width) / 2 && x < (16 + width) / 2;
}

int transparentPixels(const QImage &image)
{
    int transparent = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) transparent += qAlpha(image.pixel(x, y)) == 0;
    }
    return transparent;
}

// The mean CIELAB colour of a pad's face (its key region) as a viewer of `vision` sees it.
colour::Lab faceMean(const QImage &picture, const PadCase &c, int scale, colour::Vision vision)
{
    const KeyRegion &key = KeyRegion::of(c.pad);
    colour::Lab sum;
    int count = 0;
    for (int j = 0; j < picture.height(); ++j) {
        for (int i = 0; i < picture.width(); ++i) {
            if (!key.contains({i / scale, j / scale})) continue;
            const colour::Lab p = colour::lab(picture.pixel(i, j), vision);
            sum.L += p.L, sum.a += p.a, sum.b += p.b;
            ++count;
        }
    }
    return {sum.L / count, sum.a / count, sum.b / count};
}

struct Look {
    const art::Theme *theme;
    int scale;
};

void PrintTo(const Look &look, std::ostream *os) { *os << look.theme->name << " at " << look.scale; }

class ThemeArt : public ::testing::TestWithParam<Look> {
protected:
    const art::Theme &theme() const { return *GetParam().theme; }
    int scale() const { return GetParam().scale; }
    QImage picture(const std::string &name) const { return stored(theme(), name, scale()); }
    QImage pad(Pad pad, bool lit) const { return picture(padFile(pad, lit)); }
    QPoint logical(int i, int j) const { return {i / scale(), j / scale()}; }
};

TEST_P(ThemeArt, PadsAreOpaqueSquaresWithoutAnyPadKeyColour)
{
    const std::set<QRgb> keys = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};
    for (const PadCase &c : PadCases) {
        for (const bool lit : {false, true}) {
            const QImage p = pad(c.pad, lit);
            ASSERT_EQ(p.size(), QSize(185 * scale(), 185 * scale())) << padFile(c.pad, lit);
            for (int j = 0; j < p.height(); ++j) {
                for (int i = 0; i < p.width(); ++i) {
                    ASSERT_EQ(qAlpha(p.pixel(i, j)), 255) << padFile(c.pad, lit) << " (" << i << ", " << j << ")";
                    ASSERT_FALSE(keys.contains(p.pixel(i, j))) << padFile(c.pad, lit) << " (" << i << ", " << j << ")";
                }
            }
        }
    }
}

// The corner beyond the octagon is magenta and the window's outline cuts it away: no magenta
// pixel lies under the outline, and the corner is magenta from a logical pixel beyond its edge.
TEST_P(ThemeArt, PadsAreMagentaOnlyBeyondTheWindowsOutline)
{
    for (const PadCase &c : PadCases) {
        for (const bool lit : {false, true}) {
            const QImage p = pad(c.pad, lit);
            for (int j = 0; j < p.height(); ++j) {
                for (int i = 0; i < p.width(); ++i) {
                    const QPoint q = logical(i, j);
                    const bool magenta = p.pixel(i, j) == qRgb(255, 0, 255);
                    if (underOutline(c.position + q)) {
                        ASSERT_FALSE(magenta) << padFile(c.pad, lit) << " under the outline (" << i << ", " << j << ")";
                    }
                    const bool deepInCorner = c.outside(q.x() - 1, q.y() - 1) && c.outside(q.x() + 1, q.y() - 1) &&
                        c.outside(q.x() - 1, q.y() + 1) && c.outside(q.x() + 1, q.y() + 1);
                    if (deepInCorner) {
                        ASSERT_TRUE(magenta) << padFile(c.pad, lit) << " in the corner (" << i << ", " << j << ")";
                    }
                }
            }
        }
    }
}

// Lighting a pad changes its face and nothing further than a few pixels from it: the face lies
// over its key region (every pixel there changes), and the frame round it stays as it was, so
// a lit pad shows no seam against its unlit neighbours.
TEST_P(ThemeArt, LightingAPadChangesItsFaceOverItsKeyRegionAndNothingFarFromIt)
{
    for (const PadCase &c : PadCases) {
        const KeyRegion &key = KeyRegion::of(c.pad);
        const QImage lit = pad(c.pad, true), unlit = pad(c.pad, false);
        int unchanged = 0, changedFar = 0;
        for (int j = 0; j < lit.height(); ++j) {
            for (int i = 0; i < lit.width(); ++i) {
                const QPoint q = logical(i, j);
                const bool same = lit.pixel(i, j) == unlit.pixel(i, j);
                unchanged += key.contains(q) && same;
                changedFar += !key.near(q, 6) && !same;
            }
        }
        EXPECT_EQ(unchanged, 0) << c.name << ": face pixels the same lit and unlit";
        EXPECT_EQ(changedFar, 0) << c.name << ": frame pixels that change when lit";
    }
}

// Neighbouring pads overlap on logical column 184 and row 184; whichever is in front, the seam
// looks the same, lit or not.
TEST_P(ThemeArt, NeighboursAgreeOnTheSharedColumnAndRow)
{
    struct Seam {
        Pad first, second;
        bool column; // a shared column (first's right, second's left); else a shared row
    };
    const int s = scale(), last = 184 * s;
    for (const Seam &seam : {Seam{Pad::Red, Pad::Blue, true}, Seam{Pad::Green, Pad::Yellow, true},
             Seam{Pad::Red, Pad::Green, false}, Seam{Pad::Blue, Pad::Yellow, false}}) {
        for (const bool lit : {false, true}) {
            // A lit pad beside an unlit one: the seam belongs to the frame, the same in both.
            const QImage first = pad(seam.first, lit), second = pad(seam.second, !lit);
            for (int i = 0; i < 185 * s; ++i) {
                for (int k = 0; k < s; ++k) {
                    if (seam.column) {
                        ASSERT_EQ(first.pixel(last + k, i), second.pixel(k, i))
                            << padFile(seam.first, lit) << " | " << padFile(seam.second, !lit) << " row " << i;
                    } else {
                        ASSERT_EQ(first.pixel(i, last + k), second.pixel(i, k))
                            << padFile(seam.first, lit) << " / " << padFile(seam.second, !lit) << " column " << i;
                    }
                }
            }
        }
    }
}

// A set drawn at 2 or 3 is the scale-1 picture, only sharper: averaged down to logical pixels it
// stays close to it everywhere but along the edges the finer grid moves.
class SharperSet : public ThemeArt { };

TEST_P(SharperSet, LooksLikeItsPictureAtScaleOne)
{
    for (const PadCase &c : PadCases) {
        for (const bool lit : {false, true}) {
            const QImage one = stored(theme(), padFile(c.pad, lit), 1), set = pad(c.pad, lit);
            int far = 0;
            for (int y = 0; y < 185; ++y) {
                for (int x = 0; x < 185; ++x) {
                    int r = 0, g = 0, b = 0;
                    for (int j = 0; j < scale(); ++j) {
                        for (int i = 0; i < scale(); ++i) {
                            const QRgb p = set.pixel(x * scale() + i, y * scale() + j);
                            r += qRed(p), g += qGreen(p), b += qBlue(p);
                        }
                    }
                    const int n = scale() * scale();
                    const QRgb p = one.pixel(x, y);
                    far += std::abs(r / n - qRed(p)) + std::abs(g / n - qGreen(p)) + std::abs(b / n - qBlue(p)) > 90;
                }
            }
            EXPECT_LT(far, 185 * 185 / 50)
                << padFile(c.pad, lit) << ": more than 2 % of the logical pixels differ much";
        }
    }
}

// A lit pad is plainly lighter than an unlit one, for every pad: the mean CIE lightness of the
// face rises by at least 30 units.
TEST_P(ThemeArt, EveryLitFaceIsAtLeastThirtyUnitsOfLightnessAboveItsUnlitFace)
{
    for (const PadCase &c : PadCases) {
        const double unlit = faceMean(pad(c.pad, false), c, scale(), colour::Vision::Normal).L;
        const double lit = faceMean(pad(c.pad, true), c, scale(), colour::Vision::Normal).L;
        EXPECT_GE(lit - unlit, 30.0) << c.name << ": L* " << unlit << " -> " << lit;
    }
}

// The buttons keep the classic disc at every scale: at 1 its 156 pixels exactly, at 2 and 3
// opaque within its radius of 7 logical pixels and clear beyond (a device pixel the edge
// crosses may be either); pressed and released share the mask, and the released button is the
// darker one.
TEST_P(ThemeArt, ButtonsShareTheDiscMaskAndDarkenWhenReleased)
{
    for (const ButtonCase &c : ButtonCases) {
        const QImage released = picture(std::string(c.name) + "_released.png");
        const QImage pressed = picture(std::string(c.name) + "_pressed.png");
        ASSERT_EQ(released.size(), QSize(16 * scale(), 16 * scale())) << c.name;
        ASSERT_EQ(pressed.size(), released.size()) << c.name;
        const double edge = 0.75 / scale(); // a device pixel's reach, in logical pixels
        double light[2] = {0, 0};
        for (int j = 0; j < released.height(); ++j) {
            for (int i = 0; i < released.width(); ++i) {
                const int alpha = qAlpha(released.pixel(i, j));
                ASSERT_EQ(alpha, qAlpha(pressed.pixel(i, j))) << c.name << " (" << i << ", " << j << ")";
                if (scale() == 1) {
                    ASSERT_EQ(alpha, inDisc(i, j) ? 255 : 0) << c.name << " (" << i << ", " << j << ")";
                } else {
                    const double r = std::hypot((i + 0.5) / scale() - 8.0, (j + 0.5) / scale() - 8.0);
                    if (r < 7.0 - edge) {
                        ASSERT_EQ(alpha, 255) << c.name << " (" << i << ", " << j << ")";
                    }
                    if (r > 7.0 + edge) {
                        ASSERT_EQ(alpha, 0) << c.name << " (" << i << ", " << j << ")";
                    }
                }
                if (alpha == 255) {
                    light[0] += colour::lightness(released.pixel(i, j));
                    light[1] += colour::lightness(pressed.pixel(i, j));
                }
            }
        }
        EXPECT_LT(light[0], light[1]) << c.name;
    }
}

// The link cursor keeps the classic envelope's mask, scaled: every pixel opaque or clear, clear
// exactly where the classic cursor at scale 1 is (534 of 32 x 32, 109 of 16 x 16).
TEST_P(ThemeArt, CursorsKeepTheEnvelopesMask)
{
    for (const int size : {32, 16}) {
        const QImage one = art::linkCursor(size);
        const QImage cursor = picture("cursor" + std::to_string(size) + ".png");
        ASSERT_EQ(cursor.size(), QSize(size * scale(), size * scale()));
        EXPECT_EQ(transparentPixels(one), size == 32 ? 534 : 109);
        for (int j = 0; j < cursor.height(); ++j) {
            for (int i = 0; i < cursor.width(); ++i) {
                const int alpha = qAlpha(cursor.pixel(i, j));
                ASSERT_TRUE(alpha == 0 || alpha == 255) << size << " (" << i << ", " << j << ")";
                ASSERT_EQ(alpha == 0, qAlpha(one.pixel(i / scale(), j / scale())) == 0)
                    << size << " (" << i << ", " << j << ")";
            }
        }
    }
}

// The link's text, in the theme's colour and wherever on its line it is drawn, stands out from
// every pixel behind it by a contrast ratio of at least 4.5:1, lit or not. Its text runs along
// rows 345 to 358 of the board, from the label's left edge at column 120 to its right at 240.
TEST_P(ThemeArt, TheLinkStandsOutFromEveryPixelBehindItsLine)
{
    const QRect line(QPoint(120, 345), QPoint(240, 358));
    const QRgb text = forms::rgbOf(theme().linkColour);
    for (const PadCase &c : {PadCases[2], PadCases[3]}) {
        for (const bool lit : {false, true}) {
            const QImage p = pad(c.pad, lit);
            double worst = 99.0;
            for (int j = 0; j < p.height(); ++j) {
                for (int i = 0; i < p.width(); ++i) {
                    if (line.contains(c.position + logical(i, j)))
                        worst = std::min(worst, colour::contrastRatio(text, p.pixel(i, j)));
                }
            }
            EXPECT_GE(worst, 4.5) << padFile(c.pad, lit);
        }
    }
}

std::vector<Look> looks()
{
    std::vector<Look> all;
    for (const art::Theme &theme : art::themes()) {
        for (const int scale : {1, 2, 3}) all.push_back({&theme, scale});
    }
    return all;
}

// "high-contrast" at 2 -> "HighContrastAt2"
std::string lookName(const Look &look)
{
    return testName(std::string(look.theme->name).c_str()) + "At" + std::to_string(look.scale);
}

INSTANTIATE_TEST_SUITE_P(
    Themes, ThemeArt, ::testing::ValuesIn(looks()), [](const auto &row) { return lookName(row.param); });

std::vector<Look> sharperLooks()
{
    std::vector<Look> all = looks();
    std::erase_if(all, [](const Look &look) { return look.scale == 1; });
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Themes, SharperSet, ::testing::ValuesIn(sharperLooks()), [](const auto &row) { return lookName(row.param); });

// ---------------------------------------------------------------------------------------------
// High contrast: the four pads told apart by colour for every kind of colour blindness, and by
// their patterns without any colour at all.

class HighContrastArt : public ::testing::TestWithParam<int> {
protected:
    const art::Theme &m_theme = *art::findTheme("high-contrast");
};

TEST_P(HighContrastArt, EveryPadIsTwentyUnitsOfCielabFromEveryOtherForEveryVision)
{
    using colour::Vision;
    for (const Vision vision : {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia}) {
        for (const bool lit : {false, true}) {
            std::vector<colour::Lab> means;
            for (const PadCase &c : PadCases)
                means.push_back(faceMean(stored(m_theme, padFile(c.pad, lit), GetParam()), c, GetParam(), vision));
            for (std::size_t p = 0; p < means.size(); ++p) {
                for (std::size_t q = p + 1; q < means.size(); ++q) {
                    EXPECT_GE(colour::distance(means[p], means[q]), 20.0)
                        << PadCases[p].name << " and " << PadCases[q].name << (lit ? " lit" : " unlit") << ", vision "
                        << static_cast<int>(vision);
                }
            }
        }
    }
}

// Each face is a pattern of a lighter and a darker tone. Folded onto the red pad's quarter (the
// pictures are mirror images), the light parts of any two pads' faces differ over at least a
// quarter of the face, lit or not, so the pads are told apart in grey alone.
TEST_P(HighContrastArt, EveryPadHasAPatternOfItsOwn)
{
    const int s = GetParam();
    const KeyRegion &redKey = KeyRegion::of(Pad::Red);
    for (const bool lit : {false, true}) {
        std::vector<std::vector<bool>> light;
        for (const PadCase &c : PadCases) {
            const QImage p = stored(m_theme, padFile(c.pad, lit), s);
            const double mean = faceMean(p, c, s, colour::Vision::Normal).L;
            std::vector<bool> marks;
            for (int j = 0; j < 185 * s; ++j) {
                for (int i = 0; i < 185 * s; ++i) {
                    if (!redKey.contains({i / s, j / s})) continue;
                    // Red's pixel (i, j) mirrored into the pad's own picture.
                    const int x = c.keyOffset.x() ? 185 * s - 1 - i : i, y = c.keyOffset.y() ? 185 * s - 1 - j : j;
                    marks.push_back(colour::lightness(p.pixel(x, y)) > mean);
                }
            }
            light.push_back(marks);
        }
        for (std::size_t p = 0; p < light.size(); ++p) {
            const auto lighter = std::count(light[p].begin(), light[p].end(), true);
            EXPECT_GT(lighter, static_cast<long>(light[p].size() / 4)) << PadCases[p].name << ": no pattern";
            for (std::size_t q = p + 1; q < light.size(); ++q) {
                ASSERT_EQ(light[p].size(), light[q].size());
                std::size_t differ = 0;
                for (std::size_t k = 0; k < light[p].size(); ++k) differ += light[p][k] != light[q][k];
                EXPECT_GE(differ, light[p].size() / 4)
                    << PadCases[p].name << " and " << PadCases[q].name << (lit ? " lit" : " unlit");
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, HighContrastArt, ::testing::Values(1, 2, 3),
    [](const auto &row) { return "At" + std::to_string(row.param); });

// ---------------------------------------------------------------------------------------------
// Classic: the board's own pictures, as they have been drawn since it was designed.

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

class ClassicArt : public ::testing::TestWithParam<int> {
protected:
    int scale() const { return GetParam(); }
    QImage picture(const std::string &name) const { return stored(art::classicTheme(), name, scale()); }
};

// The drawn face is what the player aims at: every pixel of its key region shows a tone of the
// pad's colour (or the mesh's black), and no colour of the face appears further than a logical
// pixel outside it.
TEST_P(ClassicArt, FacesShowThePadsTonesOverTheirKeyRegionsOnly)
{
    for (const PadCase &c : PadCases) {
        const KeyRegion &key = KeyRegion::of(c.pad);
        for (const bool lit : {false, true}) {
            const QImage p = picture(padFile(c.pad, lit));
            std::set<QRgb> inside;
            for (int j = 0; j < p.height(); ++j) {
                for (int i = 0; i < p.width(); ++i) {
                    if (!key.contains({i / scale(), j / scale()})) continue;
                    inside.insert(p.pixel(i, j));
                    ASSERT_TRUE(isFaceTone(c.pad, p.pixel(i, j)))
                        << padFile(c.pad, lit) << " (" << i << ", " << j << ")";
                }
            }
            int spilled = 0;
            for (int j = 0; j < p.height(); ++j) {
                for (int i = 0; i < p.width(); ++i) {
                    if (inside.contains(p.pixel(i, j)) && !key.near({i / scale(), j / scale()}, 1) && ++spilled <= 5)
                        ADD_FAILURE() << padFile(c.pad, lit) << " (" << i << ", " << j
                                      << ") outside the face has a face colour";
                }
            }
            EXPECT_EQ(spilled, 0) << padFile(c.pad, lit);
        }
    }
}

// The chequer's squares are 2 logical pixels at every scale, aligned to the face's outer edges:
// lit, each set of squares is one tone; unlit, one set is black and the other not.
TEST_P(ClassicArt, FacesAreAChequerOfTwoLogicalPixelSquares)
{
    for (const PadCase &c : PadCases) {
        const KeyRegion &key = KeyRegion::of(c.pad);
        int left = 185, top = 185;
        for (int y = 0; y < 185; ++y) {
            for (int x = 0; x < 185; ++x) {
                if (key.contains({x, y})) left = std::min(left, x), top = std::min(top, y);
            }
        }
        const QImage lit = picture(padFile(c.pad, true)), unlit = picture(padFile(c.pad, false));
        std::array<std::set<QRgb>, 2> litTones;
        std::array<std::set<bool>, 2> unlitBlack;
        for (int j = 0; j < lit.height(); ++j) {
            for (int i = 0; i < lit.width(); ++i) {
                const QPoint p(i / scale(), j / scale());
                if (!key.contains(p)) continue;
                const int square = ((p.x() - left) / 2 + (p.y() - top) / 2) % 2;
                litTones[square].insert(lit.pixel(i, j));
                unlitBlack[square].insert(unlit.pixel(i, j) == qRgb(0, 0, 0));
            }
        }
        ASSERT_EQ(litTones[0].size(), 1u) << c.name;
        ASSERT_EQ(litTones[1].size(), 1u) << c.name;
        EXPECT_NE(*litTones[0].begin(), *litTones[1].begin()) << c.name;
        ASSERT_EQ(unlitBlack[0].size(), 1u) << c.name;
        ASSERT_EQ(unlitBlack[1].size(), 1u) << c.name;
        EXPECT_NE(*unlitBlack[0].begin(), *unlitBlack[1].begin())
            << c.name << ": one set of squares black, the other not";
    }
}

// A jewel: a black rim one logical pixel wide, a white glint at the upper left and the body in
// the button's dark (released) or bright (pressed) colour; at scale 1 pixel by pixel (36 rim,
// 10 glint, 110 body), above it the heart of the body.
TEST_P(ClassicArt, ButtonsAreJewelsWithRimGlintAndBody)
{
    struct Jewel {
        const char *name;
        QRgb released, pressed;
    };
    for (const Jewel &c : {Jewel{"power", qRgb(128, 0, 0), qRgb(255, 0, 0)},
             Jewel{"start", qRgb(0, 128, 0), qRgb(0, 255, 0)}, Jewel{"level", qRgb(0, 0, 128), qRgb(0, 0, 255)}}) {
        for (const bool pressed : {false, true}) {
            const QImage p = picture(std::string(c.name) + (pressed ? "_pressed.png" : "_released.png"));
            const QRgb body = pressed ? c.pressed : c.released;
            if (scale() > 1) {
                EXPECT_EQ(p.pixel(9 * scale(), 10 * scale()), body) << c.name;
                const double edge = 0.75 / scale();
                for (int j = 0; j < p.height(); ++j) {
                    for (int i = 0; i < p.width(); ++i) {
                        const double r = std::hypot((i + 0.5) / scale() - 8.0, (j + 0.5) / scale() - 8.0);
                        if (r > 6.0 + edge && r < 7.0 - edge) {
                            ASSERT_EQ(p.pixel(i, j), qRgb(0, 0, 0)) << c.name << " rim";
                        }
                    }
                }
                continue;
            }
            int rim = 0, glint = 0, rest = 0;
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 16; ++x) {
                    if (!inDisc(x, y)) continue;
                    const QRgb pixel = p.pixel(x, y);
                    if (!inDisc(x - 1, y) || !inDisc(x + 1, y) || !inDisc(x, y - 1) || !inDisc(x, y + 1)) {
                        EXPECT_EQ(pixel, qRgb(0, 0, 0)) << c.name << " rim (" << x << ", " << y << ")";
                        ++rim;
                    } else if (pixel == qRgb(255, 255, 255)) {
                        EXPECT_TRUE(x < 8 && y < 8)
                            << c.name << " glint away from the upper left (" << x << ", " << y << ")";
                        ++glint;
                    } else {
                        EXPECT_EQ(pixel, body) << c.name << " body (" << x << ", " << y << ")";
                        ++rest;
                    }
                }
            }
            EXPECT_EQ(rim, 36);
            EXPECT_EQ(glint, 10);
            EXPECT_EQ(rest, 110);
        }
    }
}

// The envelope uses only the sixteen classic display colours, and among them white, black, grey
// and the stamp's red.
TEST_P(ClassicArt, CursorsUseTheSixteenDisplayColours)
{
    const std::set<QRgb> classic = {qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0), qRgb(128, 128, 0), qRgb(0, 0, 128),
        qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(255, 0, 0),
        qRgb(0, 255, 0), qRgb(255, 255, 0), qRgb(0, 0, 255), qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    for (const int size : {32, 16}) {
        const QImage cursor = picture("cursor" + std::to_string(size) + ".png");
        std::set<QRgb> colours;
        for (int j = 0; j < cursor.height(); ++j) {
            for (int i = 0; i < cursor.width(); ++i) {
                if (qAlpha(cursor.pixel(i, j)) != 0) colours.insert(cursor.pixel(i, j));
            }
        }
        for (const QRgb c : colours) EXPECT_TRUE(classic.contains(c)) << size << ": " << std::hex << c;
        for (const QRgb needed : {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(128, 128, 128), qRgb(255, 0, 0)})
            EXPECT_TRUE(colours.contains(needed)) << size << ": no " << std::hex << needed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scales, ClassicArt, ::testing::Values(1, 2, 3), [](const auto &row) { return "At" + std::to_string(row.param); });

// The large cursor's envelope fills rows 7 to 23.
TEST(ClassicArt, LargeCursorFillsRowsSevenToTwentyThree)
{
    const QImage cursor = art::linkCursor(32);
    int first = -1, last = -1;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (qAlpha(cursor.pixel(x, y)) == 0) continue;
            if (first < 0) first = y;
            last = y;
        }
    }
    EXPECT_EQ(first, 7);
    EXPECT_EQ(last, 23);
}

// Every picture of the classic theme decoded, pixel for pixel as it was when the other themes came
// (SHA-256 of its ARGB32 pixels): the themes left the default board as it was.
TEST(ClassicArt, EveryPictureIsTheBoardsOwn)
{
    struct Picture {
        const char *file;
        const char *sha256;
    };
    static const Picture Pictures[] = {
        {"back.png", "6b6ff608871e3a5ff807ab1c39a6a84047c5327a8a8ddab3e5f6e316895f1636"},
        {"blue_lit.png", "157fd78e1fe4a45e29d7ca7239dc31a49fa2bddb4544c881748504dcdde51ccd"},
        {"blue_lit@2x.png", "25a9272c86abb9420da3ded7d43dc9c0acee9863aab13f0d0c775c31413bbc68"},
        {"blue_lit@3x.png", "3923a01b4cbe8110dbce3442ee53f092ef0849c7081e3c4fad5e67dbcbc204d3"},
        {"blue_unlit.png", "f2c09f4179a836e102555b2e8c90337f1e33628f4df5778dccc47d5b1d229481"},
        {"blue_unlit@2x.png", "a030d42cf297f78d632aef27af63b8a55a966ec36853ff4db612a45f0ab71359"},
        {"blue_unlit@3x.png", "deb0022b110dac2d416f7495a8503f213d857b0c3fe924c84d9066e84b0fcc6a"},
        {"cursor16.png", "7629d7d2435edee767957692c5a58193e61ecaecf24c043eafd887134f3ccd7f"},
        {"cursor16@2x.png", "d620a01b90b0ccbdff2bb74e18bdd0038331002332655ad4135048882acb2afd"},
        {"cursor16@3x.png", "6530fdf629bf313c5a61a7a0233553e57f514ecf9104170090985dbed1f36582"},
        {"cursor32.png", "d0dbc10df0d1911f98363f698089a5fc3930a36fffebed0828608f520952855d"},
        {"cursor32@2x.png", "f32680af231dc4d45a0a71be72839d6d88eda48d70be648d768183831de800ec"},
        {"cursor32@3x.png", "bd67d9f2eaee44bf38b9f6ff39afd319dc794e6edbb6f19a80cddaf2bb84251f"},
        {"green_lit.png", "dd05ecc22d9d1679a62a632ee3c70dbf126dce38f1f21ee49bb827f02b0825f0"},
        {"green_lit@2x.png", "01722a744032712b451ab7053518d396e892701e2f6d0b4bba1b3d5bec41f238"},
        {"green_lit@3x.png", "26c4462993df7ddf6344b026c4c9065c3b14d2245ac726e1418294062c8321ad"},
        {"green_unlit.png", "69fdb12cf970ad6675e716610fdc0f9e60151283178f8590667e88c77b1d036b"},
        {"green_unlit@2x.png", "22e0429d2cac2e8b20537cbb5e59b28b8ec4e2eaafbba1a6d21381cae99fd5bb"},
        {"green_unlit@3x.png", "8e74fbaac225f49c5f5dddbc1941bb94dffce3ee05e690eccd9536debebed8e8"},
        {"icons/16.png", "424427aaac872da2648dd1094522b0db84abdcccfbef312870e0060235c8e198"},
        {"icons/32.png", "8dbe64137b4f412bed51755b269a99de23d22be802d7d0c4f1d948fc0ddb094e"},
        {"level_pressed.png", "5a9e7b1980c1d97e6b54915a3ca72b8309d3d01adc84d8521f9d9cb3c224bb35"},
        {"level_pressed@2x.png", "f67cef58bfe4432574c08d810d2eab87aeaed385513185a887dc5135921e4441"},
        {"level_pressed@3x.png", "bdffc7735940734dc360bbb8f613563baa81fb71d866aa82e4aed627ef7c82a7"},
        {"level_released.png", "35419f97f54da544980697d11962b371b89c2282a6c82336d2b8aadc72661fce"},
        {"level_released@2x.png", "9d2ce8a393b358d1b341d177b23bd69f5edd03747b36c8624b0d87fd6eb0e9ec"},
        {"level_released@3x.png", "4eb86a4005e6e976d9341d84d5e94529e69ccc46c219ca5a6f64899e88eacdbd"},
        {"power_pressed.png", "2f202b87a6f433527d2ee3fe2ce19aca156bd2bff4f0215175897bb59a5863a2"},
        {"power_pressed@2x.png", "329870d7d576e25ac2378d926ed53794a64e2d736855782e03f406416424f47c"},
        {"power_pressed@3x.png", "7971db4a548c950b67351dad741d0a895985ffb9fa3968f156bc8339d1ea4261"},
        {"power_released.png", "b8bcd432287e0fd23c0ef438ef3c74d21de2736bda13086a8e4cbe2bbe1c257b"},
        {"power_released@2x.png", "1497df694452ae4cd8a988c2d47b5ef103e397ac60bad4c6a8e48b98ce1f692f"},
        {"power_released@3x.png", "b62d1211f866d354df0dbad8fc2207abccc8afde17c84df7aa5fd7acc7dd1228"},
        {"red_lit.png", "040e1d3eadd677479364ab08d6ab5cfc9d86fb3aa40104b645a103720b029f9b"},
        {"red_lit@2x.png", "38d5d7e7c79cdf2fa8c4977c240a916b058a8151e67abea28bce24505a2dbac3"},
        {"red_lit@3x.png", "6be5ae692fe5b2ef66bc14dd774597e712fe2e5c94517bea445202bb5f56f4dd"},
        {"red_unlit.png", "a815d1f098c539ac41042ade2900dbd23f00b07588f95c86411216447553d824"},
        {"red_unlit@2x.png", "ccaf2560f5eee2c78707477cd20f899fde45b259f0c9976541532998f34de6ab"},
        {"red_unlit@3x.png", "61f49439b31c13b6ea920d8171828222241837ca50e7153b258eea6786b26c47"},
        {"start_pressed.png", "07f412e55ea77622ed78c202f5d4e706c4e6aedb09c9e4390409c53f64afcd53"},
        {"start_pressed@2x.png", "c3391b335ec5763fbc88c8c91403234cf6720e8a00b9af4992d1d4e52d2d5117"},
        {"start_pressed@3x.png", "42ee86a0d6ff376a59a8b924af9197532dd30c785c89c95831b497cf6cc01281"},
        {"start_released.png", "09fd9c66f7b39493a6f2169e57e084ecb8e5f911dd585f059707f607a51f32d7"},
        {"start_released@2x.png", "96ff56cac44f142f16b16a6b47219d7ea3c4a2fef44979889a58c69a60ecac6f"},
        {"start_released@3x.png", "258a6459426be442accc20e43aeea79047ed497c1a8caca58df454538a66acbb"},
        {"yellow_lit.png", "5c3eaf17a8d93acbcd3c7ae09478095bd67a2d69481e46ce81f0085678518b4b"},
        {"yellow_lit@2x.png", "ca225a4d1b7c797fb22732ede6e1e10250e9a154a2fa363e3cb938aa7d8c238c"},
        {"yellow_lit@3x.png", "3afb88acaf4bd64458e5397d0bc749a670b3823e7db3edd1e82d78ee14a72e77"},
        {"yellow_unlit.png", "d829e37e71d37cd5d56785fa1418de7fa3c0dba148df32ae4331a5056d4b0c0f"},
        {"yellow_unlit@2x.png", "b4726b115b239402032317d9146f55ae0adee4712a50491d52b241c566c0bd73"},
        {"yellow_unlit@3x.png", "ca8624dc6e6ed98a6bdbfc06cc565cdd2d25fecf3038b292f0c7b60e2404549b"},
    };
    QStringList files; // relative to :/tavix/art
    for (const QString &name : QDir(QStringLiteral(":/tavix/art")).entryList(QDir::Files)) files << name;
    for (const QString &name : QDir(QStringLiteral(":/tavix/art/icons")).entryList(QDir::Files))
        files << QStringLiteral("icons/") + name;
    std::map<std::string, std::string> actual;
    for (const QString &file : files) {
        const QImage image = QImage(QStringLiteral(":/tavix/art/") + file).convertToFormat(QImage::Format_ARGB32);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()));
        for (int y = 0; y < image.height(); ++y)
            hash.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4));
        actual[file.toStdString()] = hash.result().toHex().toStdString();
    }
    std::map<std::string, std::string> expected;
    for (const Picture &p : Pictures) expected[p.file] = p.sha256;
    EXPECT_EQ(actual, expected);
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

// The scalable icon draws what the 512 px icon shows, in flat shapes where the icon is the board's
// own chrome and chequer. Rendered at 512 and both averaged down to 64 px (so that the chequer and
// the chrome's relief turn into their mean colours), the two differ by at most 10 % RMS over their
// premultiplied channels, and by less than half of full scale in any channel of any opaque pixel:
// a part left out, moved by a few pixels or drawn in another pad's colour goes past either.
TEST(DesktopIcons, ScalableIconRendersAsTheLargestIcon)
{
    QSvgRenderer svg(QStringLiteral(TAVIX_ICON_DIR "/scalable.svg"));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 512, 512));
    QImage rendered(512, 512, QImage::Format_ARGB32_Premultiplied);
    rendered.fill(Qt::transparent);
    {
        QPainter painter(&rendered);
        svg.render(&painter);
    }
    const QImage icon =
        QImage(QStringLiteral(TAVIX_ICON_DIR "/512.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(icon.size(), QSize(512, 512));
    const auto small = [](const QImage &image) { // the mean of each block of 8 x 8 pixels
        QImage out(64, 64, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                int sum[4] = {0, 0, 0, 0};
                for (int j = 0; j < 8; ++j) {
                    for (int i = 0; i < 8; ++i) {
                        const QRgb p = image.pixel(8 * x + i, 8 * y + j);
                        sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p), sum[3] += qAlpha(p);
                    }
                }
                out.setPixel(x, y, qRgba(sum[0] / 64, sum[1] / 64, sum[2] / 64, sum[3] / 64));
            }
        }
        return out;
    };
    const QImage a = small(rendered), b = small(icon);
    double squares = 0.0;
    int worst = 0;
    QPoint worstAt;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d[4] = {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)};
            for (const int v : d) squares += v * v;
            // Away from the edge: both fully opaque.
            if (qAlpha(p) == 255 && qAlpha(q) == 255) {
                for (const int v : d) {
                    if (std::abs(v) > worst) worst = std::abs(v), worstAt = QPoint(x, y);
                }
            }
        }
    }
    const double rms = std::sqrt(squares / (64 * 64 * 4)) / 255.0;
    EXPECT_LE(rms, 0.10);
    EXPECT_LT(worst, 128) << "at " << worstAt.x() << ", " << worstAt.y();
}

} // namespace
