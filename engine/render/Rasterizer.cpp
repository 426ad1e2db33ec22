/*
 * Draws triangles and flat rectangles into a 32-bit target against a depth buffer in which larger
 * is nearer. Begin comes first: it stores the target, sizes and clears the depth and fills the
 * background that the later calls draw over. Triangle sorts its corners, walks the rows between
 * two edges and sends plain opaque spans to OpaqueSpan, the rest to a per-pixel loop. Only opaque
 * triangles write depth; blended ones and Rect just test it, so they belong after the opaque
 * geometry that should hide them. Counters in stats_ gather until the next Begin.
 */
#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PixelBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// Beyond this many pixels from the origin a sixteenth no longer fits a float's mantissa;
// such corners (a ground face reaching far off screen) keep their own value.
constexpr float kSnapLimit = 1 << 19;

float Snap(float v) {
    // Written as a negated comparison so that NaN also leaves here, before the cast to int.
    if (!(std::fabs(v) < kSnapLimit)) return v;
    // Rounded to the nearest sixteenth by truncation toward zero (std::floor would be a
    // library call without SSE4.1).
    const float scaled = v * Rasterizer::kSubPixel;
    // With sixteen steps to a pixel, 2.3 becomes 36.8, then 37, and comes back as 2.3125. The same
    // input gives the same output, so triangles sharing a corner still meet.
    const auto whole = static_cast<float>(static_cast<int>(scaled + (scaled < 0 ? -0.5f : 0.5f)));
    return whole / Rasterizer::kSubPixel;
}

// The first pixel whose centre lies at or after `edge` (centres sit at .5), kept to lo..hi.
// Without SSE4.1 a ceiling is a library call, and this runs three times a row.
int FirstCentre(float edge, int lo, int hi) {
    const float v = edge - 0.5f;
    // The callers here pass 0 as lo, which is what makes the truncation below valid. Anything at
    // or before the range stops here.
    if (!(v > static_cast<float>(lo))) return lo;  // also NaN
    if (v >= static_cast<float>(hi)) return hi;
    const int i = static_cast<int>(v);  // v is positive here: truncation is the floor
    // Adds one unless v was whole: an edge at 3.5 gives 3, one at 3.6 gives 3 + 1 = 4.
    return i + (static_cast<float>(i) < v ? 1 : 0);
}

