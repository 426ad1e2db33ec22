/*
 * Turns pictures into premultiplied pixels once, then copies them into the frame row by row under
 * a clip. MakePiece and PieceFromPixels yield the same form, red in the low byte and no channel
 * above its alpha, and the blend helpers rely on that to add without a carry. BlitPiece clips the
 * piece, then picks a plain copy or BlendRow, which swaps red and blue only on the way out.
 * FillBox needs no piece and blends through PixelBlend. Boxes are half open, and an empty one ends
 * a draw early with 0 pixels.
 */
#include "engine/render/PieceBlit.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PixelBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// The first pixel whose centre lies at or after the edge: 2.5 gives 2, 2.6 gives 3.
int FirstCentre(float edge) {
    const float v = std::ceil(edge - 0.5f);
    // Both limits keep the cast below within the range of int.
    if (!(v > -1e9f)) return -1000000000;  // also NaN
    if (v > 1e9f) return 1000000000;
    return static_cast<int>(v);
}

uint32_t Premultiply(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100. A channel of 255
    // gives exactly the alpha, so no result exceeds it.
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return mul(r) | mul(g) << 8 | mul(b) << 16 | a << 24;
}

// Red and blue change places (a piece is made red-low; some windows are blue-low).
uint32_t SwapRedBlue(uint32_t p) {
    return (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
}

// Premultiplied source over the destination; the destination keeps its alpha byte.
uint32_t Over(uint32_t d, uint32_t s) {
    const uint32_t a = s >> 24;
    // Stretches alpha to 0..256 so that the shift by 8 can stand in for a division: 255 keeps 0 of
    // the destination, 128 keeps 127, 0 keeps all 256.
    const uint32_t keep = 256 - (a + (a >> 7));
    const uint32_t rb = (((d & 0x00FF00FFu) * keep) >> 8) & 0x00FF00FFu;
    const uint32_t g = (((d & 0x0000FF00u) * keep) >> 8) & 0x0000FF00u;
    // The sum stays within a byte because no source channel exceeds its alpha: at alpha 127 a
    // white destination leaves 255 * 129 >> 8 = 128, and 127 + 128 = 255.
    return (d & 0xFF000000u) | ((s & 0x00FFFFFFu) + rb + g);
}

// All four channels scaled by alpha (0..256).
uint32_t Fade(uint32_t s, uint32_t alpha) {
    const uint32_t rb = (((s & 0x00FF00FFu) * alpha) >> 8) & 0x00FF00FFu;
    // Green and alpha are moved down before the multiply, and the product is already back in their
    // own bytes, so no shift follows. Scaling alpha along with the colour keeps the pixel
    // premultiplied.
    const uint32_t ga = ((((s >> 8) & 0x00FF00FFu) * alpha)) & 0xFF00FF00u;
    return rb | ga;
}

void BlendRow(uint32_t* d, const uint32_t* s, int n, bool swap, uint32_t fade) {
    int i = 0;
#if defined(__SSE2__)
    // Four pixels at a time, for the plain case only; a swap or a fade goes through the scalar
    // loop, which also takes the last one to three pixels.
    if (!swap && fade == 256) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i c256 = _mm_set1_epi16(256);
        const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        for (; i + 4 <= n; i += 4) {
            const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
            const __m128i sLo = _mm_unpacklo_epi8(sv, zero), sHi = _mm_unpackhi_epi8(sv, zero);
            __m128i dLo = _mm_unpacklo_epi8(dv, zero), dHi = _mm_unpackhi_epi8(dv, zero);
            // Copies each pixel's alpha, its fourth 16-bit lane, over all four lanes, so one
            // multiply scales the whole pixel.
            const __m128i aLo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sLo, 0xFF), 0xFF);
            const __m128i aHi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sHi, 0xFF), 0xFF);
            const __m128i kLo = _mm_sub_epi16(c256, _mm_add_epi16(aLo, _mm_srli_epi16(aLo, 7)));
            const __m128i kHi = _mm_sub_epi16(c256, _mm_add_epi16(aHi, _mm_srli_epi16(aHi, 7)));
            // 255 * 256 still fits an unsigned 16-bit lane, so the low half of the product is the
            // whole product.
            dLo = _mm_srli_epi16(_mm_mullo_epi16(dLo, kLo), 8);
            dHi = _mm_srli_epi16(_mm_mullo_epi16(dHi, kHi), 8);
            __m128i out = _mm_packus_epi16(_mm_add_epi16(sLo, dLo), _mm_add_epi16(sHi, dHi));
            // The blend ran over the alpha lane too; the destination's own alpha byte is put back
            // here.
            out = _mm_or_si128(_mm_andnot_si128(alphaMask, out), _mm_and_si128(alphaMask, dv));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
        }
    }
