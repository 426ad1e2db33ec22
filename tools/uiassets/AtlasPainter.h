// AtlasPainter: draws anti-aliased shapes (rounded boxes, circles, polygons, gradients) into
// RGBA sprites and packs them into one atlas texture with its description.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/sdl/PngFile.h"

namespace tools {

// A colour (premultiplied by coverage later) at a point of the sprite, alpha 0 outside.
using Shader = std::function<engine::Color(float x, float y)>;

struct SpriteArt {
    std::string name;
    int width = 0, height = 0;
    float border[4] = {0, 0, 0, 0};  // left, bottom, right, top
    std::vector<Shader> layers;      // drawn bottom first
};

// Signed distances (negative inside) of simple shapes.
float RoundedBox(float x, float y, float cx, float cy, float hw, float hh, float r);
float Circle(float x, float y, float cx, float cy, float r);
float Polygon(float x, float y, const std::vector<std::pair<float, float>>& points);
// Coverage of a distance over one pixel (anti-aliasing).
float Coverage(float distance);
// Straight-alpha "over": `src` drawn on `dst`.
engine::Color Over(engine::Color dst, engine::Color src);

class AtlasPainter {
public:
    void Add(SpriteArt art) { sprites_.push_back(std::move(art)); }
    // Packs and writes "<folder>/<name>.png" and "<folder>/<name>.json".
    bool Write(const std::string& folder, const std::string& name, int size);

private:
    std::vector<SpriteArt> sprites_;
};

}  // namespace tools
