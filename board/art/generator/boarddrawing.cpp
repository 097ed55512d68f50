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

Pad padOf(int x, int y)
{
    if (x <= Axis) return y <= Axis ? Pad::Red : Pad::Green;
    return y <= Axis ? Pad::Blue : Pad::Yellow;
}

// A tone of a pad's colour: `strong` in the pad's own channels, `weak` in the others.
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

QRgb mix(QRgb a, QRgb b, double t)
{
    return qRgb(channel(qRed(a) + (qRed(b) - qRed(a)) * t), channel(qGreen(a) + (qGreen(b) - qGreen(a)) * t),
        channel(qBlue(a) + (qBlue(b) - qBlue(a)) * t));
}

// How many steps towards the light (up and to the left) a face or plate pixel lies from the
// edge of its recess, up to `limit`: the raised rim shades the recess near that edge.
int stepsFromLitEdge(int x, int y, bool (*inside)(int, int), int limit)
{
    for (int step = 1; step <= limit; ++step) {
        if (!inside(x - step, y - step)) return step;
    }
    return limit;
}

bool faceAt(int x, int y) { return x >= 0 && y >= 0 && isFace(fold(x), fold(y)); }

bool plateAt(int x, int y) { return x >= 0 && y >= 0 && plateDistance(fold(x), fold(y)) < 0.0; }

// The face is a chequer of 2 x 2 squares aligned to its outer edges. Lit: a dark and a bright
// tone of the pad's colour. Dark: black and a mid tone, which the rim shades near its top and
// left edges.
QRgb faceColour(int x, int y, bool lit)
{
    const Pad pad = padOf(x, y);
    const bool firstSet = (((fold(x) - 25) / 2 + (fold(y) - 25) / 2) & 1) == 0;
    if (lit) return firstSet ? tone(pad, 179, 0) : tone(pad, 235, 7);
    if (firstSet) return qRgb(0, 0, 0);
    const double shade = 0.42 + 0.58 * std::pow(stepsFromLitEdge(x, y, faceAt, 12) / 12.0, 0.8);
    return tone(pad, channel(187 * shade), channel(22 * shade));
}

class Shader {
public:
    explicit Shader(const std::vector<double> &height) : m_height(height) { }

    QRgb chrome(int x, int y) const;
    QRgb plate(int x, int y) const;

private:
    double heightAt(int x, int y) const
    {
        return m_height[static_cast<std::size_t>(std::clamp(y, 0, Size - 1) * Size + std::clamp(x, 0, Size - 1))];
    }
    Vec3 normalAt(int x, int y) const
    {
        const double dx = (heightAt(x + 1, y) - heightAt(x - 1, y)) / 2.0;
        const double dy = (heightAt(x, y + 1) - heightAt(x, y - 1)) / 2.0;
        return normalized({-dx, -dy, 1.0});
    }

    const std::vector<double> &m_height;
};

const Vec3 Light = normalized({-1.0, -1.0, 1.3});

QRgb Shader::chrome(int x, int y) const
{
    // Polished metal: a little diffuse light, mostly the reflection of a broad light at the upper
    // left seen from a viewer above the centre, so even flat chrome brightens towards that light.
    const Vec3 n = normalAt(x, y);
    const Vec3 eye = normalized({double(Axis - x), double(Axis - y), 900.0});
    const double facing = dot(n, eye);
    const Vec3 reflected{2 * facing * n.x - eye.x, 2 * facing * n.y - eye.y, 2 * facing * n.z - eye.z};
    const double toLight = std::max(0.0, dot(reflected, Light));
    const double diffuse = std::max(0.0, dot(n, Light));
    const double albedo = 1.0 + 0.16 * mottle(x, y, 1907, 26.0, 5) + 0.03 * grain(x, y, 77);
    const double value =
        255.0 * (albedo * (0.22 + 0.30 * diffuse + 0.55 * std::pow(toLight, 3.0)) + 0.55 * std::pow(toLight, 60.0));
    return qRgb(channel(value * 0.96), channel(value * 0.98), channel(value * 1.02 + 2));
}

// The hub's dark plate, sunk below its bezel and shaded by it near its upper-left edges, so the
// white captions and the jewels stand out on it.
QRgb Shader::plate(int x, int y) const
{
    const double shade = 0.55 + 0.45 * stepsFromLitEdge(x, y, plateAt, 6) / 6.0;
    const double albedo = 1.0 + 0.12 * mottle(x, y, 4111, 10.0, 3) + 0.05 * grain(x, y, 91);
    const double value = 52.0 * shade * albedo;
    return qRgb(channel(value * 0.95), channel(value * 0.97), channel(value * 1.06));
}

} // namespace

QImage drawBoard(bool lit)
{
    std::vector<double> height(static_cast<std::size_t>(Size) * Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) height[static_cast<std::size_t>(y * Size + x)] = surfaceHeight(fold(x), fold(y));
    }
    const Shader shader(height);

    QImage board(Size, Size, QImage::Format_RGB32);
    for (int y = 0; y < Size; ++y) {
        auto *line = reinterpret_cast<QRgb *>(board.scanLine(y));
        for (int x = 0; x < Size; ++x) {
            const int a = fold(x);
            const int b = fold(y);
            if (isOutsideOctagon(a, b)) {
                line[x] = Magenta;
            } else if (isFace(a, b)) {
                line[x] = faceColour(x, y, lit);
            } else if (plateDistance(a, b) < 0.0) {
                line[x] = shader.plate(x, y);
            } else {
                QRgb colour = shader.chrome(x, y);
                colour = mix(colour, qRgb(255, 255, 255), diagonalHighlight(a, b));
                const double fromFace = faceDistance(a, b);
                if (lit && fromFace < 5.0) // the lit face glows on the inside of its rim
                    colour = mix(colour, tone(padOf(x, y), 255, 60), 0.5 * std::pow(1.0 - fromFace / 5.0, 2.0));
                line[x] = colour;
            }
        }
    }
    return board;
}

QImage padPicture(const QImage &board, Pad pad)
{
    const bool right = pad == Pad::Blue || pad == Pad::Yellow;
    const bool bottom = pad == Pad::Green || pad == Pad::Yellow;
    return board.copy(right ? Axis : 0, bottom ? Axis : 0, Axis + 1, Axis + 1);
}

} // namespace artgen
