/*
 * Paints the prize wheel's fixed parts as code-defined sprites and packs them into one atlas. Each
 * sprite is a stack of layers pushed from back to front, and each layer maps a pixel position to a
 * colour whose alpha comes from the coverage of a shape. Smaller shapes laid over larger ones
 * leave the outlines visible, so the push order matters.
 */
#include "tools/uiassets/SpinArt.h"

#include <algorithm>
#include <cmath>

#include "tools/uiassets/AtlasPainter.h"

namespace tools {
namespace {

using engine::Color;

constexpr float kPi = 3.14159265f;

// Splits a 0xRRGGBB value into channels from 0 to 1: 0x8A4B12 gives 138/255, 75/255 and 18/255,
// about 0.54, 0.29 and 0.07.
Color Rgb(uint32_t rgb, float a = 1.0f) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, a};
}

Color Alpha(Color c, float coverage) { return {c.r, c.g, c.b, c.a * coverage}; }

// The rim, hub and pointer are drawn at the pixel size they show at on a 540-wide screen, so
// the software renderer copies them without a filtered stretch.
SpriteArt Rim() {
    const int size = 432;
    const float c = size * 0.5f;
    SpriteArt s{"wheel_rim", size, size, {0, 0, 0, 0}, {}};
    s.layers.push_back([=](float x, float y) {
        return Alpha(Rgb(0x8A4B12), Coverage(Circle(x, y, c, c, c - 1)));
    });
    s.layers.push_back([=](float x, float y) {
        // Vertical blend over the whole sprite: t is 0 at y = 0 and 0.5 at y = 216.
        const float t = y / size;
        const Color top = Rgb(0xFFD66B), bottom = Rgb(0xE0922A);
        return Alpha(Color{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                           top.b + (bottom.b - top.b) * t, 1},
                     Coverage(Circle(x, y, c, c, c - 5)));
    });
    s.layers.push_back([=](float x, float y) {
        return Alpha(Rgb(0x8A4B12), Coverage(Circle(x, y, c, c, c - 30)));
    });
    // Sixteen lamps around the rim.
    s.layers.push_back([=](float x, float y) {
        // Starts beyond any real distance so the first lamp replaces it; the smallest distance
        // then draws all lamps in one layer.
        float d = 1e9f;
        for (int i = 0; i < 16; ++i) {
            // Steps of 22.5 degrees from the top: i = 0 lies at (216, 13), i = 4 at (419, 216).
            const float a = i * kPi / 8.0f;
            d = std::min(d,
                         Circle(x, y, c + std::sin(a) * (c - 13), c - std::cos(a) * (c - 13), 5));
        }
        return Alpha(Rgb(0xFFF8E0), Coverage(d));
    });
    return s;
}

SpriteArt Hub() {
    const int size = 72;
    const float c = size * 0.5f;
    SpriteArt s{"wheel_hub", size, size, {0, 0, 0, 0}, {}};
    s.layers.push_back([=](float x, float y) {
        return Alpha(Rgb(0x8A4B12), Coverage(Circle(x, y, c, c, c - 1)));
    });
    s.layers.push_back([=](float x, float y) {
        return Alpha(Rgb(0xF6A53B), Coverage(Circle(x, y, c, c, c - 6)));
    });
    s.layers.push_back([=](float x, float y) {
        return Alpha(Rgb(0xFFE9B0), Coverage(Circle(x, y - 4, c, c, c * 0.35f)));
    });
    return s;
}

// Points down at the segment under it.
SpriteArt Pointer() {
    const int w = 54, h = 72;
    SpriteArt s{"wheel_pointer", w, h, {0, 0, 0, 0}, {}};
    // The smaller distance joins disc and triangle into one outline. A larger inset shrinks both:
    // the tip ends at y = 69 for inset 0 and at 62.6 for inset 4, which leaves a white border
    // around the red.
    auto shape = [=](float x, float y, float inset) {
        const float round = Circle(x, y, w * 0.5f, 32, 32 - inset);
        const float tip =
            Polygon(x, y, {{6 + inset, 40}, {w - 6 - inset, 40}, {w * 0.5f, h - 3 - inset * 1.6f}});
        return std::min(round, tip);
    };
    s.layers.push_back(
        [=](float x, float y) { return Alpha(Rgb(0xFFFFFF), Coverage(shape(x, y, 0))); });
    s.layers.push_back(
        [=](float x, float y) { return Alpha(Rgb(0xE8473B), Coverage(shape(x, y, 4))); });
    s.layers.push_back([=](float x, float y) {
        return Alpha(Rgb(0xFFFFFF, 0.9f), Coverage(Circle(x, y, w * 0.5f, 23, 7)));
    });
    return s;
}

}  // namespace

bool WriteSpinAtlas(const std::string& folder) {
    AtlasPainter atlas;
    atlas.Add(Rim());
    atlas.Add(Hub());
    atlas.Add(Pointer());
    return atlas.Write(folder, "SpinUI", 512);
}

}  // namespace tools
