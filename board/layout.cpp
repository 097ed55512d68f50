// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board as designed: its properties and its 28 controls, placed and stacked.
#include "board/art/pictures.h"
#include "board/art/theme.h"
#include "board/frmtavix.h"
#include "board/modweb.h"

namespace {

using art::Button;
using art::Pad;

// The captions' and the link's type: family and size are the theme's, the styles the design's.
forms::Font captionFont(const art::Theme &theme)
{
    // The two flags are bold and underlined: captions are bold, the link is underlined.
    return {std::string(theme.captionFont), theme.captionSize, true, false};
}
forms::Font linkFont(const art::Theme &theme) { return {std::string(theme.linkFont), theme.linkSize, false, true}; }

// The order of the load calls fixes the indices: 0 lit, 1 unlit, 2 the pad on the board.
// keyTarget, describeControls and applyTheme all count on them.
void loadPad(forms::Form &board, forms::ControlArray<forms::Image> &pad, const char *name, Pad colour, QPoint litAt,
    QPoint unlitAt, QPoint boardAt, const art::Theme &theme)
{
    pad.load(board, name, litAt.x(), litAt.y(), art::padPicture(colour, true, theme));
    pad.load(board, name, unlitAt.x(), unlitAt.y(), art::padPicture(colour, false, theme));
    pad.load(board, name, boardAt.x(), boardAt.y(), QImage());
    // The pad takes over the holder's picture instead of asking for a new one, because applyTheme
    // tells lit from unlit by comparing picture pointers, not pixels.
    pad[2].Picture = pad[1].Picture; // the pad starts unlit
    pad[0].Visible = false;
    pad[1].Visible = false;
}

// Unlike a pad, a button has its board control at index 0, then pressed at 1 and released at 2.
// The holders stand side by side at x 0 and 16, below the board's 368 pixels.
void loadButton(forms::Form &board, forms::ControlArray<forms::Image> &button, const char *name, Button which,
    int boardTop, int holdersTop, const art::Theme &theme)
{
    button.load(board, name, 200, boardTop, QImage());
    button.load(board, name, 0, holdersTop, art::buttonPicture(which, true, theme));
    button.load(board, name, 16, holdersTop, art::buttonPicture(which, false, theme));
    button[0].Picture = button[2].Picture; // the button starts released
}

} // namespace

frmTavix::frmTavix() : frmTavix(art::classicTheme()) { }

// Each shadow lies 2 pixels right of and below its caption, and the numbers do not run in pairs:
// Label5 is the shadow of Label1 (Start), Label4 that of Label2 (Power).
frmTavix::frmTavix(const art::Theme &theme)
    : Form(369, 368), Label1(*this, "Label1", -1, {152, 172, 37, 17}, captionFont(theme), theme.captionColour),
      Label2(*this, "Label2", -1, {152, 152, 37, 17}, captionFont(theme), theme.captionColour),
      Label4(*this, "Label4", -1, {154, 154, 37, 17}, captionFont(theme), theme.shadowColour),
      Label5(*this, "Label5", -1, {154, 174, 37, 17}, captionFont(theme), theme.shadowColour),
      lblEmail(*this, "lblEmail", -1, {120, 344, 121, 17}, linkFont(theme), theme.linkColour)
{
    Caption = "Tavix";
    Icon = {art::boardIcon(16), art::boardIcon(32)};
    // The background and the icons take no theme, so applyTheme has no need to set them again.
    Picture = art::backPicture();

    // The holders repeat the board's two by two arrangement outside its 369 pixels of width: lit
    // pictures start at x 372, and the unlit ones stand 368 lower.
    loadPad(*this, imgRed, "imgRed", Pad::Red, {372, 0}, {372, 368}, {0, 0}, theme);
    loadPad(*this, imgGreen, "imgGreen", Pad::Green, {372, 184}, {372, 552}, {0, 184}, theme);
    loadPad(*this, imgBlue, "imgBlue", Pad::Blue, {556, 0}, {556, 368}, {184, 0}, theme);
    loadPad(*this, imgYellow, "imgYellow", Pad::Yellow, {556, 184}, {556, 552}, {184, 184}, theme);
    // The tops 156, 176 and 196 are also written out in describeControls for the focus rings; a
    // button that moves needs its ring moved too.
    loadButton(*this, imgPower, "imgPower", Button::Power, 156, 376, theme);
    loadButton(*this, imgStart, "imgStart", Button::Start, 176, 396, theme);
    loadButton(*this, imgLevel, "imgLevel", Button::Level, 196, 416, theme);
    imgPower[0].closesForm = true; // its click unloads the board

    // The white caption must be loaded first: describeControls and applyTheme take index 0 as the
    // caption and 1 as its shadow.
    lblLevel.load(*this, "lblLevel", QRect(152, 192, 45, 17), captionFont(theme), theme.captionColour);
    lblLevel.load(*this, "lblLevel", QRect(154, 194, 49, 17), captionFont(theme), theme.shadowColour);
    // Caption and shadow carry the same text, and it agrees with the level that Form_Load sets;
    // until then the record's Level is 0.
    lblLevel[0].Caption = "Level 1";
    lblLevel[1].Caption = "Level 1";
    Label1.Caption = "Start";
    Label2.Caption = "Power";
    Label4.Caption = "Power";
    Label5.Caption = "Start";
    lblEmail.Caption = MailAddress;
    lblEmail.MouseIcon = art::linkCursor(32, theme);

    // Front to back: a control earlier in this list is drawn over, and takes the presses of,
    // any later one it overlaps.
    for (forms::Control *c :
        std::initializer_list<forms::Control *>{&lblEmail, &imgLevel[2], &imgLevel[1], &imgStart[2], &imgStart[1],
            &imgPower[2], &imgPower[1], &imgBlue[1], &imgYellow[1], &imgRed[1], &imgGreen[1], &imgYellow[0],
            &imgGreen[0], &imgBlue[0], &imgRed[0], &imgLevel[0], &imgPower[0], &imgStart[0], &lblLevel[0], &Label2,
            &Label1, &Label4, &Label5, &lblLevel[1], &imgYellow[2], &imgBlue[2], &imgRed[2], &imgGreen[2]}) {
        // The list takes array elements by index, so the loads above must come first. All 28
        // controls are named in it, picture holders included.
        addControl(*c);
    }

    // Both calls need the finished arrays: describeControls hands out the addresses of elements
    // such as imgRed[0] and lblLevel[0].
    connectHandlers();
    describeControls();
}

