/*
 * Builds and applies rotations and affine transforms, and eases a single float toward a target.
 * Quaternion and matrix products share one rule: the right factor acts first, so parent * child
 * takes a child's point into the parent's space. Rotate, and TRS through it, gives a pure rotation
 * only for a unit quaternion, which is why LookRotation and Slerp normalize what they return. No
 * state is kept between calls; the velocity in SmoothDamp belongs to the caller.
 */
#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.Normalized();
    float half = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    Quat qx = AngleAxis(xDeg, {1, 0, 0});
    Quat qy = AngleAxis(yDeg, {0, 1, 0});
    Quat qz = AngleAxis(zDeg, {0, 0, 1});
    return qy * qx * qz;
}

Vec3 Quat::ToEuler() const {
    // Inverse of Euler(): y * x * z order.
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin would return NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ex = std::asin(sinX);
    float ey, ez;
    if (std::fabs(sinX) < 0.9999f) {
        ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    } else {
        // With x at 90 degrees, y and z turn about the same axis, so only their combination can be
        // recovered; z becomes 0 and y takes it all. Euler(90, 30, 10) comes back as about (90,
        // 20, 0).
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0.0f;
    }
    auto wrap = [](float d) { return d < 0.0f ? d + 360.0f : d; };
    return {wrap(ex * kRad2Deg), wrap(ey * kRad2Deg), wrap(ez * kRad2Deg)};
}

Quat Quat::Normalized() const {
    const float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n < 1e-12f) return Identity();
    return {x / n, y / n, z / n, w / n};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.Normalized();
    if (f == Vec3{}) return Identity();
    Vec3 r = Cross(up, f);
    if (r.Length() < 1e-6f) {
        // Looking straight along `up`: any right vector will do; take the world x axis.
        r = Cross(Vec3{0, 0, f.y > 0 ? -1.0f : 1.0f}, f);
        if (r.Length() < 1e-6f) r = {1, 0, 0};
    }
    r = r.Normalized();
    const Vec3 u = Cross(f, r);
    // Rotation matrix with columns r, u, f, converted to a quaternion.
    const float m00 = r.x, m11 = u.y, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quat q;
    // Each branch divides by four times a component that is large in its case, which keeps s away
    // from zero. Facing (0, 0, -1) with the default up gives a trace of -1 and takes the m11
    // branch with s = 4: q = (0, 1, 0, 0), a half turn about y.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q.Normalized();
}

Quat Quat::Slerp(const Quat& a, const Quat& bIn, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    Quat b = bIn;
    float cosTheta = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation, so negating b on a negative dot takes the shorter way round.
    if (cosTheta < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    float wa = 1.0f - t, wb = t;
    // Nearly equal rotations keep the linear weights, as sin(theta) gets too close to zero to
    // divide by; Normalized() then restores unit length.
    if (cosTheta < 0.9995f) {
        const float theta = std::acos(cosTheta);
        const float s = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

// The dot is the cosine of half the angle between the two, hence the doubling; fabs treats q and
// -q as one rotation, so the result lies in 0 to 180.
float Quat::Angle(const Quat& a, const Quat& b) {
    const float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    if (deltaTime <= 0.0f) return current;
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x): with smoothTime 0.2 and deltaTime 0.02, x is 0.2 and decay about
    // 0.819.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    if (maxSpeed > 0.0f) {
        // Capping the distance caps the speed: with maxSpeed 10 and smoothTime 0.2, the pull is
        // that of a goal at most 2 units away.
        const float maxChange = maxSpeed * smoothTime;
        change = std::clamp(change, -maxChange, maxChange);
    }
    const float goal = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float out = goal + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = deltaTime > 0.0f ? (out - target) / deltaTime : 0.0f;
    }
    return out;
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Expands q * v * conjugate(q) into two cross products; 90 degrees about y takes (0, 0, 1) to (1,
// 0, 0).
Vec3 Quat::Rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Cross(u, v) * 2.0f;
    return v + t * w + Cross(u, t);
}

Mat4 Mat4::TRS(Vec3 t, const Quat& r, Vec3 s) {
    Mat4 out;
    Vec3 cx = r.Rotate({1, 0, 0}) * s.x;
    Vec3 cy = r.Rotate({0, 1, 0}) * s.y;
    Vec3 cz = r.Rotate({0, 0, 1}) * s.z;
    out.m[0] = cx.x;
    out.m[1] = cx.y;
    out.m[2] = cx.z;
    out.m[3] = 0;
    out.m[4] = cy.x;
    out.m[5] = cy.y;
    out.m[6] = cy.z;
    out.m[7] = 0;
    out.m[8] = cz.x;
    out.m[9] = cz.y;
    out.m[10] = cz.z;
    out.m[11] = 0;
    out.m[12] = t.x;
    out.m[13] = t.y;
    out.m[14] = t.z;
    out.m[15] = 1;
    return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 out;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + r] * o.m[c * 4 + k];
            out.m[c * 4 + r] = sum;
        }
    }
    return out;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::InverseAffine() const {
    // Invert the upper 3x3 by cofactors, then the translation.
    const float a = m[0], b = m[4], c = m[8];
    const float d = m[1], e = m[5], f = m[9];
    const float g = m[2], h = m[6], i = m[10];
    float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Mat4 out;
    // A flattened matrix has no inverse, so the default identity is returned instead, as it is for
    // a uniform scale of 1e-7, whose det is 1e-21.
    if (std::fabs(det) < 1e-20f) return out;
    float inv = 1.0f / det;
    float r[9] = {(e * i - f * h) * inv, (c * h - b * i) * inv, (b * f - c * e) * inv,
                  (f * g - d * i) * inv, (a * i - c * g) * inv, (c * d - a * f) * inv,
                  (d * h - e * g) * inv, (b * g - a * h) * inv, (a * e - b * d) * inv};
    // r is row-major; store column-major.
    out.m[0] = r[0];
    out.m[4] = r[1];
    out.m[8] = r[2];
    out.m[1] = r[3];
    out.m[5] = r[4];
    out.m[9] = r[5];
    out.m[2] = r[6];
    out.m[6] = r[7];
    out.m[10] = r[8];
    Vec3 t{m[12], m[13], m[14]};
    // Needs the 3x3 part above already stored: the inverse offset is the old one taken through it
    // and negated.
    out.m[12] = -(out.m[0] * t.x + out.m[4] * t.y + out.m[8] * t.z);
    out.m[13] = -(out.m[1] * t.x + out.m[5] * t.y + out.m[9] * t.z);
    out.m[14] = -(out.m[2] * t.x + out.m[6] * t.y + out.m[10] * t.z);
    return out;
}

}  // namespace engine
