// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = true;
    QImage MouseIcon; // the pointer shown over the control; null for the default arrow

    MouseHandler MouseDown;
    MouseHandler MouseUp;
    ClickHandler Click;

    QRect rect() const { return {Left, Top, Width, Height}; }

    // Redraws the control on the screen now, before returning.
    void Refresh();

protected:
    void changed(); // the control's look changed: repaint it when the window next paints

    Form &owner;
};

// An image control: shows its picture at its natural size and is exactly as large as it.
class Image final : public Control {
public:
    Image(Form &owner, std::string name, int index, int left, int top, const QImage &picture);

    // Assigning a picture (or another image's picture) shows a copy of it.
    class PictureProperty {
    public:
        explicit PictureProperty(Image &image) : image(image) { }
        PictureProperty &operator=(const QImage &picture);
        PictureProperty &operator=(const PictureProperty &other) { return *this = other.value; }
        operator const QImage &() const { return value; }
        const QImage &get() const { return value; }

    private:
        Image &image;
        QImage value;
    };
    PictureProperty Picture{*this};
};

struct Font {
    std::string Name;
    double Size = 8.25; // points
    bool Bold = false;
    bool Underline = false;
};

// A one-line, left-aligned label with a transparent background.
class Label final : public Control {
public:
    Label(Form &owner, std::string name, int index, QRect bounds, Font font, std::optional<std::uint32_t> foreColor);

    class CaptionProperty {
    public:
        explicit CaptionProperty(Label &label) : label(label) { }
        CaptionProperty &operator=(std::string caption);
        operator const std::string &() const { return value; }
        const std::string &get() const { return value; }

    private:
        Label &label;
        std::string value;
    };
    CaptionProperty Caption{*this};
    const Font TextFont;
    const std::optional<std::uint32_t> ForeColor; // COLORREF; none: the system's button-text colour
};

// Controls that share one name and one handler per event; the handler is given the member's index.
template<typename T>
class ControlArray {
public:
    T &operator[](int index) { return *members.at(static_cast<std::size_t>(index)); }
    const T &operator[](int index) const { return *members.at(static_cast<std::size_t>(index)); }
    int count() const { return static_cast<int>(members.size()); }

    template<typename... Args>
    T &load(Form &owner, const std::string &name, Args &&...args)
    {
        members.push_back(std::make_unique<T>(owner, name, count(), std::forward<Args>(args)...));
        return *members.back();
    }

    void onMouseDown(const MouseHandler &h)
    {
        for (auto &m : members) m->MouseDown = h;
    }
    void onMouseUp(const MouseHandler &h)
    {
        for (auto &m : members) m->MouseUp = h;
    }
    void onClick(const ClickHandler &h)
    {
        for (auto &m : members) m->Click = h;
    }

private:
    std::vector<std::unique_ptr<T>> members;
};

} // namespace forms
