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

Image::Image(Form &owner, std::string name, int index, int left, int top, const QImage &picture)
    : Control(owner, std::move(name), index)
{
    Left = left;
    Top = top;
    Picture = picture;
}

Image::PictureProperty &Image::PictureProperty::operator=(const QImage &picture)
{
    m_value = picture; // implicitly shared: a copy costs nothing until someone paints into it
    m_image.Width = m_value.width();
    m_image.Height = m_value.height();
    m_image.changed();
    return *this;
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
    m_value = std::move(caption);
    m_label.changed();
    return *this;
}

} // namespace forms
