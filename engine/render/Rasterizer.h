// Rasterizer: our own filler for the station. Triangles and effect rectangles go into 32-bit
// pixels with a depth buffer: spans under the top-left fill rule from corners snapped to a
// sixteenth of a pixel, so that neighbours sharing an edge neither leave a crack nor overlap;
// opaque pieces test and write depth, blended ones (drawn after, far to near) test it only.
// Depends on render/DrawList.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// 32-bit pixels with 8-bit channels. Red and blue sit at bits 0 and 16 (either way round) and
// green at bit 8: the layouts of both byte orders of 8-bit RGB(A).
struct PixelTarget {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int pitch = 0;  // pixels from one row to the next
    bool redLow = true;
    uint32_t alphaMask = 0;  // set on every written pixel (the frame is opaque)
};

// A picture that textured rectangles sample: RGBA bytes in memory order, red first.
struct Texels {
    const uint8_t* pixels = nullptr;
    int width = 0, height = 0;
    int pitch = 0;  // bytes
};

// What the last frame drew.
struct RasterStats {
    int triangles = 0;           // filled (opaque and blended)
    int rects = 0;               // effect rectangles
    uint64_t pixelsWritten = 0;  // colour writes that passed the depth test
    uint64_t pixelsTested = 0;   // pixel centres inside the pieces, tested against depth
    uint64_t spans = 0;          // rows of pieces
};

// Keeps its depth buffer between frames.
class Rasterizer {
public:
    // Sub-pixel precision of the corners: a sixteenth of a pixel.
    static constexpr float kSubPixel = 16.0f;

    // Starts a frame: clears the target to `background` and the depth buffer to far away.
    void Begin(const PixelTarget& target, const Color& background);
    // Triangles of the list (three corners each, DrawVertex::depth set). Opaque ones write
    // depth; blended ones use each corner's alpha and leave depth alone. Corners of different
    // colours shade smoothly between them.
    void Triangles(const DrawVertex* v, size_t count, bool blend);
    // An upright rectangle at one depth (1 / distance), blended by its colour's alpha and
    // tested against depth; with `texels`, the `src` piece of the picture tinted by `color`.
    void Rect(const PixelRect& dst, const Color& color, float depth, const Texels* texels = nullptr,
              const PixelRect* src = nullptr);

    const RasterStats& stats() const { return stats_; }
    // The depth of a pixel (0 where nothing opaque was drawn); for tests.
    float DepthAt(int x, int y) const;

private:
    void Triangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, bool blend);
    uint32_t Pack(uint8_t r, uint8_t g, uint8_t b) const;

    PixelTarget target_;
    std::vector<float> depth_;
    RasterStats stats_;
};

}  // namespace engine
