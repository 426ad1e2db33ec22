/*
 * Writes pixels straight into a 32-bit SDL surface, either blending a run of flat rectangles over
 * it or filling it whole with one opaque colour. A caller sorts commands with IsBlendedRect first,
 * because BlendRects looks at neither kind, angle, clipping nor alpha. Both writers turn down a
 * surface they cannot handle before they touch a pixel, so a false result leaves the picture as it
 * was.
 */
#include "engine/render/sdl/SurfaceBlend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/render/PixelBlend.h"

namespace engine {

bool IsBlendedRect(const DrawCmd& cmd) {
    if (cmd.kind != DrawKind::Fill || cmd.angle != 0 || cmd.clipped) return false;
    // Alpha is judged as the byte that gets blended, so a float that comes out as 0 or 255 is left
    // to other paths.
    const uint8_t a = ColorByte(cmd.color.a);
    return a > 0 && a < 255;
}

bool BlendRects(SDL_Surface& surface, const DrawCmd* cmds, size_t count) {
    const SDL_PixelFormat& f = *surface.format;
    // Red and blue in the low bytes of two 16-bit lanes, green between (see PixelBlend).
    const bool redLow = f.Rshift == 0 && f.Bshift == 16;
    if (f.BytesPerPixel != 4 || f.Gshift != 8 || !(redLow || (f.Rshift == 16 && f.Bshift == 0)))
        return false;
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
    const int w = surface.w, h = surface.h;
    for (size_t i = 0; i < count; ++i) {
        const DrawCmd& cmd = cmds[i];
        // The sum is infinite or NaN as soon as one of the four is, and lround has no defined
        // result for those.
        if (!std::isfinite(cmd.dst.x + cmd.dst.y + cmd.dst.w + cmd.dst.h)) continue;
        // Pixel centres inside the rectangle, as the rasteriser fills.
        const int x0 = std::max(0, static_cast<int>(std::lround(cmd.dst.x)));
        const int y0 = std::max(0, static_cast<int>(std::lround(cmd.dst.y)));
        // Both edges are rounded, not the width, so rectangles sharing an edge meet without gap or
        // overlap: x 1.4 and width 2.2 give edges 1 and 4, columns 1 to 3.
        const int x1 = std::min(w, static_cast<int>(std::lround(cmd.dst.x + cmd.dst.w)));
        const int y1 = std::min(h, static_cast<int>(std::lround(cmd.dst.y + cmd.dst.h)));
        if (x0 >= x1 || y0 >= y1) continue;
        const BlendSource src = MakeBlend(ColorByte(cmd.color.r), ColorByte(cmd.color.g),
                                          ColorByte(cmd.color.b), ColorByte(cmd.color.a), redLow);
        for (int y = y0; y < y1; ++y) {
            // The pitch is in bytes and may include padding, so the row is found before the cast
            // to pixels.
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) +
                                                    static_cast<ptrdiff_t>(y) * surface.pitch);
            BlendSpan(row + x0, x1 - x0, src);
        }
    }
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return true;
}

bool ClearSurface(SDL_Surface& surface, const Color& color) {
    if (surface.format->BytesPerPixel != 4) return false;
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
    // The colour's own alpha is ignored.
    const Uint32 pixel = SDL_MapRGBA(surface.format, ColorByte(color.r), ColorByte(color.g),
                                     ColorByte(color.b), 255);
    for (int y = 0; y < surface.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) +
                                                static_cast<ptrdiff_t>(y) * surface.pitch);
        std::fill_n(row, surface.w, pixel);
    }
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return true;
}

}  // namespace engine