// The pads answer to the press alone, while panel buttons have press, release and click. The
// handlers capture this, so they are good only while this board exists at its address.
void frmTavix::connectHandlers()
{
    imgRed.onMouseDown([this](auto... args) { imgRed_MouseDown(args...); });
    imgGreen.onMouseDown([this](auto... args) { imgGreen_MouseDown(args...); });
    imgBlue.onMouseDown([this](auto... args) { imgBlue_MouseDown(args...); });
    imgYellow.onMouseDown([this](auto... args) { imgYellow_MouseDown(args...); });

    imgPower.onMouseDown([this](auto... args) { imgPower_MouseDown(args...); });
    imgPower.onMouseUp([this](auto... args) { imgPower_MouseUp(args...); });
    imgPower.onClick([this](int Index) { imgPower_Click(Index); });
    imgStart.onMouseDown([this](auto... args) { imgStart_MouseDown(args...); });
    imgStart.onMouseUp([this](auto... args) { imgStart_MouseUp(args...); });
    imgStart.onClick([this](int Index) { imgStart_Click(Index); });
    imgLevel.onMouseDown([this](auto... args) { imgLevel_MouseDown(args...); });
    imgLevel.onMouseUp([this](auto... args) { imgLevel_MouseUp(args...); });
    imgLevel.onClick([this](int Index) { imgLevel_Click(Index); });

    lblEmail.Click = [this](int Index) { lblEmail_Click(Index); };
}

// Changes pictures, type and colours on the existing controls; positions, captions and handlers
// stay, so it can run in the middle of a game.
void frmTavix::applyTheme(const art::Theme &theme)
{
    const auto pad = [&theme](forms::ControlArray<forms::Image> &p, Pad colour) {
        // Must be read before the holders change: afterwards p[2] still has the old picture, would
        // match neither holder, and a lit pad would go dark.
        const bool lit = p[2].Picture.get() == p[0].Picture.get();
        p[0].Picture = art::padPicture(colour, true, theme);
        p[1].Picture = art::padPicture(colour, false, theme);
        p[2].Picture = p[lit ? 0 : 1].Picture;
    };
    pad(imgRed, Pad::Red);
    pad(imgGreen, Pad::Green);
    pad(imgBlue, Pad::Blue);
    pad(imgYellow, Pad::Yellow);
    const auto button = [&theme](forms::ControlArray<forms::Image> &b, Button which) {
        // The same test with the button's indices: 0 shows what 1 holds while it is pressed.
        const bool pressed = b[0].Picture.get() == b[1].Picture.get();
        b[1].Picture = art::buttonPicture(which, true, theme);
        b[2].Picture = art::buttonPicture(which, false, theme);
        b[0].Picture = b[pressed ? 1 : 2].Picture;
    };
    button(imgPower, Button::Power);
    button(imgStart, Button::Start);
    button(imgLevel, Button::Level);
    for (forms::Label *white : {&Label1, &Label2, &lblLevel[0]})
        white->restyle(captionFont(theme), theme.captionColour);
    // A theme without a shadow colour, such as classic, passes an empty optional on, which stands
    // for the desktop's label text colour.
    for (forms::Label *shadow : {&Label4, &Label5, &lblLevel[1]})
        shadow->restyle(captionFont(theme), theme.shadowColour);
    lblEmail.restyle(linkFont(theme), theme.linkColour);
    lblEmail.MouseIcon = art::linkCursor(32, theme);
    // One repaint of the whole board after everything has changed, so no mixture of two themes is
    // painted by this call.
    repaintNow(QRect(0, 0, ScaleWidth, ScaleHeight));
}
