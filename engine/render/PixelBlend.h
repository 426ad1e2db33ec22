// PixelBlend: blending a colour over 32-bit pixels whose red and blue sit in the low bytes of
// two 16-bit lanes with green between (both byte orders of 8-bit RGB(A)), so that two channels
// blend in one multiply and two pixels in one 64-bit word. Depends on nothing.
#pragma once

#include <cstdint>
#include <cstring>

namespace engine {

// A colour with its share of the result, ready to blend over many pixels.
struct BlendSource {
    uint32_t keep = 0;  // the destination's share, 0..256
    uint64_t rb = 0;    // the source's share of red and blue, with a half for rounding
    uint64_t g = 0;     // the same of green
    uint64_t rb2 = 0;   // both of them for two pixels at a time
    uint64_t g2 = 0;
};

inline BlendSource MakeBlend(uint32_t r, uint32_t g, uint32_t b, uint32_t a, bool redLow) {
    BlendSource s;
    s.keep = 256 - (a + (a >> 7));  // 255 counts as 256
    s.rb = (redLow ? r | (b << 16) : b | (r << 16)) * (256 - s.keep) + 0x00800080u;
    s.g = (g << 8) * (256 - s.keep) + 0x8000u;
    s.rb2 = s.rb | (s.rb << 32);
    s.g2 = s.g | (s.g << 32);
    return s;
}

// One pixel; its alpha byte stays as it was.
inline uint32_t BlendPixel(uint32_t d, const BlendSource& s) {
    const auto rb = static_cast<uint32_t>(((d & 0x00FF00FFu) * s.keep + s.rb) >> 8);
    const auto gg = static_cast<uint32_t>(((d & 0x0000FF00u) * s.keep + s.g) >> 8);
    return (d & 0xFF000000u) | (rb & 0x00FF00FFu) | (gg & 0x0000FF00u);
}

// A run of pixels. Every channel sits in a 16-bit lane of its own, so the products (at most
// 255 x 256) never spill into a neighbour.
inline void BlendSpan(uint32_t* row, int count, const BlendSource& s) {
    constexpr uint64_t kRB = 0x00FF00FF00FF00FFull, kG = 0x0000FF000000FF00ull;
    int x = 0;
    for (; x + 1 < count; x += 2) {
        uint64_t d;
        std::memcpy(&d, row + x, sizeof d);
        const uint64_t rb = (((d & kRB) * s.keep + s.rb2) >> 8) & kRB;
        const uint64_t gg = (((d & kG) * s.keep + s.g2) >> 8) & kG;
        d = (d & ~(kRB | kG)) | rb | gg;
        std::memcpy(row + x, &d, sizeof d);
    }
    if (x < count) row[x] = BlendPixel(row[x], s);
}

}  // namespace engine
