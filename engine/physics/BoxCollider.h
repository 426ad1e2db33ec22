// BoxCollider: an oriented box on a scene object that ray casts and presses hit, or, as a
// trigger volume, reports the colliders that enter and leave it. Depends on core and physics.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A box in its object's local frame (centre and full size). It takes part in ray casts and
// triggers while it is enabled on an active object; disabling it ends its trigger contacts.
class BoxCollider : public Component {
    ENGINE_COMPONENT(BoxCollider)
public:
    BoxCollider() = default;
    // A copy keeps the shape and the filter, not the callbacks of the original.
    BoxCollider(const BoxCollider& other);
    ~BoxCollider() override;

    Vec3 center{};
    Vec3 size{1.0f, 1.0f, 1.0f};
    bool isTrigger = false;
    // A trigger reports only colliders whose object carries this tag (empty: every collider).
    std::string triggerTag;
    // Off: ray casts and presses pass through it; triggers still feel it (a walker that must
    // not take the presses meant for what it stands in).
    bool rayTarget = true;
    std::function<void(BoxCollider& other)> onTriggerEnter;
    std::function<void(BoxCollider& other)> onTriggerExit;

    // The tag of the collider's object.
    bool CompareTag(std::string_view tag) const;
    // Registered with the physics world (enabled on an active object in a scene).
    bool registered() const { return registered_; }

    void OnEnable() override;
    void OnDisable() override;
    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;

private:
    friend class Physics;
    bool registered_ = false;
    // World box of the last sync: centre, unit axes, half extents, and world-to-box matrix.
    Vec3 worldCenter_{};
    Vec3 axis_[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 half_{0.5f, 0.5f, 0.5f};
    Vec3 aabbHalf_{0.5f, 0.5f, 0.5f};
    bool degenerate_ = false;
    // What the box was worked out from: the world matrix's version (0: none), centre and size.
    uint64_t syncedVersion_ = 0;
    Vec3 syncedCenter_{}, syncedSize_{};
};

}  // namespace engine
