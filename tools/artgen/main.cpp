// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// tavix-artgen DIR: draws every picture of the board and writes it as PNG into DIR.

#include "backpicture.h"
#include "boarddrawing.h"
#include "boardicon.h"
#include "flatboard.h"
#include "flatparts.h"
#include "jewel.h"
#include "linkcursor.h"
#include "miniature.h"
#include "vectoricon.h"

#include <QDir>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <cstdio>

namespace {

// Writes the whole picture set in one run: the classic theme directly in the given directory, each
// flat theme in a subfolder, then the icons. The drawing functions only return images or bytes;
// main chooses names, colours and scales, and the write helpers put the results on disk. Each
// helper prints the path to stdout on success or an error to stderr and returns false, and main
// gathers these results in one flag. A failed write therefore doesn't stop the run but shows in
// the exit code, while a folder that can't be made ends it at once.
bool write(const QDir &dir, const char *name, const QImage &image)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!image.save(path, "PNG", 0)) { // 0: the strongest compression
        std::fprintf(stderr, "tavix-artgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// For output that is already encoded. QSaveFile writes to a temporary file and replaces the target
// only in commit(), so after a failed open or a short write the || chain never reaches commit()
// and an existing file keeps its old contents.
bool writeFile(const QDir &dir, const char *name, const QByteArray &bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "tavix-artgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// A set drawn at scale 2 or 3 is named as Qt names such pictures: "name@2x.png".
bool write(const QDir &dir, const char *name, int scale, const QImage &image)
{
    QString file = QString::fromLatin1(name);
    if (scale != 1) file.insert(file.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(scale));
    return write(dir, qPrintable(file), image);
}

} // namespace

int main(int argc, char **argv)
{
    // Exit code 2 means a bad call, with nothing written yet; 1 means that a folder or file
    // failed.
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavix-artgen DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists()) {
        std::fprintf(stderr, "tavix-artgen: no such directory: %s\n", argv[1]);
        return 2;
    }

    using artgen::Pad;
    struct PadName {
        Pad pad;
        const char *lit, *unlit;
    };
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

    // Written once, without a scale, and only here: the theme folders get no back picture.
    bool ok = write(dir, "back.png", artgen::drawBackPicture());
    // Each scale gives 16 files: eight pads, six buttons and two cursors. Both boards are drawn
    // once per scale and the four pads cut from them.
    for (const int scale : {1, 2, 3}) {
        const QImage lit = artgen::drawBoard(true, scale);
        const QImage unlit = artgen::drawBoard(false, scale);
        for (const PadName &pad : Pads) {
            // The write stands before `&& ok` on purpose: with the operands swapped, the first
            // failure would short-circuit every later write.
            ok = write(dir, pad.lit, scale, artgen::padPicture(lit, pad.pad, scale)) && ok;
            ok = write(dir, pad.unlit, scale, artgen::padPicture(unlit, pad.pad, scale)) && ok;
        }
        for (const ButtonName &button : Buttons) {
            ok = write(dir, button.releasedName, scale, artgen::drawJewel(button.released, scale)) && ok;
            ok = write(dir, button.pressedName, scale, artgen::drawJewel(button.pressed, scale)) && ok;
        }
        ok = write(dir, "cursor32.png", scale, artgen::drawLinkCursor(32, scale)) && ok;
        ok = write(dir, "cursor16.png", scale, artgen::drawLinkCursor(16, scale)) && ok;
    }
    // The other themes, a folder each: the same pictures under the same names.
    struct ThemeFolder {
        artgen::Look look;
        const char *folder;
        ButtonName buttons[3];
    };
    static constexpr ThemeFolder Themes[] = {
        {artgen::Look::Modern, "modern",
            {{qRgb(150, 46, 52), qRgb(255, 98, 98), "power_released.png", "power_pressed.png"},
                {qRgb(38, 122, 72), qRgb(86, 222, 124), "start_released.png", "start_pressed.png"},
                {qRgb(44, 82, 162), qRgb(104, 164, 255), "level_released.png", "level_pressed.png"}}},
        {artgen::Look::HighContrast, "high-contrast",
            {{qRgb(110, 0, 0), qRgb(255, 60, 60), "power_released.png", "power_pressed.png"},
                {qRgb(0, 100, 0), qRgb(60, 255, 60), "start_released.png", "start_pressed.png"},
                {qRgb(0, 0, 140), qRgb(100, 160, 255), "level_released.png", "level_pressed.png"}}},
    };
    for (const ThemeFolder &theme : Themes) {
        // A fresh copy for each theme, since cd() changes the object; otherwise the second folder
        // would land inside the first.
        QDir folder(dir);
        // mkpath() also succeeds when the folder exists, so the tool can be run again over its own
        // output.
        if (!folder.mkpath(QLatin1String(theme.folder)) || !folder.cd(QLatin1String(theme.folder))) {
            std::fprintf(
                stderr, "tavix-artgen: cannot make %s\n", qPrintable(dir.filePath(QLatin1String(theme.folder))));
            return 1;
        }
        for (const int scale : {1, 2, 3}) {
            const QImage lit = artgen::drawFlatBoard(theme.look, true, scale);
            const QImage unlit = artgen::drawFlatBoard(theme.look, false, scale);
            for (const PadName &pad : Pads) {
                ok = write(folder, pad.lit, scale, artgen::padPicture(lit, pad.pad, scale)) && ok;
                ok = write(folder, pad.unlit, scale, artgen::padPicture(unlit, pad.pad, scale)) && ok;
            }
            for (const ButtonName &button : theme.buttons) {
                ok = write(folder, button.releasedName, scale,
                         artgen::drawFlatJewel(theme.look, button.released, scale)) &&
                    ok;
                ok = write(
                         folder, button.pressedName, scale, artgen::drawFlatJewel(theme.look, button.pressed, scale)) &&
                    ok;
            }
            for (const int size : {32, 16}) {
                // Recolouring matches exact colours, which works at every scale because the cursor
                // is drawn without smoothing.
                const QImage cursor = artgen::recolouredCursor(theme.look, artgen::drawLinkCursor(size, scale));
                ok = write(folder, size == 32 ? "cursor32.png" : "cursor16.png", scale, cursor) && ok;
            }
        }
    }

    // The desktop's icons; the window uses the sizes 16 and 32 too.
    QDir icons(dir);
    if (!icons.mkpath(QStringLiteral("icons")) || !icons.cd(QStringLiteral("icons"))) {
        std::fprintf(stderr, "tavix-artgen: cannot make %s\n", qPrintable(dir.filePath(QStringLiteral("icons"))));
        return 1;
    }
    for (const int size : {16, 22, 24, 32})
        ok = write(icons, qPrintable(QStringLiteral("%1.png").arg(size)), artgen::drawBoardIcon(size)) && ok;
    // From 48 up, the icon is the full board drawn at scale 3 and averaged down. The size is
    // already in the name, as in "48.png", so the overload without a scale is used.
    for (const int size : {48, 64, 128, 256, 512})
        ok = write(icons, qPrintable(QStringLiteral("%1.png").arg(size)), artgen::drawBoardMiniature(size)) && ok;
    ok = writeFile(icons, "scalable.svg", artgen::vectorIconSvg()) && ok;
    return ok ? 0 : 1;
}
