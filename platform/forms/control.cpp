// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/control.h"

#include "platform/forms/form.h"

namespace forms {

Control::Control(Form &owner, std::string name, int index) : Name(std::move(name)), Index(index), m_owner(owner) { }

Control::~Control() = default;

void Control::Refresh() { m_owner.repaintNow(rect()); }

void Control::changed()
{
    if (Visible) m_owner.invalidate(rect());
}

Control::VisibleProperty &Control::VisibleProperty::operator=(bool visible)
{
    if (visible == m_value) return *this;
    m_value = visible;
    m_control.m_owner.invalidate(m_control.rect()); // shown or uncovered
    return *this;
}

void Control::accessibleChanged(AccessibleChange what)
{
    if (Accessible.Role != AccessibleRole::None) m_owner.accessibleChanged(*this, what);
}

Image::Image(Form &owner, std::string name, int index, int left, int top, const QImage &picture)
    : Control(owner, std::move(name), index)
{
    Left = left;
    Top = top;
    Picture = picture;
}

Image::PictureProperty &Image::PictureProperty::operator=(const QImage &picture)
{
    // The same data (and so the same look) has the same cache key; a copy shares its data
    // until someone paints into it.
    if (picture.cacheKey() == m_value.cacheKey()) return *this;
    const bool wasChecked = m_image.accessibleChecked();
    m_value = picture; // implicitly shared: a copy costs nothing until someone paints into it
    m_image.Width = m_value.width();
    m_image.Height = m_value.height();
    m_image.changed();
    if (m_image.accessibleChecked() != wasChecked) m_image.accessibleChanged(AccessibleChange::State);
    return *this;
}

bool Image::accessibleChecked() const
{
    // A copy of a picture shares its data, and so its cache key, until someone paints into it.
    const Image *holder = Accessible.CheckedWith;
    return holder && !Picture.get().isNull() && Picture.get().cacheKey() == holder->Picture.get().cacheKey();
}

Label::Label(Form &owner, std::string name, int index, QRect bounds, Font font, std::optional<std::uint32_t> foreColor)
    : Control(owner, std::move(name), index), TextFont(std::move(font)), ForeColor(foreColor)
{
    Left = bounds.left();
    Top = bounds.top();
    Width = bounds.width();
    Height = bounds.height();
}

Label::CaptionProperty &Label::CaptionProperty::operator=(std::string caption)
{
    const bool renamed = caption != m_value;
    m_value = std::move(caption);
    m_label.changed();
    if (renamed) m_label.accessibleChanged(AccessibleChange::Name);
    return *this;
}

void Label::restyle(Font font, std::optional<std::uint32_t> foreColor)
{
    if (font == TextFont && foreColor == ForeColor) return;
    TextFont = std::move(font);
    ForeColor = foreColor;
    changed();
}

} // namespace forms
