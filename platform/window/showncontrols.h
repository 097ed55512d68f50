// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

namespace forms {
class Control;
class Form;
} // namespace forms

namespace window {

// What the window last showed of each control, to tell which pixels a control's change really
// alters. A lit pad differs from the unlit one only in its face: the chrome at its corner, where
// the captions lie, stays as it is, so neither it nor the captions over it need painting again.
class ShownControls {
public:
    // The part of the window that `area` invalidated for a change of the control(s) exactly as
    // large as `area`, at `ratio` device pixels to the logical pixel; what they show now is
    // remembered as shown. Where no such control changed what it shows (the back picture, the
    // outline, a control seen here for the first time), the whole area.
    QRegion changed(const forms::Form &form, const QRect &area, qreal ratio);
    // The window shows every control of `form` as it is now (it has just painted all of it).
    void remember(const forms::Form &form);

private:
    struct Shown {
        bool visible = false;
        QRect rect;
        QImage picture; // an image's (shares the control's data)
        std::string caption; // a label's
        std::optional<std::uint32_t> foreColor;
    };
    static Shown shownOf(const forms::Control &control);
    // The logical pixels in which `from` and `to`, pictures of one size, look different when
    // painted at `ratio`; kept, since a pad only ever swaps two pictures.
    const QRegion &difference(const QImage &from, const QImage &to, qreal ratio);

    std::unordered_map<const forms::Control *, Shown> m_shown;
    std::map<std::tuple<qint64, qint64, qreal>, QRegion> m_differences;
};

// The logical pixels in which two pictures of one logical size differ as painted at `ratio`
// (from their sharper sets where those exist).
QRegion pictureDifference(const QImage &from, const QImage &to, qreal ratio);

} // namespace window
