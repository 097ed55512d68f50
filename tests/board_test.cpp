// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/art/theme.h"
#include "board/modweb.h"
#include "platform/forms/form.h"
#include "platform/shell.h"
#include "tests/support/testgame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Placed {
    std::string control;
    int left, top, width, height;
    bool visible;
    bool operator==(const Placed &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Placed; without it a failed comparison would print raw bytes. The first control designed below
// prints as "lblEmail 120,344 121x17".
std::ostream &operator<<(std::ostream &out, const Placed &p)
{
    return out << p.control << " " << p.left << "," << p.top << " " << p.width << "x" << p.height
               << (p.visible ? "" : " hidden");
}

TEST(Layout, TwentyEightControlsFrontToBack)
{
    TestGame game;
    // The order matters as much as the numbers: the first entry is the front-most control. The
    // entries placed at 372 or further right, or at 376 or further down, lie wholly outside the
    // 369 by 368 window, even those that count as visible.
    const std::vector<Placed> designed = {
        {"lblEmail", 120, 344, 121, 17, true},
        {"imgLevel(2)", 16, 416, 16, 16, true},
        {"imgLevel(1)", 0, 416, 16, 16, true},
        {"imgStart(2)", 16, 396, 16, 16, true},
        {"imgStart(1)", 0, 396, 16, 16, true},
        {"imgPower(2)", 16, 376, 16, 16, true},
        {"imgPower(1)", 0, 376, 16, 16, true},
        {"imgBlue(1)", 556, 368, 185, 185, false},
        {"imgYellow(1)", 556, 552, 185, 185, false},
        {"imgRed(1)", 372, 368, 185, 185, false},
        {"imgGreen(1)", 372, 552, 185, 185, false},
        {"imgYellow(0)", 556, 184, 185, 185, false},
        {"imgGreen(0)", 372, 184, 185, 185, false},
        {"imgBlue(0)", 556, 0, 185, 185, false},
        {"imgRed(0)", 372, 0, 185, 185, false},
        {"imgLevel(0)", 200, 196, 16, 16, true},
        {"imgPower(0)", 200, 156, 16, 16, true},
        {"imgStart(0)", 200, 176, 16, 16, true},
        {"lblLevel(0)", 152, 192, 45, 17, true},
        {"Label2", 152, 152, 37, 17, true},
        {"Label1", 152, 172, 37, 17, true},
        {"Label4", 154, 154, 37, 17, true},
        {"Label5", 154, 174, 37, 17, true},
        {"lblLevel(1)", 154, 194, 49, 17, true},
        {"imgYellow(2)", 184, 184, 185, 185, true},
        {"imgBlue(2)", 184, 0, 185, 185, true},
        {"imgRed(2)", 0, 0, 185, 185, true},
        {"imgGreen(2)", 0, 184, 185, 185, true},
    };
    std::vector<Placed> built;
    for (const forms::Control *c : game.board->controls()) {
        // A negative Index marks a control that is in no array, so Label2 keeps its bare name
        // while element 2 of imgRed becomes "imgRed(2)".
        const std::string name = c->Index < 0 ? c->Name : c->Name + "(" + std::to_string(c->Index) + ")";
        built.push_back({name, c->Left, c->Top, c->Width, c->Height, c->Visible});
    }
    // One comparison covers the number of controls, their order and every field, so a control that
    // only changed its depth fails too.
    EXPECT_EQ(built, designed);
    // The right-hand pads start at 184 and are 185 wide, which gives 369. The height is one less,
    // so the last row of the lower pads falls outside the window.
    EXPECT_EQ(game.board->ScaleWidth, 369);
    EXPECT_EQ(game.board->ScaleHeight, 368);
}

TEST(Layout, CaptionsFontsAndColours)
{
    TestGame game;
    const frmTavix &b = *game.board;
    const std::uint32_t white = 0xFFFFFF;
    const struct {
        const forms::Label &label;
        const char *caption;
        // An empty value expects a label with no colour set, which is not the same as black, the
        // number 0.
        std::optional<std::uint32_t> colour;
    } cases[] = {
        {b.Label2, "Power", white},
        {b.Label1, "Start", white},
        {b.lblLevel[0], "Level 1", white},
        {b.Label4, "Power", std::nullopt},
        {b.Label5, "Start", std::nullopt},
        {b.lblLevel[1], "Level 1", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label.Name);
        EXPECT_EQ(c.label.Caption.get(), c.caption);
        EXPECT_EQ(c.label.ForeColor, c.colour);
        EXPECT_EQ(c.label.TextFont.Name, "Comic Sans MS");
        // 9.75, like 8.25 below, has an exact binary form, so plain equality is enough.
        EXPECT_EQ(c.label.TextFont.Size, 9.75);
        EXPECT_TRUE(c.label.TextFont.Bold);
    }
    EXPECT_EQ(b.lblEmail.Caption.get(), MailAddress);
    EXPECT_EQ(b.lblEmail.ForeColor, 0xFF0000u); // blue
    EXPECT_TRUE(b.lblEmail.TextFont.Underline);
    EXPECT_FALSE(b.lblEmail.TextFont.Bold);
    EXPECT_EQ(b.lblEmail.TextFont.Size, 8.25);
    EXPECT_FALSE(b.lblEmail.MouseIcon.isNull());
}

// A theme changes what the board looks like and nothing else: every control where the classic
// board has it, the captions and the link in the theme's type and colours, and every picture
// from the theme's own set (whose sharper sets the window finds beside it).
TEST(Layout, EachThemeDressesTheSameControls)
{
    // The default form is the reference for each theme in turn.
    const frmTavix classic;
    for (const art::Theme &theme : art::themes()) {
        SCOPED_TRACE(std::string(theme.name));
        const frmTavix b(theme);
        // This has to stop the test rather than only record a failure, because the loop below uses
        // one index for both lists.
        ASSERT_EQ(b.controls().size(), classic.controls().size());
        for (std::size_t i = 0; i < b.controls().size(); ++i) {
            EXPECT_EQ(b.controls()[i]->Name, classic.controls()[i]->Name);
            EXPECT_EQ(b.controls()[i]->rect(), classic.controls()[i]->rect()) << b.controls()[i]->Name;
        }
        // GetPixel answers from this picture, so a theme with a different one would change the
        // colour read at the same point.
        EXPECT_EQ(b.Picture, classic.Picture) << "one hit map";
        for (const forms::Label *white : {&b.Label1, &b.Label2, &b.lblLevel[0]}) {
            EXPECT_EQ(white->ForeColor, theme.captionColour) << white->Name;
            EXPECT_EQ(white->TextFont.Name, theme.captionFont) << white->Name;
        }
        for (const forms::Label *shadow : {&b.Label4, &b.Label5, &b.lblLevel[1]}) {
            EXPECT_EQ(shadow->ForeColor, theme.shadowColour) << shadow->Name;
            EXPECT_EQ(shadow->TextFont.Name, theme.captionFont) << shadow->Name;
        }
        EXPECT_EQ(b.lblEmail.ForeColor, theme.linkColour);
        EXPECT_EQ(b.lblEmail.TextFont.Name, theme.linkFont);
        // The length is passed along because the folder name need not end in a null character.
        // File names are appended with no separator, so the folder has to bring its own.
        const QString folder =
            QStringLiteral(":/tavix/art/") + QString::fromUtf8(theme.folder.data(), theme.folder.size());
        // A sample of each kind of picture: lit, unlit, pressed, released and the link's cursor,
        // taken from different array elements.
        const struct {
            const QImage &picture;
            const char *file;
        } pictures[] = {{b.imgRed[0].Picture.get(), "red_lit.png"}, {b.imgYellow[1].Picture.get(), "yellow_unlit.png"},
            {b.imgBlue[2].Picture.get(), "blue_unlit.png"}, {b.imgStart[1].Picture.get(), "start_pressed.png"},
            {b.imgLevel[0].Picture.get(), "level_released.png"}, {b.lblEmail.MouseIcon, "cursor32.png"}};
        for (const auto &p : pictures) {
            // The picture carries the path it came from as text under this key, which shows the
            // set it belongs to even where two sets hold equal pixels.
            EXPECT_EQ(p.picture.text(QStringLiteral("resource")), folder + QLatin1String(p.file));
            // QImage equality also compares the pixel format, so the file is converted to the
            // format of the picture in use first.
            EXPECT_EQ(p.picture, QImage(folder + QLatin1String(p.file)).convertToFormat(p.picture.format())) << p.file;
        }
    }
}

TEST(Load, ShapesOpensTheOutputSetsLevelOneThenShows)
{
    TestGame game;
    // endStatus is empty while the program runs. An ended program holds a value, and even 0 would
    // fail here.
    EXPECT_FALSE(game.endStatus);
    EXPECT_EQ(game.board->Level, 1);
    EXPECT_EQ(game.midi->opens, 1);
    EXPECT_EQ(game.display.shows, 1);
    const std::array<forms::POINTAPI, 8> &pts = game.board->BoardPoints;
    // The corners are cut symmetrically: 116 from one edge is 252 from the other, since 116 + 252
    // = 368.
    const int expected[8][2] = {{116, 0}, {252, 0}, {368, 116}, {368, 252}, {252, 368}, {116, 368}, {0, 252}, {0, 116}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(pts[static_cast<std::size_t>(i)].X, expected[i][0]);
        EXPECT_EQ(pts[static_cast<std::size_t>(i)].Y, expected[i][1]);
    }
    // The outline went to the window: the octagon, not the rectangle.
    const QRegion &outline = game.display.region;
    // The middle of each side and the centre. The far sides are tested at 367 because a region
    // leaves out its right and bottom boundary.
    for (QPoint in : {QPoint(184, 0), QPoint(0, 184), QPoint(367, 184), QPoint(184, 367), QPoint(184, 184)}) {
        EXPECT_TRUE(outline.contains(in)) << in.x() << "," << in.y();
    }
    // The point 50,50 is the telling one: the cut runs from 116,0 to 0,116, and 50 + 50 = 100
    // falls short of 116, so it is outside although the bounding rectangle holds it.
    for (QPoint out : {QPoint(0, 0), QPoint(368, 0), QPoint(0, 367), QPoint(368, 367), QPoint(50, 50)}) {
        EXPECT_FALSE(outline.contains(out)) << out.x() << "," << out.y();
    }
}

TEST(Load, WithoutAnOutputTheBoardIsNeverShown)
{
    // Loading happens while TestGame is constructed, so the capture has to begin before it.
    testing::internal::CaptureStderr();
    TestGame game(1000, false);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(game.endStatus, 1);
    EXPECT_EQ(game.display.shows, 0);
    EXPECT_EQ(game.board->Level, 0) << "Load stops at the failed open";
    EXPECT_NE(err.find("no MIDI output could be opened"), std::string::npos) << err;
}

TEST(Board, BeforeTheFirstGameTheRecordIsClear)
{
    TestGame game;
    const frmTavix &b = *game.board;
    EXPECT_EQ(b.GameOver, False);
    for (int i = 0; i < frmTavix::NoteSlots; ++i) {
        EXPECT_EQ(b.AiNotes[static_cast<std::size_t>(i)], 0);
        EXPECT_EQ(b.PlayerNotes[static_cast<std::size_t>(i)], 0);
    }
    // The bitwise or is 0 only if all four counters are 0, so one check covers them.
    EXPECT_EQ(b.RoundNoteCount | b.PlayerNoteCount | b.LastNoteIndex | b.AiNoteCount, 0);
}

TEST(Board, ReadsTheBackPictureNotWhatIsDrawnInFrontOfIt)
{
    TestGame game;
    frmTavix &b = *game.board;
    // Lighting the pads changes the pictures in front; the readings below must still be the plain
    // colours of the picture behind.
    b.LightAllButtons();
    // Red is the lowest byte and blue the third, so 255 is pure red and 16711680, which is
    // 0xFF0000, is pure blue.
    EXPECT_EQ(b.GetPixel(100, 100), 255u);
    EXPECT_EQ(b.GetPixel(270, 100), 16711680u);
    EXPECT_EQ(b.GetPixel(184, 184), 0u);
    // Outside the drawing surface (the window), even where the back picture reaches.
    for (QPoint out : {QPoint(369, 100), QPoint(100, 368), QPoint(-1, 0), QPoint(0, -1), QPoint(1000, 1000)}) {
        // Column 369 and row 368 are the first ones past the window. The invalid value keeps such
        // points apart from black, which reads as 0 at the centre.
        EXPECT_EQ(b.GetPixel(out.x(), out.y()), forms::CLR_INVALID);
    }
}

TEST(PanelButtons, LevelCyclesOneToNineAndRewritesBothCaptions)
{
    TestGame game;
    std::vector<int> levels;
    for (int i = 0; i < 9; ++i) {
        // Each click is set 100 after the current time, so it always lies ahead of what run has
        // already served.
        game.click(game.now() + 100, at::Level);
        game.run();
        levels.push_back(game.board->Level);
        const std::string caption = "Level " + std::to_string(game.board->Level);
        EXPECT_EQ(game.board->lblLevel[0].Caption.get(), caption);
        // The second label is the shadow of the first, so a text left unchanged would show through
        // behind the new one.
        EXPECT_EQ(game.board->lblLevel[1].Caption.get(), caption);
    }
    // The board starts at level 1, so the first click gives 2 and the ninth wraps from 9 back to
    // 1.
    EXPECT_EQ(levels, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 1}));
}