// How many bits are set in a 4-bit lane mask, to count the pixels written: mask 11 (binary 1011)
// gives 3.
constexpr int kLanesSet[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

// An edge from its upper corner down: x at a row's centre. Both triangles that share an edge
// see it from the same corner, so they compute the same x to the last bit.
struct Edge {
    float x0 = 0, y0 = 0, slope = 0;
    // A level edge gets slope 0 instead of a division by zero.
    Edge(float ax, float ay, float bx, float by)
        : x0(ax), y0(ay), slope(by > ay ? (bx - ax) / (by - ay) : 0.0f) {}
    // Worked out afresh from the corner for each row, so no error builds up and a triangle cut off
    // at the top gets the same x on the rows that remain.
    float At(float yc) const { return x0 + (yc - y0) * slope; }
};

// A value across the triangle: v(x, y) = base + x * dx + y * dy.
struct Plane {
    float base = 0, dx = 0, dy = 0;
    Plane() = default;
    // Solves for the plane through three corners; the values must come in the same corner order as
    // x, y and invDet. Corners (0,0), (4,0), (0,4) with values 0, 8, 4 have determinant 16, which
    // gives dx = 32 / 16 = 2 and dy = 16 / 16 = 1.
    Plane(const float* x, const float* y, float a0, float a1, float a2, float invDet) {
        dx = ((a1 - a0) * (y[2] - y[0]) - (a2 - a0) * (y[1] - y[0])) * invDet;
        dy = ((a2 - a0) * (x[1] - x[0]) - (a1 - a0) * (x[2] - x[0])) * invDet;
        base = a0 - x[0] * dx - y[0] * dy;
    }
    float Row(float yc) const { return base + yc * dy; }
};

uint8_t ChannelAt(float v) {
    // Rounding in the planes can push a value slightly past 0 or 255, where a bare cast would go
    // wrong; NaN becomes 0.
    if (!(v > 0.0f)) return 0;
    if (v >= 255.0f) return 255;
    return static_cast<uint8_t>(v + 0.5f);
}

// Opaque flat span: where the piece is nearer, its colour and depth. `room` pixels lie
// between the span's start and its row's end: a last group of four that reaches past the
// span but not past the row is done masked. Returns pixels written.
int OpaqueSpan(uint32_t* px, float* depth, int count, int room, float w0, float dw,
               uint32_t colour) {
    int written = 0;
    int i = 0;
#if defined(__SSE2__)
    const __m128 base = _mm_set1_ps(w0), step = _mm_set1_ps(dw);
    const __m128i c = _mm_set1_epi32(static_cast<int>(colour));
    const __m128i lanes = _mm_set_epi32(3, 2, 1, 0);
    const __m128i end = _mm_set1_epi32(count);
    // Rounds up to whole groups where the row has room. A count of 5 with room 10 gives 8, two
    // groups with the last three lanes masked; with room 6 it gives 4, and the scalar loop does
    // the fifth pixel.
    const int groups = std::min(count + 3, room) & ~3;
    for (; i < groups; i += 4) {
        const __m128i index = _mm_add_epi32(_mm_set1_epi32(i), lanes);
        // Depth comes from the pixel's index, as in the scalar loop, not from a running sum that
        // would drift along the span.
        const __m128 w = _mm_add_ps(base, _mm_mul_ps(_mm_cvtepi32_ps(index), step));
        const __m128 d = _mm_loadu_ps(depth + i);
        // Lanes past the end of the span count as hidden, so the stores below put back what was
        // there.
        const __m128 inSpan = _mm_castsi128_ps(_mm_cmplt_epi32(index, end));
        const __m128 nearer = _mm_and_ps(_mm_cmpgt_ps(w, d), inSpan);
        const int mask = _mm_movemask_ps(nearer);
        // A fully hidden group skips both stores.
        if (mask == 0) continue;
        // Selects per lane: the new depth where the piece is nearer, the old one elsewhere. The
        // colour store below does the same.
        _mm_storeu_ps(depth + i, _mm_or_ps(_mm_and_ps(nearer, w), _mm_andnot_ps(nearer, d)));
        auto* p = reinterpret_cast<__m128i*>(px + i);
        const __m128i m = _mm_castps_si128(nearer);
        _mm_storeu_si128(
            p, _mm_or_si128(_mm_and_si128(m, c), _mm_andnot_si128(m, _mm_loadu_si128(p))));
        written += kLanesSet[mask];
    }
#else
    (void)room;
#endif
    for (; i < count; ++i) {
        const float w = w0 + static_cast<float>(i) * dw;
        if (w > depth[i]) {
            depth[i] = w;
            px[i] = colour;
            ++written;
        }
    }
    return written;
}

}  // namespace

// Takes no alpha: the target's mask fills that byte, whatever the colour's own alpha is.
uint32_t Rasterizer::Pack(uint8_t r, uint8_t g, uint8_t b) const {
    const uint32_t rb = target_.redLow ? (r | (static_cast<uint32_t>(b) << 16))
                                       : (b | (static_cast<uint32_t>(r) << 16));
    return rb | (static_cast<uint32_t>(g) << 8) | target_.alphaMask;
}

