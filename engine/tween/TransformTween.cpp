/*
 * Animates a Transform with float tweens that run from 0 to 1 on the main Tweener. Each Do
 * function gives Bind a way to read the start value and a way to apply a blend, and Bind wires
 * both to the transform's target and life token. Every update is worked out from the stored start
 * value and not from the last result, so errors do not add up. The quaternion helpers below serve
 * the rotating tweens.
 */
#include "engine/tween/TransformTween.h"

#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweener.h"

namespace engine {
namespace {

// Runs `apply(start, blend)` on each update; the start value is read on the first one.
template <class Value, class Read, class Apply>
TweenHandle Bind(Transform& t, float duration, Read read, Apply apply) {
    // A raw pointer that does not keep the object alive. The link set below makes Tweener::Step
    // end the tween before calling in here once the token has expired.
    Transform* target = &t;
    // Shared because copies of the callback must see the same start value, and a lambda that is
    // not mutable cannot change its own captures.
    auto started = std::make_shared<bool>(false);
    auto start = std::make_shared<Value>();
    return Tweener::Main()
        .To(0.0f, 1.0f, duration,
            [target, started, start, read, apply](float blend) {
                // Marked for destruction this frame: leave it be.
                if (target->gameObject().destroyed()) return;
                // The first update comes after any delay, so the start is where the transform
                // stands then. Later loops reuse it.
                if (!*started) {
                    *started = true;
                    *start = read(*target);
                }
                apply(*target, *start, blend);
            })
        .SetTarget(&t)
        .SetLink(t.gameObject().LifeToken());
}

float Dot4(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// An offset that swings `vibrato` times and dies out, 0 at both ends.
float Punch(float p, int vibrato, float elasticity) {
    // Exact zeros at the ends, so the last update puts back the start value without a trace of
    // rounding.
    if (p <= 0.0f || p >= 1.0f) return 0.0f;
    const float swings = static_cast<float>(std::max(1, vibrato));
    // `vibrato` counts half waves. With 10 the first peak is at p = 0.05 with height 0.95, and the
    // next, at 0.15, swings back by 0.85 times the elasticity.
    const float wave = std::sin(p * swings * kPi);
    const float decay = 1.0f - p;
    // Without elasticity the shake only goes the punch's way.
    const float e = std::clamp(elasticity, 0.0f, 1.0f);
    return decay * (wave >= 0.0f ? wave : wave * e);
}

}  // namespace

// `t` is not clamped, so an ease that overshoots turns past the goal and back.
Quat Slerp(const Quat& a, const Quat& b0, float t) {
    Quat b = b0;
    float cos = Dot4(a, b);
    // A quaternion and its negative are the same rotation; flipping one picks the shorter way
    // round.
    if (cos < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cos = -cos;
    }
    float wa = 1.0f - t, wb = t;
    // For nearly equal rotations the sine is close to 0 and dividing by it loses precision. The
    // plain linear weights stay, and the normalisation below corrects the length.
    if (cos < 0.9995f) {
        const float angle = std::acos(std::min(1.0f, cos));
        const float s = std::sin(angle);
        wa = std::sin((1.0f - t) * angle) / s;
        wb = std::sin(t * angle) / s;
    }
    Quat q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    const float len = std::sqrt(Dot4(q, q));
    if (len > 1e-9f) q = {q.x / len, q.y / len, q.z / len, q.w / len};
    return q;
}

Quat LookRotation(Vec3 forward) {
    const Vec3 f = forward.Normalized();
    // Without a direction there is no heading to work out.
    if (f == Vec3{}) return Quat::Identity();
    const float yaw = std::atan2(f.x, f.z) * kRad2Deg;
    // Negated because a positive pitch tips +z downwards: straight up gives -90. The clamp keeps a
    // component that rounding pushed past 1 from turning asin into NaN.
    const float pitch = -std::asin(std::clamp(f.y, -1.0f, 1.0f)) * kRad2Deg;
    return Quat::Euler(pitch, yaw, 0.0f);
}

TweenHandle DoMove(Transform& t, Vec3 world, float duration) {
    return Bind<Vec3>(
        t, duration, [](Transform& x) { return x.position(); },
        [world](Transform& x, const Vec3& from, float b) { x.SetPosition(Lerp(from, world, b)); });
}

TweenHandle DoLocalMove(Transform& t, Vec3 local, float duration) {
    return Bind<Vec3>(
        t, duration, [](Transform& x) { return x.localPosition; },
        [local](Transform& x, const Vec3& from, float b) {
            x.localPosition = Lerp(from, local, b);
        });
}

// The goal becomes a quaternion once, up front. Since Slerp takes the shorter way, going from yaw
// 0 to 270 turns 90 degrees backwards, and a goal of 360 does not turn at all.
TweenHandle DoRotate(Transform& t, Vec3 worldEuler, float duration) {
    const Quat to = Quat::Euler(worldEuler);
    return Bind<Quat>(
        t, duration, [](Transform& x) { return x.rotation(); },
        [to](Transform& x, const Quat& from, float b) { x.SetRotation(Slerp(from, to, b)); });
}

TweenHandle DoLocalRotate(Transform& t, Vec3 localEuler, float duration) {
    const Quat to = Quat::Euler(localEuler);
    return Bind<Quat>(
        t, duration, [](Transform& x) { return x.localRotation; },
        [to](Transform& x, const Quat& from, float b) { x.localRotation = Slerp(from, to, b); });
}

TweenHandle DoScale(Transform& t, Vec3 scale, float duration) {
    return Bind<Vec3>(
        t, duration, [](Transform& x) { return x.localScale; },
        [scale](Transform& x, const Vec3& from, float b) { x.localScale = Lerp(from, scale, b); });
}

TweenHandle DoScale(Transform& t, float scale, float duration) {
    return DoScale(t, Vec3{scale, scale, scale}, duration);
}

TweenHandle DoLookAt(Transform& t, Vec3 worldPoint, float duration) {
    return Bind<Quat>(
        t, duration, [](Transform& x) { return x.rotation(); },
        [worldPoint](Transform& x, const Quat& from, float b) {
            // The goal is taken from where the object stands now, so a moving object keeps
            // turning towards the point.
            const Vec3 d = worldPoint - x.position();
            // Standing on the point leaves no direction to face, so the rotation stays as it is
            // for this update.
            if (d.Length() < 1e-6f) return;
            x.SetRotation(Slerp(from, LookRotation(d), b));
        });
}

// Linear replaces the default ease because Punch already shapes the motion; a curve on top would
// space the swings unevenly.
TweenHandle DoPunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Bind<Vec3>(
               t, duration, [](Transform& x) { return x.localScale; },
               [=](Transform& x, const Vec3& from, float p) {
                   x.localScale = from + punch * Punch(p, vibrato, elasticity);
               })
        .SetEase(Ease::Linear);
}

TweenHandle DoPunchPosition(Transform& t, Vec3 punch, float duration, int vibrato,
                            float elasticity) {
    return Bind<Vec3>(
               t, duration, [](Transform& x) { return x.localPosition; },
               [=](Transform& x, const Vec3& from, float p) {
                   x.localPosition = from + punch * Punch(p, vibrato, elasticity);
               })
        .SetEase(Ease::Linear);
}

// Matches by the address that Bind set as target, and only on the main Tweener. Returns how many
// tweens it ended.
int KillTweens(const Transform& t, bool complete) {
    return Tweener::Main().KillTarget(&t, complete);
}

}  // namespace engine
