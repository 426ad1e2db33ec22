// PixelFont: a 5x7 bitmap font (digits, capitals, a few signs) for labelling the chart; lower
// case draws as capitals, unknown characters as blanks.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace catline::report {

// Seven rows of five bits, the highest bit on the left.
using Glyph = std::array<uint8_t, 7>;

const Glyph& GlyphFor(char c);
constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
// Pixels one character takes along the line at `scale`, spacing included.
constexpr int Advance(int scale) { return (kGlyphWidth + 1) * scale; }
inline int TextWidth(std::string_view text, int scale) {
    return static_cast<int>(text.size()) * Advance(scale);
}

}  // namespace catline::report