#endif
    for (; i < n; ++i) {
        uint32_t p = s[i];
        if (fade != 256) p = Fade(p, fade);
        const uint32_t a = p >> 24;
        // Tested after the fade, which can bring a faint pixel down to nothing.
        if (a == 0) continue;
        if (swap) p = SwapRedBlue(p);
        d[i] = a == 255 ? (d[i] & 0xFF000000u) | (p & 0x00FFFFFFu) : Over(d[i], p);
    }
}

}  // namespace

PixelBox CentresInside(const PixelRect& r) {
    // Both ends use the same rounding, so rectangles that share an edge neither overlap nor leave
    // a gap. With x = 1.2 and w = 2 the ends are 1 and 3: columns 1 and 2.
    return {FirstCentre(r.x), FirstCentre(r.y), FirstCentre(r.x + r.w), FirstCentre(r.y + r.h)};
}

PixelBox Intersect(const PixelBox& a, const PixelBox& b) {
    // Boxes that do not meet come out with an end at or before its start, which Empty() reports.
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Piece MakePiece(const Texels& texels, const PixelRect& src, int width, int height,
                const uint8_t tint[4]) {
    Piece piece;
    // Bad input gives a piece without pixels, which BlitPiece skips.
    if (width <= 0 || height <= 0 || !texels.pixels || src.w <= 0 || src.h <= 0) return piece;
    piece.width = width;
    piece.height = height;
    piece.pixels.resize(static_cast<size_t>(width) * height);
    // The source bounds in whole texels, at least one each way even when src is thinner than a
    // texel. The texture itself must be at least 1 x 1.
    const int sx0 = std::clamp(static_cast<int>(src.x), 0, texels.width - 1);
    const int sy0 = std::clamp(static_cast<int>(src.y), 0, texels.height - 1);
    const int sx1 = std::clamp(static_cast<int>(src.x + src.w), sx0 + 1, texels.width);
    const int sy1 = std::clamp(static_cast<int>(src.y + src.h), sy0 + 1, texels.height);
    const float su = src.w / static_cast<float>(width), sv = src.h / static_cast<float>(height);
    auto at = [&](int x, int y) {
        // Neighbours past the border repeat the border texel, so nothing from beside the src part
        // leaks in.
        x = std::clamp(x, sx0, sx1 - 1);
        y = std::clamp(y, sy0, sy1 - 1);
        return texels.pixels + static_cast<size_t>(y) * texels.pitch + static_cast<size_t>(x) * 4;
    };
    bool opaque = tint[3] == 255;
    for (int y = 0; y < height; ++y) {
        // The pixel centre in texel space, less the half that texel centres sit at. Shrinking 4
        // rows to 2 gives sv = 2, and row 0 lands at 0.5, halfway between texel rows 0 and 1.
        const float v = src.y + (static_cast<float>(y) + 0.5f) * sv - 0.5f;
        const int ty = static_cast<int>(std::floor(v));
        const float fv = v - static_cast<float>(ty);
        for (int x = 0; x < width; ++x) {
            const float u = src.x + (static_cast<float>(x) + 0.5f) * su - 0.5f;
            const int tx = static_cast<int>(std::floor(u));
            const float fu = u - static_cast<float>(tx);
            const uint8_t* p00 = at(tx, ty);
            const uint8_t* p10 = at(tx + 1, ty);
            const uint8_t* p01 = at(tx, ty + 1);
            const uint8_t* p11 = at(tx + 1, ty + 1);
            // Filtered in premultiplied form, so that clear texels bring no colour in.
            float c[4] = {0, 0, 0, 0};
            const float w[4] = {(1 - fu) * (1 - fv), fu * (1 - fv), (1 - fu) * fv, fu * fv};
            const uint8_t* q[4] = {p00, p10, p01, p11};
            for (int k = 0; k < 4; ++k) {
                // Each texel weighs in by its coverage times its alpha, so c[3] runs to 255 and
                // the colour sums to 255 * 255.
                const float a = q[k][3] * w[k];
                c[0] += q[k][0] * a;
                c[1] += q[k][1] * a;
                c[2] += q[k][2] * a;
                c[3] += a;
            }
            const float alpha = c[3] * tint[3] / 255.0f;
            const auto a8 = static_cast<uint32_t>(std::clamp(alpha + 0.5f, 0.0f, 255.0f));
            uint32_t out = 0;
            if (a8 > 0) {
                // c / 255 is the premultiplied colour; the tint scales it.
                auto ch = [&](float value, uint8_t t) {
                    // A full-weight opaque texel with red 200 sums to 51000; dividing gives 200,
                    // and a red tint of 128 makes it 100.
                    const float v8 = value / 255.0f * t / 255.0f * tint[3] / 255.0f;
                    // Capped at the alpha so that float rounding cannot break the premultiplied
                    // form.
                    return std::min(static_cast<uint32_t>(v8 + 0.5f), a8);
                };
                out =
                    ch(c[0], tint[0]) | ch(c[1], tint[1]) << 8 | ch(c[2], tint[2]) << 16 | a8 << 24;
            }
            opaque = opaque && a8 == 255;
            piece.pixels[static_cast<size_t>(y) * width + x] = out;
        }
    }
    piece.opaque = opaque;
    return piece;
}

Piece PieceFromPixels(const uint32_t* pixels, int width, int height, int pitchPixels, int rShift,
                      int gShift, int bShift, int aShift, const uint8_t tint[4]) {
    Piece piece;
    if (!pixels || width <= 0 || height <= 0) return piece;
    piece.width = width;
    piece.height = height;
    piece.pixels.resize(static_cast<size_t>(width) * height);
    bool opaque = true;
    for (int y = 0; y < height; ++y) {
        // The signed offset also allows a negative pitch, for rows stored bottom up.
        const uint32_t* row = pixels + static_cast<ptrdiff_t>(y) * pitchPixels;
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            // The tint is applied to the straight channels first and Premultiply comes after, so
            // the tint's alpha scales the colour just once.
            const uint32_t a = ((p >> aShift) & 0xFF) * tint[3] / 255;
            const uint32_t r = ((p >> rShift) & 0xFF) * tint[0] / 255;
            const uint32_t g = ((p >> gShift) & 0xFF) * tint[1] / 255;
            const uint32_t b = ((p >> bShift) & 0xFF) * tint[2] / 255;
            piece.pixels[static_cast<size_t>(y) * width + x] = Premultiply(r, g, b, a);
            opaque = opaque && a == 255;
        }
    }
    piece.opaque = opaque;
    return piece;
}

