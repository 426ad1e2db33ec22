// NavSurface: the walkable areas of one frame of reference (rectangles on its object's local
// x-z plane), the obstacles on it and path finding across them. Agents below it walk in its
// frame, so they ride along when its object moves. Depends on core and nav.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A walkable rectangle in the surface's local x-z plane.
struct NavArea {
    std::string name;
    Vec2 min;  // (x, z)
    Vec2 max;  // (x, z)
};

// Walkable areas and the obstacles switched on over them. Positions are local to the object.
class NavSurface : public Component {
    ENGINE_COMPONENT(NavSurface)
public:
    NavSurface() = default;
    NavSurface(const NavSurface& other) : Component(other), areas_(other.areas_) {}

    // A rectangle centred on (x, z) with the full size (width along x, depth along z).
    void AddArea(std::string name, Vec2 centerXZ, Vec2 sizeXZ);
    const std::vector<NavArea>& areas() const { return areas_; }
    void ClearAreas();

    // Inside some area (edges included).
    bool Contains(Vec2 p) const;
    // The nearest point of the walkable areas; `p` itself when it is walkable.
    Vec2 Snap(Vec2 p) const;
    // The segment stays inside the areas and crosses no obstacle that is on.
    bool SegmentWalkable(Vec2 a, Vec2 b) const;
    // Corner points of a walk from `from` to `to` (both walkable), `to` last; false when the
    // areas do not connect them around the obstacles that are on.
    bool FindPath(Vec2 from, Vec2 to, std::vector<Vec2>& out) const;

    // Obstacles that are on, as local rectangles (refreshed by the navigation step).
    const std::vector<NavArea>& blockers() const { return blockers_; }
    // Pushes a point out of the obstacles that are on (to the nearest walkable edge).
    Vec2 PushOutOfBlockers(Vec2 p, float margin) const;
    // Re-reads the obstacles from the scene (the step does it once per frame).
    void RefreshBlockers();

    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

private:
    void BuildGraph() const;

    std::vector<NavArea> areas_;
    std::vector<NavArea> blockers_;
    // Path graph: portals between touching areas and corners around obstacles.
    mutable std::vector<Vec2> nodes_;
    mutable std::vector<std::vector<std::pair<int, float>>> edges_;
    mutable bool graphBuilt_ = false;
};

}  // namespace engine
