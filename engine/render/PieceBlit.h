// PieceBlit: the interface's pictures made once at the size and tint they are drawn with
// (premultiplied, so that a copy is one multiply per channel pair), then copied 1:1 into the
// frame with our own blend loop; and plain rectangles filled or blended under a clip.
// Depends on render/Rasterizer (PixelTarget, Texels).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Rasterizer.h"

namespace engine {

// A rectangle in whole pixels, x0/y0 in, x1/y1 out.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

// The pixels whose centres lie inside a rectangle, as the rasterizer fills.
PixelBox CentresInside(const PixelRect& r);
PixelBox Intersect(const PixelBox& a, const PixelBox& b);

// A picture at its drawn size: premultiplied RGBA with red in the low byte.
struct Piece {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    bool opaque = false;  // every pixel fully covered: copied without blending
};

// The `src` part of `texels` scaled to width x height (sampled between the four nearest
// texels at each pixel centre, like a filtered stretch) and tinted by the RGBA bytes.
Piece MakePiece(const Texels& texels, const PixelRect& src, int width, int height,
                const uint8_t tint[4]);
// A picture of 32-bit straight-alpha pixels with the given channel shifts, tinted.
Piece PieceFromPixels(const uint32_t* pixels, int width, int height, int pitchPixels, int rShift,
                      int gShift, int bShift, int aShift, const uint8_t tint[4]);

// Copies the piece with its top left at (x, y), inside `clip`, faded by `alpha` (255: as it
// is). Returns the pixels written.
uint64_t BlitPiece(const PixelTarget& target, const Piece& piece, int x, int y,
                   const PixelBox& clip, uint8_t alpha = 255);
// Fills the box with a colour, blended by its alpha (255 overwrites).
uint64_t FillBox(const PixelTarget& target, const PixelBox& box, uint8_t r, uint8_t g, uint8_t b,
                 uint8_t a);

}  // namespace engine
