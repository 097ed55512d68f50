// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wrap.h"

#include <QString>

#include <algorithm>
#include <array>
#include <utility>

namespace app {
namespace {

// The wide ranges of Unicode's East Asian Width (W and F), folded into the blocks that hold them.
constexpr std::array<std::pair<char32_t, char32_t>, 12> Wide{{
    {0x1100, 0x115F}, // Hangul initial consonants
    {0x2E80, 0x303E}, // CJK radicals, symbols and punctuation
    {0x3041, 0x33FF}, // kana, bopomofo, compatibility
    {0x3400, 0x4DBF}, // CJK extension A
    {0x4E00, 0x9FFF}, // CJK unified ideographs
    {0xA000, 0xA4CF}, // Yi
    {0xAC00, 0xD7A3}, // Hangul syllables
    {0xF900, 0xFAFF}, // CJK compatibility ideographs
    {0xFE30, 0xFE4F}, // CJK compatibility forms
    {0xFF00, 0xFF60}, // fullwidth forms
    {0xFFE0, 0xFFE6}, // fullwidth signs
    {0x20000, 0x3FFFD}, // the ideographs of the supplementary planes
}};

bool wide(char32_t c)
{
    return std::any_of(
        Wide.begin(), Wide.end(), [c](const auto &range) { return c >= range.first && c <= range.second; });
}

// Marks a line may not start with, and marks it may not end with.
constexpr std::u32string_view Closing = U"、。，．：；！？）」』】〉》ー・…,.:;!?)";
constexpr std::u32string_view Opening = U"（「『【〈《(";

std::size_t widthOf(char32_t c) { return wide(c) ? 2 : 1; }

std::string utf8(std::u32string_view text)
{
    return QString::fromUcs4(text.data(), qsizetype(text.size())).toStdString();
}

// The text as pieces that a line may end after: a word up to a space (the space dropped at a
// break), or one wide character with the closing marks that follow it.
struct Piece {
    std::u32string text;
    std::size_t columns = 0;
    bool spaceBefore = false;
};

std::vector<Piece> piecesOf(std::string_view text)
{
    const std::u32string all = QString::fromUtf8(text.data(), qsizetype(text.size())).toStdU32String();
    std::vector<Piece> pieces;
    bool space = false;
    for (const char32_t c : all) {
        if (c == U' ') {
            space = true;
            continue;
        }
        const bool joins = !pieces.empty() && !space &&
            (Closing.find(c) != std::u32string_view::npos || (!wide(c) && !wide(pieces.back().text.back())) ||
                Opening.find(pieces.back().text.back()) != std::u32string_view::npos);
        if (!joins) pieces.push_back({{}, 0, space});
        pieces.back().text += c;
        pieces.back().columns += widthOf(c);
        space = false;
    }
    return pieces;
}

} // namespace

std::size_t columns(std::string_view text)
{
    std::size_t total = 0;
    for (const char32_t c : QString::fromUtf8(text.data(), qsizetype(text.size())).toStdU32String())
        total += widthOf(c);
    return total;
}

std::vector<std::string> wrapLines(std::string_view text, std::size_t width)
{
    const std::vector<Piece> pieces = piecesOf(text);
    std::vector<std::string> lines;
    std::u32string line;
    std::size_t used = 0;
    for (const Piece &piece : pieces) {
        const std::size_t gap = piece.spaceBefore && !line.empty() ? 1 : 0;
        if (!line.empty() && used + gap + piece.columns > width) {
            lines.push_back(utf8(line));
            line.clear();
            used = 0;
        } else if (gap) {
            line += U' ';
            ++used;
        }
        line += piece.text;
        used += piece.columns;
    }
    if (!line.empty()) lines.push_back(utf8(line));
    return lines;
}

std::string withBreakPoints(std::string_view text, std::string_view mark)
{
    std::string out;
    bool first = true;
    for (const Piece &piece : piecesOf(text)) {
        if (!first) out += piece.spaceBefore ? std::string(" ") : std::string(mark);
        out += utf8(piece.text);
        first = false;
    }
    return out;
}

} // namespace app
