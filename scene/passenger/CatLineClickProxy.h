// CatLineClickProxy: on a queue's collider: a tap released on it speeds up the ticket check.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/physics/ColliderInput.h"

namespace catline {

class CatLineClickProxy final : public engine::Component, public engine::ColliderPointerHandler {
    ENGINE_COMPONENT(CatLineClickProxy)
public:
    CatLineClickProxy() = default;
    // A copy does not keep the receiver of the original.
    CatLineClickProxy(const CatLineClickProxy& other) : Component(other) {}

    std::function<void()> onClick;
    void OnColliderClick(const engine::ColliderPointerEvent& /*event*/) override {
        if (onClick) onClick();
    }
};

}  // namespace catline
