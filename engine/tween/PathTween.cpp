/*
 * Turns a curve through points into a chain of straight pieces once, at construction, and records
 * the distance walked up to each sample. Looking up by distance instead of by curve parameter is
 * what evens out the speed. PathTween drives that lookup with a float tween from 0 to 1, so only
 * the ease changes the pace.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>
#include <memory>

namespace engine {

Vec3 CatmullRomPath::Segment(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3,
                             float t) {
    const float t2 = t * t, t3 = t2 * t;
    // The uniform Catmull-Rom basis: passes through p1 at t = 0 and p2 at t = 1.
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, int resolution)
    : points_(std::move(points)) {
    resolution = std::max(1, resolution);
    const size_t n = points_.size();
    if (n == 0) return;
    // The first point goes in once and each segment adds only k = 1 and up, so joints are not
    // doubled: 3 points at resolution 10 give 21 samples.
    samples_.push_back(points_[0]);
    for (size_t i = 0; i + 1 < n; ++i) {
        // The ends repeat their own point as the missing neighbour.
        const Vec3& p0 = points_[i == 0 ? 0 : i - 1];
        const Vec3& p3 = points_[std::min(i + 2, n - 1)];
        for (int k = 1; k <= resolution; ++k) {
            samples_.push_back(Segment(p0, points_[i], points_[i + 1], p3,
                                       static_cast<float>(k) / static_cast<float>(resolution)));
        }
    }
    distance_.assign(samples_.size(), 0.0f);
    for (size_t i = 1; i < samples_.size(); ++i) {
        distance_[i] = distance_[i - 1] + (samples_[i] - samples_[i - 1]).Length();
    }
    length_ = distance_.back();
}

Vec3 CatmullRomPath::At(float s) const {
    if (samples_.empty()) return {};
    // With no length there is nothing to divide by, so the share only chooses between first and
    // last sample.
    if (samples_.size() == 1 || length_ <= 0) return s < 1.0f ? samples_.front() : samples_.back();
    // The clamp holds an ease that overshoots, such as OutBack, at the ends of the path.
    const float d = std::clamp(s, 0.0f, 1.0f) * length_;
    // Finds the first sample at or beyond d. With distances 0, 2, 6 and d = 3 that is index 2, a
    // quarter of the way from sample 1.
    const auto it = std::lower_bound(distance_.begin(), distance_.end(), d);
    if (it == distance_.begin()) return samples_.front();
    if (it == distance_.end()) return samples_.back();
    const size_t i = static_cast<size_t>(it - distance_.begin());
    const float span = distance_[i] - distance_[i - 1];
    const float t = span > 0 ? (d - distance_[i - 1]) / span : 1.0f;
    return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * t;
}

TweenHandle PathTween(Tweener& tweener, std::vector<Vec3> points, float duration,
                      std::function<void(const Vec3&)> onPosition, int resolution) {
    // Shared, so copies of the callback use one path instead of copying its samples.
    auto path = std::make_shared<CatmullRomPath>(std::move(points), resolution);
    return tweener.To(0.0f, 1.0f, duration, [path, onPosition = std::move(onPosition)](float s) {
        if (onPosition && !path->points().empty()) onPosition(path->At(s));
    });
}

}  // namespace engine
