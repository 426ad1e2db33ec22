// FrameFingerprint: a 64-bit digest of one frame's draw list, so the window's loop can tell a
// frame that would look exactly like the one on screen and leave it undrawn.
#pragma once

#include <cstdint>

#include "engine/render/DrawList.h"

namespace catline {

uint64_t FrameFingerprint(const engine::DrawList& list);

}  // namespace catline
