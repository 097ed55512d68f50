// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/art/theme.h"
#include "board/modweb.h"
#include "platform/forms/form.h"
#include "platform/shell.h"
#include "tests/support/testgame.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::string nameOf(const forms::Control *c)
{
    if (!c) return "nothing";
    return c->Index < 0 ? c->Name : c->Name + "(" + std::to_string(c->Index) + ")";
}

// The board's own face: the pads and buttons that take presses on it, the captions and the link.
// Every other control holds a picture for them off the board.
const std::set<std::string> onTheBoard = {"imgRed(2)", "imgGreen(2)", "imgBlue(2)", "imgYellow(2)", "imgPower(0)",
    "imgStart(0)", "imgLevel(0)", "Label1", "Label2", "Label4", "Label5", "lblLevel(0)", "lblLevel(1)", "lblEmail"};

// The 369 by 368 board is its face alone: no holder of a picture reaches into it, where it could
// be drawn or take a press.
TEST(Layout, OnlyTheFaceLiesOnTheBoard)
{
    TestGame game;
    const QRect board(0, 0, game.board->ScaleWidth, game.board->ScaleHeight);
    EXPECT_EQ(board.size(), QSize(369, 368));
    std::set<std::string> seen;
    for (const forms::Control *c : game.board->controls()) {
        const std::string name = nameOf(c);
        seen.insert(name);
        EXPECT_EQ(c->rect().intersects(board), onTheBoard.count(name) == 1) << name << " at " << c->Left << ","
                                                                             << c->Top;
    }
    EXPECT_EQ(seen.size(), 28u) << "four pads and three buttons of three controls each, six captions, the link";
}

// Each pad's face covers its colour on the hit map, so the lit picture lights where the press was
// judged; and every press inside the outline reaches a control, so none is lost between them.
TEST(Layout, ThePadsCoverTheirColoursAndTheOutlineHasNoGaps)
{
    TestGame game;
    const frmTavix &b = *game.board;
    const struct {
        const forms::Image &face;
        std::uint32_t colour;
    } pads[] = {{b.imgRed[2], 0x0000FF}, {b.imgGreen[2], 0x00FF00}, {b.imgBlue[2], 0xFF0000}, {b.imgYellow[2], 0x00FFFF}};
    int coloured[4] = {};
    for (int y = 0; y < b.ScaleHeight; ++y) {
        for (int x = 0; x < b.ScaleWidth; ++x) {
            const QPoint p(x, y);
            if (game.display.region.contains(p)) {
                EXPECT_NE(b.controlAt(p), nullptr) << x << "," << y;
            }
            for (std::size_t i = 0; i < 4; ++i) {
                if (b.GetPixel(x, y) != pads[i].colour) continue;
                ++coloured[i];
                EXPECT_TRUE(pads[i].face.rect().contains(p)) << pads[i].face.Name << " misses " << x << "," << y;
            }
        }
    }
    for (int n : coloured) EXPECT_GT(n, 10000) << "each pad's colour fills most of its quarter";
}

// What takes a press where controls overlap: the front one, as the design stacks them.
TEST(Layout, WhereControlsOverlapTheFrontOneTakesThePress)
{
    TestGame game;
    const struct {
        QPoint at;
        const char *control;
    } cases[] = {
        {{92, 92}, "imgRed(2)"},
        {{276, 92}, "imgBlue(2)"},
        {{92, 276}, "imgGreen(2)"},
        {{276, 276}, "imgYellow(2)"},
        {{184, 100}, "imgBlue(2)"}, // the column the red and blue faces share: the one stacked first
        {{208, 164}, "imgPower(0)"},
        {{208, 184}, "imgStart(0)"},
        {{201, 200}, "imgLevel(0)"}, // over its caption's shadow
        {{160, 160}, "Label2"}, // the caption over its shadow and the red pad
        {{190, 170}, "Label4"}, // the shadow where the caption ends, over the blue pad
        {{130, 350}, "lblEmail"}, // the link over the green pad
        {{230, 350}, "lblEmail"}, // and over the yellow one
    };
    for (const auto &c : cases) {
        EXPECT_EQ(nameOf(game.board->controlAt(c.at)), c.control) << c.at.x() << "," << c.at.y();
    }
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
