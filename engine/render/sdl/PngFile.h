// PngFile: reading and writing RGBA pixels as PNG files (SDL_image underneath).
// Depends on the SDL backend libraries only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Tightly packed 8-bit RGBA, rows top to bottom.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

bool SavePng(const std::string& path, const RgbaImage& image);
// False (and an empty image) when the file is missing or not an image.
bool LoadPng(const std::string& path, RgbaImage& image);

}  // namespace engine
