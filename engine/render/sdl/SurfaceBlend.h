// SurfaceBlend: blends flat translucent rectangles straight into a 32-bit surface, for the
// software renderer, whose own blended fills cost several times as much per pixel (a frame
// of particles is hundreds of them). Depends on SDL2 and render/DrawList.
#pragma once

#include <cstddef>

#include "engine/render/DrawList.h"

struct SDL_Surface;

namespace engine {

// A fill this path can draw: upright, unclipped and neither invisible nor opaque.
bool IsBlendedRect(const DrawCmd& cmd);
// Blends the fills (each IsBlendedRect) over the surface in order; false, drawing nothing,
// when the surface is not a 32-bit format with 8-bit channels at the usual places.
bool BlendRects(SDL_Surface& surface, const DrawCmd* cmds, size_t count);

}  // namespace engine
