/*
 * Keeps the recent world positions of the object and turns them into a ribbon of quads whose width
 * and colour shift with age. LateUpdate passes the frame time to Simulate, which drops expired
 * points and records new ones. AppendQuads works on a copy of that list, so drawing leaves the
 * trail unchanged.
 */
#include "engine/anim/TrailRenderer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace

void TrailRenderer::LateUpdate() { Simulate(Time::deltaTime()); }

void TrailRenderer::Simulate(float dt) {
    const float life = std::max(0.001f, time);
    for (Point& p : points_) p.age += std::max(0.0f, dt);
    // New points join at the back with age 0 and all age equally, so the expired ones form a
    // prefix that one erase removes.
    const auto alive = std::find_if(points_.begin(), points_.end(),
                                    [life](const Point& p) { return p.age < life; });
    points_.erase(points_.begin(), alive);
    if (!emitting || !HasOwner()) return;
    const Vec3 here = transform().position();
    if (points_.empty() || Distance(points_.back().position, here) >= minVertexDistance) {
        points_.push_back({here, 0.0f});
    }
}

void TrailRenderer::AppendQuads(const QuadView& view, std::vector<BillboardQuad>& out) const {
    const Vec3 cameraPosition = view.position, cameraForward = view.forward;
    if (points_.empty()) return;
    // The head follows the object even between points.
    std::vector<Point> line = points_;
    if (emitting && HasOwner()) {
        const Vec3 here = transform().position();
        // A resting object adds no head point, since a segment of no length gives the cross
        // product below no direction.
        if (Distance(line.back().position, here) > 1e-4f) line.push_back({here, 0.0f});
    }
    if (line.size() < 2) return;
    // Same floor as in Simulate, so the divisions by life stay finite when time is 0.
    const float life = std::max(0.001f, time);
    // Offset from the line to the ribbon's edge, perpendicular to the path and to the direction to
    // the camera. With widths 0.3 and 0.0 and life 0.5, age 0.25 gives t 0.5, width 0.15 and an
    // offset 0.075 long.
    auto side = [&](size_t i) {
        const Vec3 a = line[i == 0 ? 0 : i - 1].position;
        const Vec3 b = line[i + 1 < line.size() ? i + 1 : i].position;
        Vec3 s = Cross(b - a, cameraPosition - line[i].position).Normalized();
        const float t = std::clamp(line[i].age / life, 0.0f, 1.0f);
        return s * ((startWidth + (endWidth - startWidth) * t) * 0.5f);
    };
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec3 s0 = side(i), s1 = side(i + 1);
        BillboardQuad q;
        q.corners[0] = line[i].position - s0;
        q.corners[1] = line[i + 1].position - s1;
        q.corners[2] = line[i + 1].position + s1;
        q.corners[3] = line[i].position + s0;
        const float t = std::clamp((line[i].age + line[i + 1].age) * 0.5f / life, 0.0f, 1.0f);
        q.color = Mix(startColor, endColor, t);
        q.depth = Dot((line[i].position + line[i + 1].position) * 0.5f, cameraForward);
        out.push_back(q);
    }
}

void TrailRenderer::Read(const nlohmann::json& f) {
    Behaviour::Read(f);
    ReadField(f, "time", time);
    ReadField(f, "minVertexDistance", minVertexDistance);
    ReadField(f, "startWidth", startWidth);
    ReadField(f, "endWidth", endWidth);
    ReadField(f, "startColor", startColor);
    ReadField(f, "endColor", endColor);
    ReadField(f, "emitting", emitting);
}

void TrailRenderer::Write(nlohmann::json& f) const {
    Behaviour::Write(f);
    f["time"] = time;
    f["emitting"] = emitting;
    f["points"] = points_.size();
}

}  // namespace engine
