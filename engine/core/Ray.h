// Ray: a half-line in world space, from a camera through a screen point. Depends on Math.
#pragma once

#include "engine/core/Math.h"

namespace engine {

// A ray with an origin and a unit direction; points along it are origin + direction * t, t >= 0.
struct Ray {
    Vec3 origin;
    Vec3 direction{0.0f, 0.0f, 1.0f};
    Vec3 GetPoint(float t) const { return origin + direction * t; }
};

}  // namespace engine
