// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "boarddrawing.h"

#include "boardshape.h"
#include "noise.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {
namespace {

constexpr int Size = 2 * Axis + 1;
constexpr QRgb Magenta = qRgb(255, 0, 255);

struct Vec3 {
    double x, y, z;
};

Vec3 normalized(Vec3 v)
{
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / length, v.y / length, v.z / length};
}

double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

int channel(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); }

Pad padOf(double x, double y)
{
    if (x <= Axis) return y <= Axis ? Pad::Red : Pad::Green;
    return y <= Axis ? Pad::Blue : Pad::Yellow;
}

QRgb mix(QRgb a, QRgb b, double t)
{
    return qRgb(channel(qRed(a) + (qRed(b) - qRed(a)) * t), channel(qGreen(a) + (qGreen(b) - qGreen(a)) * t),
        channel(qBlue(a) + (qBlue(b) - qBlue(a)) * t));
}

// The drawing's grid at one scale. Shapes are given in logical pixels: (x, y) is the centre of
// pixel (x, y) at scale 1; at scale s device pixel (i, j) is centred on ((i + 0.5) / s - 0.5, ...).
struct Grid {
    int scale;
    int size() const { return Size * scale; }
    double logical(int i) const { return (i + 0.5) / scale - 0.5; }
};

// How far towards the light (up and to the left) a face or plate pixel lies from the edge of
// its recess, in logical pixels up to `limit`: the raised rim shades the recess near that edge.
double stepsFromLitEdge(const Grid &grid, double x, double y, bool (*inside)(double, double), int limit)
{
    for (int step = 1; step <= limit * grid.scale; ++step) {
        const double back = static_cast<double>(step) / grid.scale;
        if (!inside(x - back, y - back)) return back;
    }
    return limit;
}

bool faceAt(double x, double y) { return x >= -0.5 && y >= -0.5 && isFace(fold(x), fold(y)); }

bool plateAt(double x, double y) { return x >= -0.5 && y >= -0.5 && plateDistance(fold(x), fold(y)) < 0.0; }

// The face's tones, (strong, weak) channel values as `tone` takes them. Lit, the face is at
// least 30 units of CIE lightness (L*) above its dark look, so a lit pad stands out for every
// colour: blue, the darkest, and red take paler tints.
struct FaceTones {
    int darkStrong, darkWeak; // lit, the darker squares
    int brightStrong, brightWeak; // lit, the brighter squares
    int meshStrong, meshWeak; // dark, the squares that are not black, before the rim's shade
};

constexpr FaceTones Tones[4] = {
    {215, 30, 255, 95, 165, 14}, // red
    {179, 0, 235, 20, 187, 22}, // green
    {215, 60, 255, 135, 165, 14}, // blue
    {179, 0, 235, 20, 187, 22}, // yellow
};

// The face is a chequer of 2 x 2 squares aligned to its outer edges. Lit: a dark and a bright
// tone of the pad's colour. Dark: black and a mid tone, which the rim shades near its top and
// left edges.
QRgb faceColour(const Grid &grid, double x, double y, bool lit)
{
    const Pad pad = padOf(x, y);
    const FaceTones &tones = Tones[static_cast<int>(pad)];
    const auto square = [](double v) { return static_cast<int>(std::floor((fold(v) - 24.5) / 2.0)); };
    const bool firstSet = ((square(x) + square(y)) & 1) == 0;
    if (lit) {
        return firstSet ? tone(pad, tones.darkStrong, tones.darkWeak) : tone(pad, tones.brightStrong, tones.brightWeak);
    }
    if (firstSet) return qRgb(0, 0, 0);
    const double shade = 0.42 + 0.58 * std::pow(stepsFromLitEdge(grid, x, y, faceAt, 12) / 12.0, 0.8);
    return tone(pad, channel(tones.meshStrong * shade), channel(tones.meshWeak * shade));
}

class Shader {
public:
    Shader(const Grid &grid, const std::vector<double> &height) : m_grid(grid), m_height(height) { }

    QRgb chrome(int i, int j) const;
    QRgb plate(int i, int j) const;
    QRgb linkPlate(int i, int j) const;

private:
    double heightAt(int i, int j) const
    {
        const int last = m_grid.size() - 1;
        return m_height[static_cast<std::size_t>(std::clamp(j, 0, last) * m_grid.size() + std::clamp(i, 0, last))];
    }
    Vec3 normalAt(int i, int j) const
    {
        // Heights are in logical pixels, the neighbours 1 / scale of one apart.
        const double dx = (heightAt(i + 1, j) - heightAt(i - 1, j)) / 2.0 * m_grid.scale;
        const double dy = (heightAt(i, j + 1) - heightAt(i, j - 1)) / 2.0 * m_grid.scale;
        return normalized({-dx, -dy, 1.0});
    }
    // The grain of the picture at scale 1, one value to each logical pixel; at higher scales
    // blended between the neighbouring logical pixels, so it keeps its look at every scale.
    double grainAt(int i, int j, std::uint32_t seed) const
    {
        if (m_grid.scale == 1) return grain(i, j, seed);
        const double x = m_grid.logical(i), y = m_grid.logical(j);
        const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        const double tx = x - x0, ty = y - y0;
        const double top = grain(x0, y0, seed) + (grain(x0 + 1, y0, seed) - grain(x0, y0, seed)) * tx;
        const double bottom = grain(x0, y0 + 1, seed) + (grain(x0 + 1, y0 + 1, seed) - grain(x0, y0 + 1, seed)) * tx;
        return top + (bottom - top) * ty;
    }

    const Grid &m_grid;
    const std::vector<double> &m_height;
};

