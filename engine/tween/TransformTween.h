// TransformTween: tweens bound to a transform (move, local move, rotate, scale, look-at,
// punch) on the main tween clock. Each takes its start value when it starts moving, ends
// quietly with its object, and has the transform as target, so KillTweens stops them all.
// Depends on core and tween.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Transform;

// To a world position.
TweenHandle DoMove(Transform& t, Vec3 world, float duration);
TweenHandle DoLocalMove(Transform& t, Vec3 local, float duration);
// To world (or local) Euler angles, along the shorter way.
TweenHandle DoRotate(Transform& t, Vec3 worldEuler, float duration);
TweenHandle DoLocalRotate(Transform& t, Vec3 localEuler, float duration);
TweenHandle DoScale(Transform& t, Vec3 scale, float duration);
TweenHandle DoScale(Transform& t, float scale, float duration);
// Turns the object's forward (+z) towards a world point.
TweenHandle DoLookAt(Transform& t, Vec3 worldPoint, float duration);
// Shakes the scale (or local position) by `punch` and settles back on the start value;
// `vibrato` swings over the duration, `elasticity` 0 (no swing back) to 1.
TweenHandle DoPunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                         float elasticity = 1.0f);
TweenHandle DoPunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
// Stops every tween bound to the transform (jumping to their ends when `complete`).
int KillTweens(const Transform& t, bool complete = false);

// The rotation that looks along `forward` with +y up as far as it can.
Quat LookRotation(Vec3 forward);
// Shortest-way blend of two rotations.
Quat Slerp(const Quat& a, const Quat& b, float t);

}  // namespace engine
