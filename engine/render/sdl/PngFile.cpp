/*
 * Moves pixels between PNG files and the tightly packed buffer of RgbaImage, with an SDL surface
 * as the go-between in both directions.
 */
#include "engine/render/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

bool SavePng(const std::string& path, const RgbaImage& image) {
    // A 2 by 3 image must hold exactly 24 bytes; SDL goes by the dimensions and would read past a
    // shorter buffer.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
        return false;
    }
    // The surface borrows the pixels without copying them, so freeing it leaves the image intact.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.pixels.data()), image.width, image.height, 32, image.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

bool LoadPng(const std::string& path, RgbaImage& image) {
    image = {};
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Rows are copied one at a time because a surface's pitch may exceed width times 4.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(
            image.pixels.data() + static_cast<size_t>(y) * rgba->w * 4,
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
            static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace engine
