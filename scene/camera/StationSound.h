// StationSound: plays an effect of the station (horn, brakes, gates, cats, fares) at its place
// in the world, quieter the farther it is from the part of the line the camera looks at.
#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace catline::StationSound {

// Along the line, within this distance of the view's middle a sound plays at full volume; it
// falls off to kFarLoudness at kFar and beyond.
inline constexpr float kNear = 12.0f;
inline constexpr float kFar = 60.0f;
inline constexpr float kFarLoudness = 0.25f;

// 0..1 for a sound at `world`; 1 without a camera.
float Loudness(const engine::Vec3& world);
void Play(std::string_view name, const engine::Vec3& world);

}  // namespace catline::StationSound
