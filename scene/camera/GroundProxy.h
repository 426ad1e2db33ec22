// GroundProxy: on the ground; a press on the ground closes every open carriage panel. The
// ground takes presses through its collider (one as wide as the station is added when the
// template has none).
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ColliderInput.h"
#include "engine/ui/PointerHandler.h"

namespace catline {

class GroundProxy final : public engine::Component,
                          public engine::PointerHandler,
                          public engine::ColliderPointerHandler {
    ENGINE_COMPONENT(GroundProxy)
public:
    void Awake() override;
    bool HandlesPress() const override { return true; }
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnColliderDown(const engine::ColliderPointerEvent& event) override;
};

}  // namespace catline
