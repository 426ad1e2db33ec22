/*
 * Holds a box's shape and trigger settings, and joins or leaves Physics as it is enabled or
 * disabled.
 */
#include "engine/physics/BoxCollider.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Fields.h"

namespace engine {

// registered_ is not copied: being in Physics belongs to the original, and the copy joins through
// its own OnEnable.
BoxCollider::BoxCollider(const BoxCollider& other)
    : Component(other),
      center(other.center),
      size(other.size),
      isTrigger(other.isTrigger),
      triggerTag(other.triggerTag),
      rayTarget(other.rayTarget) {}

BoxCollider::~BoxCollider() {
    // Destroyed without a disable (a detached object): leave the world quietly.
    if (registered_) Physics::Forget(*this);
}

bool BoxCollider::CompareTag(std::string_view tag) const {
    // The owner test must come first; without an owner the answer is false for every tag.
    return HasOwner() && gameObject().tag() == tag;
}

void BoxCollider::OnEnable() { Physics::Add(*this); }
void BoxCollider::OnDisable() { Physics::Remove(*this); }

void BoxCollider::Read(const nlohmann::json& fields) {
    Component::Read(fields);
    ReadField(fields, "center", center);
    ReadField(fields, "size", size);
    ReadField(fields, "isTrigger", isTrigger);
    ReadField(fields, "triggerTag", triggerTag);
    ReadField(fields, "rayTarget", rayTarget);
}

void BoxCollider::Write(nlohmann::json& fields) const {
    Component::Write(fields);
    fields["center"] = {center.x, center.y, center.z};
    fields["size"] = {size.x, size.y, size.z};
    fields["isTrigger"] = isTrigger;
    // The tag is written only when set and rayTarget only when false, so a reader must treat a
    // missing rayTarget as true.
    if (!triggerTag.empty()) fields["triggerTag"] = triggerTag;
    if (!rayTarget) fields["rayTarget"] = false;
}

}  // namespace engine
