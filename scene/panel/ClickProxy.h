// ClickProxy: a tap receiver on a scene object's collider: a press calls `pointDown`, a
// release on the same object (a tap) calls `ClickAction`.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/physics/ColliderInput.h"

namespace catline {

class ClickProxy : public engine::Component, public engine::ColliderPointerHandler {
    ENGINE_COMPONENT(ClickProxy)
public:
    std::function<void()> pointDown;
    std::function<void()> ClickAction;

    ClickProxy() = default;
    // Callbacks belong to the live object; a clone starts without.
    ClickProxy(const ClickProxy& other) : Component(other), ColliderPointerHandler(other) {}

    void OnColliderDown(const engine::ColliderPointerEvent&) override {
        if (pointDown) pointDown();
    }
    void OnColliderClick(const engine::ColliderPointerEvent&) override {
        if (ClickAction) ClickAction();
    }
};

}  // namespace catline
