// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/control.h"

#include <QFont>
#include <QRegion>
#include <QTextLayout>

#include <memory>
#include <string>
#include <thread>
#include <unordered_map>

class QPainter;

namespace forms {
class Form;
class Label;
} // namespace forms

namespace window {

// Draws a form as it looks: its back picture, then its shown controls from back to front,
// images at their pictures' natural size and labels on a transparent background. On a dense
// screen the pictures come from their sharper sets (picturesets.h), at the same logical size.
// A label's text is laid out once per caption and kept, since a caption is mostly drawn again
// unchanged (over a pad that lit up beneath it, or as a window system asks for it again).
class FormPainter {
public:
    // Paints the controls that meet `region` (the painter clips to it).
    void paint(QPainter &painter, const forms::Form &form, const QRegion &region);
    // How many times paint() has drawn the label's caption.
    long timesDrawn(const forms::Label &label) const;

private:
    struct LaidOut {
        std::string caption;
        forms::Font type; // what `font` was made from
        QFont font;
        std::unique_ptr<QTextLayout> text; // one line, at the label's top left
        long drawn = 0;
    };
    const LaidOut &laidOut(const forms::Label &label);
    void paintLabel(QPainter &painter, const forms::Label &label);

    std::unordered_map<const forms::Label *, LaidOut> m_labels;
};

// Makes "Comic Sans MS" resolve to its free twin, Comic Neue.
void installFontSubstitutes();

// Reads the system's fonts (fontconfig's configuration and caches) on a thread of its own from
// its construction: tens of milliseconds that the first paint would otherwise wait for, while
// the start-up decodes the pictures and loads the soundfont. Made while the application runs;
// its end waits for the reading.
class SystemFonts {
public:
    SystemFonts();
    ~SystemFonts();
    SystemFonts(const SystemFonts &) = delete;
    SystemFonts &operator=(const SystemFonts &) = delete;

private:
    std::thread m_reading;
};

} // namespace window
