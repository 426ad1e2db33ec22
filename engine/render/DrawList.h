// DrawList: what the renderer draws in one frame, in order: the scene's triangles, then the
// interface's filled rectangles, sprite pieces and text boxes, each with an optional clip
// rectangle. Pixel coordinates with the origin at the top left. Depends on render/Color and
// render/Texture.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// A rectangle in pixels (x right, y down).
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

enum class DrawKind : uint8_t { Fill, Sprite, Text, Triangles };

// A corner of a triangle on screen with its colour. A scene corner also carries its depth as
// 1 / distance from the eye (larger is nearer), which runs straight across the screen.
struct DrawVertex {
    float x = 0, y = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float depth = 0;
};

// Where a text sits inside its box.
enum class TextAnchor : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// One command. `text` points into the component that asked; it stays valid until the list
// has been drawn.
struct DrawCmd {
    DrawKind kind = DrawKind::Fill;
    PixelRect dst;
    Color color;
    bool clipped = false;
    PixelRect clip;
    // Clockwise turn in degrees about the pixel point (pivotX, pivotY); 0 draws upright.
    float angle = 0;
    float pivotX = 0, pivotY = 0;
    // Sprite: the piece of the texture to stretch over dst.
    const Texture* texture = nullptr;
    PixelRect src;
    // Text.
    std::string_view text;
    float fontPixels = 0;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    // A copy of the text in this colour behind it, moved by (shadowX, shadowY) pixels (y down);
    // none while its alpha is 0.
    Color shadow = Color::Clear();
    float shadowX = 0, shadowY = 0;
    // A ring of this colour, `outlineWidth` pixels wide, around the glyphs; none while its
    // alpha is 0.
    Color outline = Color::Clear();
    float outlineWidth = 0;
    // Triangles: `count` corners of DrawList::vertices from `first`, three per triangle,
    // blended when `blend` (else they overwrite).
    uint32_t first = 0, count = 0;
    bool blend = false;
    // A piece of the station (triangles, or an effect's rectangle at `depth`): drawn by our
    // rasterizer against the scene's depth, before the interface.
    bool scene = false;
    float depth = 0;
};

// The commands of one frame and the size of the surface they are meant for.
struct DrawList {
    int width = 0;
    int height = 0;
    Color background{0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<DrawCmd> cmds;
    std::vector<DrawVertex> vertices;

    void Reset(int w, int h) {
        width = w;
        height = h;
        cmds.clear();
        vertices.clear();
    }
};

}  // namespace engine
