// Texture: an image file of the assets folder that sprites cut rectangles from. The renderer
// decodes and caches the pixels; the rest of the engine only knows the path and the size.
// Depends on nothing.
#pragma once

#include <string>

namespace engine {

// An image by path (relative to the assets folder) and its size in pixels.
struct Texture {
    std::string path;
    int width = 0;
    int height = 0;
};

}  // namespace engine
