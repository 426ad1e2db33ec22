// Sprite: a named rectangle of a texture, with the borders that stay unstretched when it is
// drawn sliced. Depends on render/Texture and render/DrawList (for the rectangle type).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

// One picture of an atlas. Borders: left, bottom, right, top, in pixels.
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    PixelRect rect;  // in the texture, origin top left
    float border[4] = {0, 0, 0, 0};

    Vec2 size() const { return {rect.w, rect.h}; }
    bool HasBorder() const {
        return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0;
    }
};

}  // namespace engine