const Vec3 Light = normalized({-1.0, -1.0, 1.3});

QRgb Shader::chrome(int i, int j) const
{
    // Polished metal: a little diffuse light, mostly the reflection of a broad light at the upper
    // left seen from a viewer above the centre, so even flat chrome brightens towards that light.
    const double x = m_grid.logical(i), y = m_grid.logical(j);
    const Vec3 n = normalAt(i, j);
    const Vec3 eye = normalized({Axis - x, Axis - y, 900.0});
    const double facing = dot(n, eye);
    const Vec3 reflected{2 * facing * n.x - eye.x, 2 * facing * n.y - eye.y, 2 * facing * n.z - eye.z};
    const double toLight = std::max(0.0, dot(reflected, Light));
    const double diffuse = std::max(0.0, dot(n, Light));
    const double albedo = 1.0 + 0.16 * mottle(x, y, 1907, 26.0, 5) + 0.03 * grainAt(i, j, 77);
    const double value =
        255.0 * (albedo * (0.22 + 0.30 * diffuse + 0.55 * std::pow(toLight, 3.0)) + 0.55 * std::pow(toLight, 60.0));
    return qRgb(channel(value * 0.96), channel(value * 0.98), channel(value * 1.02 + 2));
}

// The hub's dark plate, sunk below its bezel and shaded by it near its upper-left edges, so the
// white captions and the jewels stand out on it.
QRgb Shader::plate(int i, int j) const
{
    const double x = m_grid.logical(i), y = m_grid.logical(j);
    const double shade = 0.55 + 0.45 * stepsFromLitEdge(m_grid, x, y, plateAt, 6) / 6.0;
    const double albedo = 1.0 + 0.12 * mottle(x, y, 4111, 10.0, 3) + 0.05 * grainAt(i, j, 91);
    const double value = 52.0 * shade * albedo;
    return qRgb(channel(value * 0.95), channel(value * 0.97), channel(value * 1.06));
}

// The link's plate: brushed light metal, a little darker towards its lower edge, never dark
// enough to take the blue text below a contrast of 4.5:1 (its darkest pixels stay near 200).
QRgb Shader::linkPlate(int i, int j) const
{
    const double x = m_grid.logical(i), y = m_grid.logical(j);
    const double down = std::clamp((y - 344.5) / 14.0, 0.0, 1.0);
    const double brushed = mottle(x / 6.0, y * 1.5, 6007, 4.0, 2);
    const double value = 228.0 - 14.0 * down + 4.0 * brushed + 1.5 * grainAt(i, j, 53);
    return qRgb(channel(value * 0.97), channel(value * 0.98), channel(value * 1.01));
}

// The link's plate stands 1.5 pixels proud of the frame, with a bevel of 1.5 pixels.
double withLinkPlate(double height, double x, double y)
{
    constexpr double Top = 7.5, Bevel = 1.5;
    const double d = linkPlateDistance(x, y);
    if (d < 0.0) return Top;
    if (d >= Bevel) return height;
    const double t = d / Bevel;
    return Top + (height - Top) * t * t * (3.0 - 2.0 * t);
}

} // namespace

QRgb tone(Pad pad, int strong, int weak)
{
    switch (pad) {
    case Pad::Red: return qRgb(strong, weak, weak);
    case Pad::Green: return qRgb(weak, strong, weak);
    case Pad::Blue: return qRgb(weak, weak, strong);
    case Pad::Yellow: return qRgb(strong, strong, weak);
    }
    return qRgb(0, 0, 0);
}

QImage drawBoard(bool lit, int scale)
{
    const Grid grid{scale};
    const int size = grid.size();
    std::vector<double> height(static_cast<std::size_t>(size) * size);
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) {
            const double x = grid.logical(i), y = grid.logical(j);
            height[static_cast<std::size_t>(j * size + i)] = withLinkPlate(surfaceHeight(fold(x), fold(y)), x, y);
        }
    }
    const Shader shader(grid, height);

    QImage board(size, size, QImage::Format_RGB32);
    for (int j = 0; j < size; ++j) {
        auto *line = reinterpret_cast<QRgb *>(board.scanLine(j));
        const double y = grid.logical(j);
        for (int i = 0; i < size; ++i) {
            const double x = grid.logical(i);
            const double a = fold(x);
            const double b = fold(y);
            if (isOutsideOctagon(a, b)) {
                line[i] = Magenta;
            } else if (isFace(a, b)) {
                line[i] = faceColour(grid, x, y, lit);
            } else if (linkPlateDistance(x, y) < 0.0) {
                line[i] = shader.linkPlate(i, j);
            } else if (plateDistance(a, b) < 0.0) {
                line[i] = shader.plate(i, j);
            } else {
                QRgb colour = shader.chrome(i, j);
                colour = mix(colour, qRgb(255, 255, 255), diagonalHighlight(a, b));
                const double fromFace = faceDistance(a, b);
                if (lit && fromFace < 5.0) // the lit face glows on the inside of its rim
                    colour = mix(colour, tone(padOf(x, y), 255, 60), 0.5 * std::pow(1.0 - fromFace / 5.0, 2.0));
                line[i] = colour;
            }
        }
    }
    return board;
}

QImage padPicture(const QImage &board, Pad pad, int scale)
{
    const bool right = pad == Pad::Blue || pad == Pad::Yellow;
    const bool bottom = pad == Pad::Green || pad == Pad::Yellow;
    return board.copy(right ? Axis * scale : 0, bottom ? Axis * scale : 0, (Axis + 1) * scale, (Axis + 1) * scale);
}

} // namespace artgen