void Rasterizer::Begin(const PixelTarget& target, const Color& background) {
    target_ = target;
    stats_ = {};
    // A negative size counts as zero, giving an empty depth buffer.
    const size_t area = static_cast<size_t>(std::max(0, target.width)) *
                        static_cast<size_t>(std::max(0, target.height));
    // 0 stands for infinitely far, as depth is 1 / distance. Anything drawn must have a depth
    // above 0 to show.
    depth_.assign(area, 0.0f);
    if (!target.pixels) return;
    const uint32_t clear =
        Pack(ColorByte(background.r), ColorByte(background.g), ColorByte(background.b));
    // Row by row, as the pitch may be larger than the width; the pixels between rows are left
    // alone.
    for (int y = 0; y < target.height; ++y) {
        std::fill_n(target.pixels + static_cast<ptrdiff_t>(y) * target.pitch, target.width, clear);
    }
}

float Rasterizer::DepthAt(int x, int y) const {
    // Outside the frame reads as infinitely far, the same as a pixel where nothing was drawn.
    if (x < 0 || y < 0 || x >= target_.width || y >= target_.height) return 0.0f;
    return depth_[static_cast<size_t>(y) * target_.width + x];
}

void Rasterizer::Triangles(const DrawVertex* v, size_t count, bool blend) {
    if (!target_.pixels) return;
    // One or two corners left over at the end are ignored.
    for (size_t i = 0; i + 2 < count; i += 3) Triangle(v[i], v[i + 1], v[i + 2], blend);
}