TEST(PanelButtons, PowerUnloadsTheBoardAndClosesTheOutput)
{
    TestGame game;
    game.click(1100, at::Power);
    game.run();
    // Status 0 is a normal end, against 1 when no output could be opened.
    EXPECT_EQ(game.endStatus, 0);
    EXPECT_EQ(game.midi->closes, 1);
    EXPECT_EQ(game.display.hides, 1);
}

TEST(PanelButtons, TheWindowManagersCloseUnloadsLikePower)
{
    TestGame game;
    // The close request comes as an event of its own, with no button pressed, and must still close
    // the output exactly once.
    game.host.at(1100, forms::FormEvent::close());
    game.run();
    EXPECT_EQ(game.endStatus, 0);
    EXPECT_EQ(game.midi->closes, 1);
}

TEST(ContactLink, EveryClickHandsTheMailtoLinkToTheDesktop)
{
    TestGame game;
    game.click(1100, at::Link);
    // The label spans 120 to 240 across and 344 to 360 down, so this point is inside it: the whole
    // rectangle takes the click, not only the letters.
    game.click(1300, {238, 358}); // where no text is drawn
    game.run();
    const std::string link = std::string("mailto:") + MailAddress;
    EXPECT_EQ(game.harness.shell.urls, (std::vector<std::string>{link, link}));
    // Following the link neither ends the program nor sounds a note.
    EXPECT_FALSE(game.endStatus);
    EXPECT_TRUE(game.midi->messages.empty());
}

} // namespace
