// Physics: the world of box colliders: ray casts returning the nearest hit, and the trigger
// step that reports enter and exit once per crossing. Depends on core and physics/BoxCollider.
#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

class BoxCollider;

// What a ray cast found.
struct RaycastHit {
    BoxCollider* collider = nullptr;
    float distance = 0.0f;
    Vec3 point{};
};

// The registered colliders. Ray casts see the boxes as they were at the last sync: the trigger
// step syncs, and a cast syncs first when the frame has moved on since.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Nearest collider along the ray within maxDistance; a ray starting inside a box hits it at
    // distance 0. Triggers count only when asked; colliders that are no ray target never do.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        bool hitTriggers = false);
    // World boxes of every collider from their transforms now.
    static void SyncTransforms();
    // Syncs, then reports the trigger contacts that began and ended since the last step.
    static void Step();

    // Registers BoxCollider with the component registry.
    static void RegisterComponents();

    static size_t ColliderCount();
    static size_t ContactCount();
    // Forgets every collider and contact without callbacks (tests, a fresh game).
    static void Reset();

private:
    friend class BoxCollider;
    static void Add(BoxCollider& collider);
    // Ends the collider's contacts (exit callbacks for the ones that had entered).
    static void Remove(BoxCollider& collider);
    // Drops the collider without callbacks.
    static void Forget(BoxCollider& collider);
    // With `shared`, the world matrices come from this sync's pass (Transform::WorldMatrixInPass)
    // and a box whose matrix, centre and size stand is left as it is.
    static void Sync(BoxCollider& collider, bool shared = false);
};

}  // namespace engine
