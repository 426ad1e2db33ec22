/*
 * Renders one label through the engine's fonts and copies only the alpha channel into a tightly
 * packed mask, which the chart later mixes with its own colour. A missing font or a failed render
 * gives a mask of zero size, so callers can loop over it without a special case.
 */
#include "ChartText.h"

#include <SDL.h>

#include <iostream>

#include "engine/render/sdl/SdlFonts.h"

namespace catline::report {

TextMask RenderText(std::string_view text, int pixels, bool bold) {
    TextMask mask;
    engine::SdlFonts& fonts = engine::SdlFonts::Get();
    if (!fonts.Available()) {
        // Static, so a chart with dozens of labels warns once per process.
        static bool warned = false;
        if (!warned) std::cerr << "economy_report: no font of the game found, labels left out\n";
        warned = true;
        return mask;
    }
    SDL_Surface* surface =
        fonts.Render(text, pixels, bold, false, 0.0f, engine::TextAnchor::UpperLeft);
    if (surface == nullptr) return mask;
    // White glyphs on RGBA32: the coverage is the alpha byte of each pixel.
    if (SDL_LockSurface(surface) == 0) {
        mask.width = surface->w;
        mask.height = surface->h;
        mask.alpha.resize(static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height));
        for (int y = 0; y < mask.height; ++y) {
            // SDL may pad its rows, so the source steps by pitch while the mask steps by width.
            const auto* row = static_cast<const uint8_t*>(surface->pixels) +
                              static_cast<ptrdiff_t>(y) * surface->pitch;
            for (int x = 0; x < mask.width; ++x) {
                mask.alpha[static_cast<size_t>(y) * static_cast<size_t>(mask.width) +
                           static_cast<size_t>(x)] = row[x * 4 + 3];
            }
        }
        SDL_UnlockSurface(surface);
    }
    SDL_FreeSurface(surface);
    return mask;
}

}  // namespace catline::report