uint64_t BlitPiece(const PixelTarget& target, const Piece& piece, int x, int y,
                   const PixelBox& clip, uint8_t alpha) {
    if (!target.pixels || piece.pixels.empty() || alpha == 0) return 0;
    // The piece's place in the frame, cut to the clip and then to the target, so the row loops
    // need no bounds checks.
    PixelBox box{x, y, x + piece.width, y + piece.height};
    box = Intersect(Intersect(box, clip), {0, 0, target.width, target.height});
    if (box.Empty()) return 0;
    const bool swap = !target.redLow;
    // Maps 255 to 256, the value that means no fade here and in BlendRow.
    const uint32_t fade = alpha + (alpha >> 7);
    const int n = box.x1 - box.x0;
    for (int yy = box.y0; yy < box.y1; ++yy) {
        uint32_t* d = target.pixels + static_cast<ptrdiff_t>(yy) * target.pitch + box.x0;
        // Skips what was clipped off the top and left: a piece at x = -3 starts from its column 3.
        const uint32_t* s =
            piece.pixels.data() + static_cast<size_t>(yy - y) * piece.width + (box.x0 - x);
        // The direct copy still keeps the destination's alpha byte. An opaque piece on a blue-low
        // target goes through BlendRow for its swap.
        if (piece.opaque && fade == 256 && !swap) {
            for (int i = 0; i < n; ++i) d[i] = (d[i] & 0xFF000000u) | (s[i] & 0x00FFFFFFu);
        } else {
            BlendRow(d, s, n, swap, fade);
        }
    }
    // The area of the clipped box, with clear pixels that were left alone counted in.
    return static_cast<uint64_t>(n) * static_cast<uint64_t>(box.y1 - box.y0);
}

uint64_t FillBox(const PixelTarget& target, const PixelBox& area, uint8_t r, uint8_t g, uint8_t b,
                 uint8_t a) {
    if (!target.pixels || a == 0) return 0;
    const PixelBox box = Intersect(area, {0, 0, target.width, target.height});
    if (box.Empty()) return 0;
    const int n = box.x1 - box.x0;
    const uint32_t rb =
        target.redLow ? (r | static_cast<uint32_t>(b) << 16) : (b | static_cast<uint32_t>(r) << 16);
    // An opaque fill writes the target's alpha mask as well, whereas a blended one leaves the
    // alpha byte as it was.
    const uint32_t colour = rb | static_cast<uint32_t>(g) << 8 | target.alphaMask;
    const BlendSource src = MakeBlend(r, g, b, a, target.redLow);
    for (int yy = box.y0; yy < box.y1; ++yy) {
        uint32_t* d = target.pixels + static_cast<ptrdiff_t>(yy) * target.pitch + box.x0;
        if (a == 255) {
            std::fill_n(d, n, colour);
        } else {
            BlendSpan(d, n, src);
        }
    }
    return static_cast<uint64_t>(n) * static_cast<uint64_t>(box.y1 - box.y0);
}

}  // namespace engine
