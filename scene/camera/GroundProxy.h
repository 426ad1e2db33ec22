// GroundProxy: on the ground's collider; a press on the ground closes every open carriage panel.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace catline {

class GroundProxy final : public engine::Component, public engine::PointerHandler {
    ENGINE_COMPONENT(GroundProxy)
public:
    bool HandlesPress() const override { return true; }
    void OnPointerDown(const engine::PointerEventData& data) override;
};

}  // namespace catline
