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

class NavObstacle;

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
    NavSurface() { ++surfacesVersion_; }
    NavSurface(const NavSurface& other) : Component(other), areas_(other.areas_) {
        ++surfacesVersion_;
    }
    ~NavSurface() override { ++surfacesVersion_; }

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
    // Re-reads the obstacles from the scene (the step does it once per frame, and every walk
    // that starts); a quick look when nothing has moved since the last time.
    void RefreshBlockers();

    void OnEnable() override { ++surfacesVersion_; }
    void OnDisable() override { ++surfacesVersion_; }

    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

private:
    // Inside the areas from end to end, obstacles aside.
    bool Covered(Vec2 a, Vec2 b) const;
    // Crosses an obstacle that is on.
    bool Blocked(Vec2 a, Vec2 b) const;
    // The walk between graph nodes i and j (portal pairs use the coverage kept per layout).
    bool NodesSeeEachOther(int i, int j) const;
    // Portals and their coverage, once per set of areas.
    void BuildPortals() const;
    // Corners round the obstacles, whenever those move; cheap, so it may run every frame.
    void BuildCorners() const;

    // Still as RefreshBlockers last read them: no obstacle or surface came or went, and none
    // of them moved, was moved in the hierarchy or changed its box.
    bool BlockersUnchanged(uint64_t pass) const;

    std::vector<NavArea> areas_;
    std::vector<NavArea> blockers_;
    // What RefreshBlockers read, to tell when it must read again.
    struct SeenObstacle {
        const NavObstacle* obstacle;
        uint64_t worldVersion;
        Vec3 center, size;
    };
    std::vector<SeenObstacle> seen_;
    uint64_t seenObstacles_ = 0, seenSurfaces_ = 0, seenWorld_ = 0;
    // Counts surfaces made, switched and gone: an obstacle's surface may change with them.
    static inline uint64_t surfacesVersion_ = 1;

    // Path graph: portals between touching areas first, then corners around obstacles. Edges
    // are found during the search, as far as it needs them.
    mutable std::vector<Vec2> nodes_;
    mutable size_t portalCount_ = 0;
    mutable std::vector<char> portalsCovered_;  // portalCount_ squared
    mutable bool portalsBuilt_ = false;
    mutable bool cornersBuilt_ = false;
    // The search's scratch, kept so a walk allocates nothing.
    struct Open {
        float f, g;
        int node, from;
        bool operator>(const Open& o) const { return f > o.f; }
    };
    mutable std::vector<Open> open_;
    mutable std::vector<char> closed_;
    mutable std::vector<int> prev_;
};

}  // namespace engine
