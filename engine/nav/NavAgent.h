// NavAgent: walks its object to a destination over the walkable areas of the surface above it,
// along straight lines between corner points, keeping clear of other agents. Every walk ends:
// start and destination snap onto the areas, arrival allows a small epsilon, and an agent that
// makes no progress for a while is placed at its destination with a warning.
// Depends on core and nav.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/NavSurface.h"

namespace engine {

enum class AvoidanceQuality : uint8_t { None, Medium };

// An agent of the navigation step; positions in its surface's frame, given in world space.
class NavAgent : public Component {
    ENGINE_COMPONENT(NavAgent)
public:
    // Arrival allows at least this much, so a stopping distance of 0 still arrives.
    static constexpr float kArriveEpsilon = 0.05f;
    // Seconds without getting nearer before the agent is placed at its destination.
    static constexpr float kStuckSeconds = 3.0f;

    NavAgent() = default;
    NavAgent(const NavAgent& other);
    ~NavAgent() override;

    float speed = 3.5f;
    float stoppingDistance = 0.0f;
    float radius = 0.3f;
    // Degrees per second the object turns to face where it walks.
    float angularSpeed = 720.0f;
    bool updateRotation = true;
    AvoidanceQuality avoidance = AvoidanceQuality::Medium;
    // Lower values keep their way; higher ones give way.
    int priority = 50;
    // Called once when a walk ends (arrived, placed by the watchdog, or nowhere to go).
    std::function<void()> onArrived;

    // Starts a walk; false (and the walk ends at once) without a surface or a usable point.
    bool SetDestination(Vec3 world);
    // Holds the walk where it is; Resume goes on.
    void Stop() { stopped_ = true; }
    void Resume() { stopped_ = false; }
    bool isStopped() const { return stopped_; }
    // Drops the walk without reporting an end.
    void ResetPath();
    bool hasPath() const { return walking_; }
    bool HasArrived() const { return arrived_; }
    // Path length still to walk (0 without a walk).
    float remainingDistance() const;
    Vec3 destination() const;
    // Velocity of the last step in the surface frame.
    Vec3 velocity() const { return velocity_; }
    // On the walkable areas of a surface (an agent off them is put on when it walks).
    bool IsOnSurface() const;
    // Moves the agent onto the surface at (or nearest to) a world point, dropping the walk.
    bool Warp(Vec3 world);
    NavSurface* Surface() const;
    // Uses this surface instead of the nearest one above the object.
    void SetSurface(NavSurface* surface) { explicit_ = surface; }

    void OnEnable() override;
    void OnDisable() override;
    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

private:
    friend class Nav;
    Vec2 LocalXZ(const NavSurface& s) const;
    void End(bool placeAtDestination);

    Weak<NavSurface> explicit_;
    mutable Weak<NavSurface> cached_;
    mutable const Transform* cachedParent_ = nullptr;
    std::vector<Vec2> path_;  // remaining corner points, destination last
    Vec2 goal_{};
    bool walking_ = false;
    bool stopped_ = false;
    bool arrived_ = false;
    bool endPending_ = false;
    float best_ = 0.0f;
    float stuck_ = 0.0f;
    Vec3 velocity_{};
    uint64_t order_ = 0;
};

}  // namespace engine
