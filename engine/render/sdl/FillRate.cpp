/*
 * Allocates one surface up front and refills it per call; if creation failed, fills return null.
 */
#include "engine/render/sdl/FillRate.h"

#include <SDL.h>

namespace engine {

FillRate::FillRate(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {}

FillRate::~FillRate() {
    if (surface_) SDL_FreeSurface(surface_);
}

void* FillRate::FillOnce() {
    if (!surface_) return nullptr;
    // Pre-increment makes the first fill 1, the next 2.
    SDL_FillRect(surface_, nullptr, ++colour_);
    return surface_->pixels;
}

}  // namespace engine
