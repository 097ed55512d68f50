// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// tavix-artgen DIR: draws every picture of the board and writes it as PNG into DIR.

#include "backpicture.h"
#include "boarddrawing.h"
#include "boardicon.h"
#include "jewel.h"
#include "linkcursor.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

// Returns false on a failed save instead of exiting, so the caller can go on with the other
// pictures. A path reaches stdout only once its file is saved; errors go to stderr, which keeps
// stdout a plain list of written files.
bool write(const QDir &dir, const char *name, const QImage &image)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "tavix-artgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavix-artgen DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // The directory is never created here; a missing one ends the run with 2 before anything is
    // drawn.
    if (!dir.exists()) {
        std::fprintf(stderr, "tavix-artgen: no such directory: %s\n", argv[1]);
        return 2;
    }

    using artgen::Pad;
    struct PadName {
        Pad pad;
        const char *lit, *unlit;
    };
    // pictures.cpp loads the pads by these same file names, so a rename has to be made in both
    // places.
    static constexpr PadName Pads[] = {{Pad::Red, "red_lit.png", "red_unlit.png"},
        {Pad::Green, "green_lit.png", "green_unlit.png"}, {Pad::Blue, "blue_lit.png", "blue_unlit.png"},
        {Pad::Yellow, "yellow_lit.png", "yellow_unlit.png"}};
    struct ButtonName {
        QRgb released, pressed;
        const char *releasedName, *pressedName;
    };
    static constexpr ButtonName Buttons[] = {
        {qRgb(128, 0, 0), qRgb(255, 0, 0), "power_released.png", "power_pressed.png"},
        {qRgb(0, 128, 0), qRgb(0, 255, 0), "start_released.png", "start_pressed.png"},
        {qRgb(0, 0, 128), qRgb(0, 0, 255), "level_released.png", "level_pressed.png"}};

    bool ok = write(dir, "back.png", artgen::drawBackPicture());
    // Each board is drawn once and cut into four quarters, which share column and row 184: red
    // covers x 0 to 184, blue 184 to 368.
    const QImage lit = artgen::drawBoard(true);
    const QImage unlit = artgen::drawBoard(false);
    for (const PadName &pad : Pads) {
        // The call stands left of && so that it runs even when ok is already false; with the
        // operands swapped, one failure would skip every later picture.
        ok = write(dir, pad.lit, artgen::padPicture(lit, pad.pad)) && ok;
        ok = write(dir, pad.unlit, artgen::padPicture(unlit, pad.pad)) && ok;
    }
    for (const ButtonName &button : Buttons) {
        ok = write(dir, button.releasedName, artgen::drawJewel(button.released)) && ok;
        ok = write(dir, button.pressedName, artgen::drawJewel(button.pressed)) && ok;
    }
    // Only 16 selects the small layout in the icon and cursor code; any other size gets the
    // proportions meant for 32.
    ok = write(dir, "icon16.png", artgen::drawBoardIcon(16)) && ok;
    ok = write(dir, "icon32.png", artgen::drawBoardIcon(32)) && ok;
    ok = write(dir, "cursor32.png", artgen::drawLinkCursor(32)) && ok;
    ok = write(dir, "cursor16.png", artgen::drawLinkCursor(16)) && ok;
    return ok ? 0 : 1;
}
