/*
 * Registers a box with Nav while enabled and projects it onto a surface's plane as an axis-aligned
 * rectangle. NavSurface::RefreshBlockers asks Surface which surface the box belongs to, then
 * Footprint for the rectangle.
 */
#include "engine/nav/NavObstacle.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavSurface.h"
#include "engine/resources/Fields.h"

namespace engine {

NavObstacle::~NavObstacle() { Nav::Remove(*this); }

void NavObstacle::OnEnable() { Nav::Add(*this); }
void NavObstacle::OnDisable() { Nav::Remove(*this); }

NavSurface* NavObstacle::Surface() const {
    if (!HasOwner()) return nullptr;
    if (NavSurface* s = gameObject().GetComponentInParent<NavSurface>()) return s;
    Scene* scene = gameObject().scene();
    return scene ? scene->FindObjectOfType<NavSurface>() : nullptr;
}

bool NavObstacle::Footprint(const NavSurface& surface, Vec2& min, Vec2& max) const {
    if (!HasOwner()) return false;
    const Mat4 toSurface =
        surface.transform().worldToLocalMatrix() * transform().localToWorldMatrix();
    // The extents start inverted so that the first corner replaces them. A turned box gets its
    // bounding rectangle: 1 by 1 at 45 degrees covers about 1.41 by 1.41.
    const Vec3 h = size * 0.5f;
    min = {1e30f, 1e30f};
    max = {-1e30f, -1e30f};
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the signs: i = 5 is +x, -y, +z.
        const Vec3 corner{center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y),
                          center.z + ((i & 4) ? h.z : -h.z)};
        const Vec3 p = toSurface.MultiplyPoint(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.z)};
    }
    // A footprint without width or depth is refused, so it never becomes a blocker.
    return max.x > min.x && max.y > min.y;
}

void NavObstacle::Read(const nlohmann::json& fields) {
    Component::Read(fields);
    ReadField(fields, "center", center);
    ReadField(fields, "size", size);
}

void NavObstacle::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    fields["center"] = {center.x, center.y, center.z};
    fields["size"] = {size.x, size.y, size.z};
}

}  // namespace engine
