// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/art/pictures.h"

#include <QImageReader>
#include <QString>
#include <QtGlobal>

#include <map>
#include <string>
#include <string_view>

namespace art {
namespace {

QImage load(std::string_view folder, const char *name, QImage::Format format)
{
    // Decoded once: every board made later (the tests make thousands) shares the pixels, which
    // are copied only if one of them is ever changed.
    static std::map<std::string, QImage> decoded;
    const std::string file = std::string(folder) + name;
    auto it = decoded.find(file);
    if (it == decoded.end()) {
        const QString path = QStringLiteral(":/tavix/art/") + QString::fromStdString(file);
        // Named as PNG with no guessing: a reader left to guess asks every image plugin first,
        // loading all of them (SVG, GIF, ICO, JPEG and their libraries) at start-up.
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        // The pictures are part of the program; without them it was built wrong.
        if (image.isNull()) qFatal("Tavix: picture %s is missing from the program", file.c_str());
        image = image.convertToFormat(format);
        image.setText(QStringLiteral("resource"), path); // where the window finds its sharper sets
        it = decoded.emplace(file, image).first;
    }
    return it->second;
}

} // namespace

QImage backPicture() { return load("", "back.png", QImage::Format_RGB32); }

QImage padPicture(Pad pad, bool lit, const Theme &theme)
{
    static constexpr const char *Names[4][2] = {{"red_unlit.png", "red_lit.png"}, {"green_unlit.png", "green_lit.png"},
        {"blue_unlit.png", "blue_lit.png"}, {"yellow_unlit.png", "yellow_lit.png"}};
    return load(theme.folder, Names[static_cast<int>(pad)][lit ? 1 : 0], QImage::Format_RGB32);
}

QImage buttonPicture(Button button, bool pressed, const Theme &theme)
{
    static constexpr const char *Names[3][2] = {{"power_released.png", "power_pressed.png"},
        {"start_released.png", "start_pressed.png"}, {"level_released.png", "level_pressed.png"}};
    return load(theme.folder, Names[static_cast<int>(button)][pressed ? 1 : 0], QImage::Format_ARGB32);
}

QImage boardIcon(int size)
{
    if (size != 16 && size != 32) return {};
    return load("", size == 16 ? "icons/16.png" : "icons/32.png", QImage::Format_ARGB32);
}

QImage linkCursor(int size, const Theme &theme)
{
    if (size != 16 && size != 32) return {};
    return load(theme.folder, size == 16 ? "cursor16.png" : "cursor32.png", QImage::Format_ARGB32);
}

} // namespace art
