// PathTween: a smooth path through points (Catmull-Rom, sampled into straight pieces of equal
// share per segment and walked at even speed) and a tween that moves a value 0 to 1 along it.
// Depends on engine/tween/Tweener and core math.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

// A Catmull-Rom path through every point, sampled `resolution` times per segment.
class CatmullRomPath {
public:
    CatmullRomPath() = default;
    CatmullRomPath(std::vector<Vec3> points, int resolution = 10);

    // The point on the curve of segment i (from point i to point i + 1) at t in 0..1.
    static Vec3 Segment(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t);
    // The point at share `s` (0 to 1) of the path's length.
    Vec3 At(float s) const;
    float Length() const { return length_; }
    const std::vector<Vec3>& points() const { return points_; }

private:
    std::vector<Vec3> points_;
    std::vector<Vec3> samples_;
    std::vector<float> distance_;  // from the start, per sample
    float length_ = 0;
};

// Moves along the path over `duration` seconds, calling `onPosition` every frame with the
// point; the ease shapes the progress (set it on the handle). Fewer than two points: the
// single point (or nothing) at once, then completion at the end of the duration.
TweenHandle PathTween(Tweener& tweener, std::vector<Vec3> points, float duration,
                      std::function<void(const Vec3&)> onPosition, int resolution = 10);

}  // namespace engine