void Rasterizer::Triangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                          bool blend) {
    // Corners from the top down; equal heights by x, so the order never depends on the
    // triangle's winding.
    const DrawVertex* s[3] = {&a, &b, &c};
    auto above = [](const DrawVertex* p, const DrawVertex* q) {
        return p->y < q->y || (p->y == q->y && p->x < q->x);
    };
    // Three compare-and-swaps sort three corners: the first two bring the lowest to the end, the
    // third orders the other two.
    if (above(s[1], s[0])) std::swap(s[0], s[1]);
    if (above(s[2], s[1])) std::swap(s[1], s[2]);
    if (above(s[1], s[0])) std::swap(s[0], s[1]);
    float x[3], y[3];
    for (int i = 0; i < 3; ++i) {
        // Snapping after the sort is sound because rounding keeps order: a corner that was higher
        // can become level with another but not fall below it.
        x[i] = Snap(s[i]->x);
        y[i] = Snap(s[i]->y);
    }
    // One sum checks all six values, since an infinity or NaN in any of them carries through to
    // the result.
    if (!std::isfinite(x[0] + x[1] + x[2] + y[0] + y[1] + y[2])) return;
    // Twice the signed area. Either sign is drawn, so there is no culling by winding here; zero
    // has no inside and would make invDet infinite.
    const float det = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
    if (det == 0.0f) return;
    const int w = target_.width, h = target_.height;
    const int rowStart = FirstCentre(y[0], 0, h);
    const int rowEnd = FirstCentre(y[2], 0, h);
    // No row centre lies between top and bottom, as with a sliver from y = 2.6 to 3.4.
    if (rowStart >= rowEnd) return;
    const float xMin = std::min({x[0], x[1], x[2]}), xMax = std::max({x[0], x[1], x[2]});
    if (xMax < 0.0f || xMin > static_cast<float>(w)) return;
    ++stats_.triangles;

    const float invDet = 1.0f / det;
    const Plane depth(x, y, s[0]->depth, s[1]->depth, s[2]->depth, invDet);
    // One colour at all three corners needs no colour planes and allows the faster paths below.
    const bool smooth = !(a.r == b.r && a.r == c.r && a.g == b.g && a.g == c.g && a.b == b.b &&
                          a.b == c.b && a.a == b.a && a.a == c.a);
    Plane pr, pg, pb, pa;
    if (smooth) {
        pr = Plane(x, y, s[0]->r, s[1]->r, s[2]->r, invDet);
        pg = Plane(x, y, s[0]->g, s[1]->g, s[2]->g, invDet);
        pb = Plane(x, y, s[0]->b, s[1]->b, s[2]->b, invDet);
        pa = Plane(x, y, s[0]->a, s[1]->a, s[2]->a, invDet);
    }
    const uint32_t flat = Pack(a.r, a.g, a.b);
    const BlendSource flatBlend =
        blend ? MakeBlend(a.r, a.g, a.b, a.a, target_.redLow) : BlendSource{};

    // The long edge runs from top to bottom on one side; the upper and lower edges share the other
    // side and meet at the middle corner.
    const Edge longEdge(x[0], y[0], x[2], y[2]);
    const Edge upper(x[0], y[0], x[1], y[1]);
    const Edge lower(x[1], y[1], x[2], y[2]);
    // The first row that uses the lower edge. With corners at y = 0, 2.5 and 6, rows 0 and 1
    // follow the upper edge and rows 2 to 5 the lower.
    const int rowMid = FirstCentre(y[1], 0, h);
    uint64_t written = 0;
    for (int row = rowStart; row < rowEnd; ++row) {
        const float yc = static_cast<float>(row) + 0.5f;
        const float xa = longEdge.At(yc);
        const float xb = row < rowMid ? upper.At(yc) : lower.At(yc);
        // Centres on a left edge are in, on a right edge out.
        const int x0 = FirstCentre(std::min(xa, xb), 0, w);
        const int x1 = FirstCentre(std::max(xa, xb), 0, w);
        if (x0 >= x1) continue;
        // The depth buffer is packed at the target's width, while the pixels step by the pitch, so
        // the two need separate offsets.
        const size_t at = static_cast<size_t>(row) * w + x0;
        uint32_t* px = target_.pixels + static_cast<ptrdiff_t>(row) * target_.pitch + x0;
        float* dz = depth_.data() + at;
        const float cx = static_cast<float>(x0) + 0.5f;
        // Depth at the centre of the span's first pixel; later pixels add whole steps of depth.dx.
        const float w0 = depth.Row(yc) + cx * depth.dx;
        const int n = x1 - x0;
        stats_.pixelsTested += static_cast<uint64_t>(n);
        ++stats_.spans;
        if (!blend && !smooth) {
            written += static_cast<uint64_t>(OpaqueSpan(px, dz, n, w - x0, w0, depth.dx, flat));
            continue;
        }
        for (int i = 0; i < n; ++i) {
            const float fi = static_cast<float>(i);
            const float wz = w0 + fi * depth.dx;
            // A tie fails, so at equal depth the triangle drawn first stays. NaN fails too.
            if (!(wz > dz[i])) continue;
            if (!smooth) {
                px[i] = BlendPixel(px[i], flatBlend);
            } else {
                const float fx = cx + fi;
                const uint8_t r = ChannelAt(pr.Row(yc) + fx * pr.dx);
                const uint8_t g = ChannelAt(pg.Row(yc) + fx * pg.dx);
                const uint8_t bl = ChannelAt(pb.Row(yc) + fx * pb.dx);
                if (blend) {
                    const uint8_t al = ChannelAt(pa.Row(yc) + fx * pa.dx);
                    // Colour and alpha differ from pixel to pixel here, so the blend source is
                    // rebuilt for each one.
                    px[i] = BlendPixel(px[i], MakeBlend(r, g, bl, al, target_.redLow));
                } else {
                    px[i] = Pack(r, g, bl);
                }
            }
            // Blended pixels leave the depth alone, so they do not hide each other and their
            // result depends on the order they are drawn in.
            if (!blend) dz[i] = wz;
            ++written;
        }
    }
    stats_.pixelsWritten += written;
}

