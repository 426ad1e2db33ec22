// NavObstacle: a box footprint that agents of the surface above it may not walk through while
// it is enabled. Depends on core and nav.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class NavSurface;

// Switched with SetEnabled; the footprint is its box's outline on the surface plane.
class NavObstacle : public Component {
    ENGINE_COMPONENT(NavObstacle)
public:
    NavObstacle() = default;
    NavObstacle(const NavObstacle& other)
        : Component(other), center(other.center), size(other.size) {}
    ~NavObstacle() override;

    Vec3 center{};
    Vec3 size{1.0f, 1.0f, 1.0f};

    void OnEnable() override;
    void OnDisable() override;
    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

    // The surface it stands on: the nearest one above it, else the first in the scene.
    NavSurface* Surface() const;
    // Its footprint in that surface's local x-z plane (min, max).
    bool Footprint(const NavSurface& surface, Vec2& min, Vec2& max) const;
};

}  // namespace engine
