#include "engine/render/sdl/SurfaceBlend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

bool IsBlendedRect(const DrawCmd& cmd) {
    if (cmd.kind != DrawKind::Fill || cmd.angle != 0 || cmd.clipped) return false;
    const uint8_t a = ColorByte(cmd.color.a);
    return a > 0 && a < 255;
}

bool BlendRects(SDL_Surface& surface, const DrawCmd* cmds, size_t count) {
    const SDL_PixelFormat& f = *surface.format;
    // Red and blue in the low bytes of two 16-bit lanes, green between: both byte orders
    // of 8-bit RGB(A) lay out this way, so two channels blend in one multiply.
    const bool redLow = f.Rshift == 0 && f.Bshift == 16;
    if (f.BytesPerPixel != 4 || f.Gshift != 8 || !(redLow || (f.Rshift == 16 && f.Bshift == 0)))
        return false;
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
    const int w = surface.w, h = surface.h;
    for (size_t i = 0; i < count; ++i) {
        const DrawCmd& cmd = cmds[i];
        // Pixel centres inside the rectangle, as the rasteriser fills.
        const int x0 = std::max(0, static_cast<int>(std::lround(cmd.dst.x)));
        const int y0 = std::max(0, static_cast<int>(std::lround(cmd.dst.y)));
        const int x1 = std::min(w, static_cast<int>(std::lround(cmd.dst.x + cmd.dst.w)));
        const int y1 = std::min(h, static_cast<int>(std::lround(cmd.dst.y + cmd.dst.h)));
        if (x0 >= x1 || y0 >= y1) continue;
        const uint32_t r = ColorByte(cmd.color.r), g = ColorByte(cmd.color.g),
                       b = ColorByte(cmd.color.b);
        const uint32_t a = ColorByte(cmd.color.a);
        const uint32_t keep = 256 - (a + (a >> 7));  // 0..256, 255 counts as 256
        // The source's share, with a half for rounding, per lane.
        const uint64_t srcRB =
            (redLow ? r | (b << 16) : b | (r << 16)) * (256 - keep) + 0x00800080u;
        const uint64_t srcG = (g << 8) * (256 - keep) + 0x8000u;
        // Two pixels at a time: every channel sits in a 16-bit lane of its own, so the
        // products (at most 255 x 256) never spill into a neighbour.
        const uint64_t srcRB2 = srcRB | (srcRB << 32), srcG2 = srcG | (srcG << 32);
        constexpr uint64_t kRB = 0x00FF00FF00FF00FFull, kG = 0x0000FF000000FF00ull;
        for (int y = y0; y < y1; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) +
                                                    static_cast<ptrdiff_t>(y) * surface.pitch);
            int x = x0;
            for (; x + 1 < x1; x += 2) {
                uint64_t d;
                std::memcpy(&d, row + x, sizeof d);
                const uint64_t rb = (((d & kRB) * keep + srcRB2) >> 8) & kRB;
                const uint64_t gg = (((d & kG) * keep + srcG2) >> 8) & kG;
                d = (d & ~(kRB | kG)) | rb | gg;
                std::memcpy(row + x, &d, sizeof d);
            }
            if (x < x1) {
                const uint32_t d = row[x];
                const auto rb = static_cast<uint32_t>(((d & 0x00FF00FFu) * keep + srcRB) >> 8);
                const auto gg = static_cast<uint32_t>(((d & 0x0000FF00u) * keep + srcG) >> 8);
                row[x] = (d & 0xFF000000u) | (rb & 0x00FF00FFu) | (gg & 0x0000FF00u);
            }
        }
    }
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return true;
}

}  // namespace engine