void Rasterizer::Rect(const PixelRect& dst, const Color& color, float depth, const Texels* texels,
                      const PixelRect* src) {
    if (!target_.pixels) return;
    if (!std::isfinite(dst.x + dst.y + dst.w + dst.h) || dst.w <= 0 || dst.h <= 0) return;
    const uint8_t alpha = ColorByte(color.a);
    // Also catches alphas that round to 0, such as 0.001.
    if (alpha == 0) return;
    const int x0 = FirstCentre(dst.x, 0, target_.width);
    const int x1 = FirstCentre(dst.x + dst.w, 0, target_.width);
    const int y0 = FirstCentre(dst.y, 0, target_.height);
    const int y1 = FirstCentre(dst.y + dst.h, 0, target_.height);
    if (x0 >= x1 || y0 >= y1) return;
    ++stats_.rects;
    const BlendSource flat = MakeBlend(ColorByte(color.r), ColorByte(color.g), ColorByte(color.b),
                                       alpha, target_.redLow);
    // Without usable texels or with an empty src the rectangle is filled with its plain colour.
    const bool sampled = texels && texels->pixels && src && src->w > 0 && src->h > 0;
    // Texel coordinates of pixel centres, sampled between the four nearest texels.
    const float su = sampled ? src->w / dst.w : 0.0f, sv = sampled ? src->h / dst.h : 0.0f;
    auto texel = [&](int tx, int ty, int ch) -> float {
        // Held to the src part first, so that its neighbours in the texture stay out, then to the
        // texture itself in case src reaches beyond it.
        tx = std::clamp(tx, static_cast<int>(src->x), static_cast<int>(src->x + src->w) - 1);
        ty = std::clamp(ty, static_cast<int>(src->y), static_cast<int>(src->y + src->h) - 1);
        tx = std::clamp(tx, 0, texels->width - 1);
        ty = std::clamp(ty, 0, texels->height - 1);
        return texels->pixels[static_cast<size_t>(ty) * texels->pitch + tx * 4 + ch];
    };
    uint64_t written = 0;
    for (int yy = y0; yy < y1; ++yy) {
        uint32_t* px = target_.pixels + static_cast<ptrdiff_t>(yy) * target_.pitch;
        const float* dz = depth_.data() + static_cast<size_t>(yy) * target_.width;
        // For 8 texel rows over a rectangle 4 high from y = 10, sv is 2, and row 10 gives 0.5 * 2
        // - 0.5 = 0.5: halfway between the first two texel rows.
        const float v =
            sampled ? src->y + ((static_cast<float>(yy) + 0.5f) - dst.y) * sv - 0.5f : 0.0f;
        for (int xx = x0; xx < x1; ++xx) {
            // One depth serves the whole rectangle, and it is tested but not stored.
            if (!(depth > dz[xx])) continue;
            if (!sampled) {
                px[xx] = BlendPixel(px[xx], flat);
                ++written;
                continue;
            }
            const float u = src->x + ((static_cast<float>(xx) + 0.5f) - dst.x) * su - 0.5f;
            const int tx = static_cast<int>(std::floor(u)), ty = static_cast<int>(std::floor(v));
            const float fu = u - static_cast<float>(tx), fv = v - static_cast<float>(ty);
            float rgba[4];
            for (int ch = 0; ch < 4; ++ch) {
                // Blends along x on two neighbouring texel rows, then between the rows by fv.
                const float top = texel(tx, ty, ch) * (1 - fu) + texel(tx + 1, ty, ch) * fu;
                const float bottom =
                    texel(tx, ty + 1, ch) * (1 - fu) + texel(tx + 1, ty + 1, ch) * fu;
                rgba[ch] = top * (1 - fv) + bottom * fv;
            }
            // Texels run to 255 and the tint to 1, so the product is a byte value: 200 * 0.5 gives
            // 100. A pixel that ends at alpha 0 is neither drawn nor counted.
            const uint8_t a = ChannelAt(rgba[3] * color.a);
            if (a == 0) continue;
            px[xx] = BlendPixel(
                px[xx], MakeBlend(ChannelAt(rgba[0] * color.r), ChannelAt(rgba[1] * color.g),
                                  ChannelAt(rgba[2] * color.b), a, target_.redLow));
            ++written;
        }
    }
    stats_.pixelsWritten += written;
}

}  // namespace engine
