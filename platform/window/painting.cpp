// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/painting.h"

#include "platform/forms/colorref.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/window/picturesets.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace window {
namespace {

// Points at the layout's 96 pixels per inch (15 twips per pixel).
int pixelSize(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

} // namespace

// Entries are keyed by the label's address. A changed font type rebuilds the font and, through
// `fresh`, the text too, since a QTextLayout keeps the font it was constructed with. A changed
// caption alone rebuilds only the text.
const FormPainter::LaidOut &FormPainter::laidOut(const forms::Label &label)
{
    auto [it, fresh] = m_labels.try_emplace(&label);
    LaidOut &kept = it->second;
    if (!fresh && kept.type != label.TextFont) fresh = true; // a new theme
    if (fresh) {
        kept.type = label.TextFont;
        kept.font = QFont(QString::fromStdString(label.TextFont.Name));
        // Set in pixels so that the screen's own dots per inch play no part: 12 points give 12 *
        // 96 / 72 = 16 pixels.
        kept.font.setPixelSize(pixelSize(label.TextFont.Size));
        kept.font.setBold(label.TextFont.Bold);
        kept.font.setUnderline(label.TextFont.Underline);
    }
    if (fresh || kept.caption != label.Caption.get()) {
        kept.caption = label.Caption.get();
        kept.text = std::make_unique<QTextLayout>(QString::fromStdString(kept.caption), kept.font);
        QTextOption option(Qt::AlignLeft | Qt::AlignTop);
        // Only one line is created below, so wrapped text would lose its remainder; unwrapped, a
        // long caption runs on and paintLabel() cuts it at the label's edge.
        option.setWrapMode(QTextOption::NoWrap);
        kept.text->setTextOption(option);
        kept.text->setCacheEnabled(true);
        kept.text->beginLayout();
        QTextLine line = kept.text->createLine();
        line.setLineWidth(label.Width);
        line.setPosition(QPointF(0, 0));
        kept.text->endLayout();
    }
    return kept;
}

void FormPainter::paintLabel(QPainter &painter, const forms::Label &label)
{
    const LaidOut &text = laidOut(label);
    painter.setFont(text.font);
    // The colour is read at each paint and is no part of the kept layout, so a new colour needs no
    // new layout.
    painter.setPen(label.ForeColor ? QColor(forms::rgbOf(*label.ForeColor))
                                   : QGuiApplication::palette().color(QPalette::ButtonText));
    painter.save();
    // Intersecting keeps the clip already set on the painter; restore() then lifts the label's own
    // clip before the next control is drawn.
    painter.setClipRect(label.rect(), Qt::IntersectClip);
    text.text->draw(&painter, label.rect().topLeft());
    painter.restore();
    // laidOut() has already made this entry, so the lookup adds nothing.
    ++m_labels[&label].drawn;
}

long FormPainter::timesDrawn(const forms::Label &label) const
{
    const auto it = m_labels.find(&label);
    return it == m_labels.end() ? 0 : it->second.drawn;
}

void FormPainter::paint(QPainter &painter, const forms::Form &form, const QRegion &region)
{
    drawPicture(painter, QPoint(0, 0), form.Picture);
    // A repaint is mostly the face of one pad: a control outside it is not drawn at all.
    const auto &controls = form.controls();
    // The list runs from front to back, so it is walked in reverse and a control nearer the front
    // covers those behind it.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        const forms::Control *c = *it;
        if (!c->Visible) continue;
        if (!region.intersects(c->rect())) continue;
        if (const auto *image = dynamic_cast<const forms::Image *>(c)) {
            drawPicture(painter, QPoint(image->Left, image->Top), image->Picture.get());
        } else if (const auto *label = dynamic_cast<const forms::Label *>(c)) {
            paintLabel(painter, *label);
        }
    }
}

void installFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
}

// The font database is shared by all threads and guarded by Qt.
SystemFonts::SystemFonts() : m_reading([] { QFontDatabase::families(); }) { }

// Destroying a std::thread that is still joinable ends the program.
SystemFonts::~SystemFonts() { m_reading.join(); }

} // namespace window
