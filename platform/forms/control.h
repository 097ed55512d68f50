// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/accessible.h"

#include <QImage>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace forms {

class Form;

// Mouse buttons and shift keys as the handlers receive them.
enum MouseButton { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum ShiftMask { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
// With a key: it lies on the numeric keypad.
constexpr int KeypadMask = 8;

// The designed layout's unit: a pixel is 15 twips on either axis.
constexpr int TwipsPerPixelX = 15;
constexpr int TwipsPerPixelY = 15;

// X and Y are the pointer's position relative to the control's top-left corner, in twips.
using MouseHandler = std::function<void(int Index, int Button, int Shift, float X, float Y)>;
using ClickHandler = std::function<void(int Index)>;

// A control drawn in front of the form's back picture. Positions are window pixels.
class Control {
public:
    Control(Form &owner, std::string name, int index);
    virtual ~Control();
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    const std::string Name;
    const int Index; // member index within its control array, or -1
    // Where the layout puts the control; a shown control is not moved.
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    // Showing or hiding the control repaints its place when the window next paints.
    class VisibleProperty {
    public:
        explicit VisibleProperty(Control &control) : m_control(control) { }
        VisibleProperty &operator=(bool visible);
        VisibleProperty &operator=(const VisibleProperty &other) { return *this = bool(other); }
        operator bool() const { return m_value; }

    private:
        Control &m_control;
        bool m_value = true;
    };
    VisibleProperty Visible{*this};
    QImage MouseIcon; // the pointer shown over the control; null for the default arrow
    // Its Click unloads the form, so a whole click on it is served ahead of the queue (Engine).
    bool closesForm = false;

    MouseHandler MouseDown;
    MouseHandler MouseUp;
    ClickHandler Click;

    AccessibleInfo Accessible; // set through Form::describe

    QRect rect() const { return {Left, Top, Width, Height}; }
    virtual std::string accessibleName() const { return Accessible.Name; }
    virtual bool accessibleChecked() const { return false; }

    // Redraws the control on the screen now, before returning.
    void Refresh();

protected:
    void changed(); // the control's look changed: repaint it when the window next paints
    void accessibleChanged(AccessibleChange what);

    Form &m_owner;
};

// An image control: shows its picture at its natural size and is exactly as large as it.
class Image final : public Control {
public:
    Image(Form &owner, std::string name, int index, int left, int top, const QImage &picture);

    // Assigning a picture (or another image's picture) shows a copy of it. Assigning the
    // picture it already shows changes nothing.
    class PictureProperty {
    public:
        explicit PictureProperty(Image &image) : m_image(image) { }
        PictureProperty &operator=(const QImage &picture);
        PictureProperty &operator=(const PictureProperty &other) { return *this = other.m_value; }
        operator const QImage &() const { return m_value; }
        const QImage &get() const { return m_value; }

    private:
        Image &m_image;
        QImage m_value;
    };
    PictureProperty Picture{*this};

    bool accessibleChecked() const override;
};

struct Font {
    std::string Name;
    double Size = 8.25; // points
    bool Bold = false;
    bool Underline = false;
    bool operator==(const Font &) const = default;
};

// A one-line, left-aligned label with a transparent background.
class Label final : public Control {
public:
    Label(Form &owner, std::string name, int index, QRect bounds, Font font, std::optional<std::uint32_t> foreColor);

    class CaptionProperty {
    public:
        explicit CaptionProperty(Label &label) : m_label(label) { }
        CaptionProperty &operator=(std::string caption);
        operator const std::string &() const { return m_value; }
        const std::string &get() const { return m_value; }

    private:
        Label &m_label;
        std::string m_value;
    };
    CaptionProperty Caption{*this};
    // Changed only through restyle(), which repaints the label.
    Font TextFont;
    std::optional<std::uint32_t> ForeColor; // COLORREF; none: the system's button-text colour
    void restyle(Font font, std::optional<std::uint32_t> foreColor);

    std::string accessibleName() const override { return Accessible.Name.empty() ? Caption.get() : Accessible.Name; }
};

// Controls that share one name and one handler per event; the handler is given the member's index.
template<typename T>
class ControlArray {
public:
    T &operator[](int index) { return *m_members.at(static_cast<std::size_t>(index)); }
    const T &operator[](int index) const { return *m_members.at(static_cast<std::size_t>(index)); }
    int count() const { return static_cast<int>(m_members.size()); }

    template<typename... Args>
    T &load(Form &owner, const std::string &name, Args &&...args)
    {
        m_members.push_back(std::make_unique<T>(owner, name, count(), std::forward<Args>(args)...));
        return *m_members.back();
    }

    void onMouseDown(const MouseHandler &h)
    {
        for (auto &m : m_members) m->MouseDown = h;
    }
    void onMouseUp(const MouseHandler &h)
    {
        for (auto &m : m_members) m->MouseUp = h;
    }
    void onClick(const ClickHandler &h)
    {
        for (auto &m : m_members) m->Click = h;
    }

private:
    std::vector<std::unique_ptr<T>> m_members;
};

} // namespace forms
