// VelmoGraphicRaycaster: the pointer hit test of a 2D canvas. Of all graphics under the
// pointer it reports only the one drawn on top, so a press reaches one control.
#pragma once

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandler.h"

namespace catline {

class VelmoGraphicRaycaster : public engine::BaseRaycaster {
    ENGINE_COMPONENT(VelmoGraphicRaycaster)
public:
    VelmoGraphicRaycaster() = default;
    VelmoGraphicRaycaster(const VelmoGraphicRaycaster& other)
        : BaseRaycaster(other), ignoreReversedGraphics(other.ignoreReversedGraphics) {}

    // Interface canvases are drawn over the screen without a camera.
    const void* TargetCamera = nullptr;
    bool ignoreReversedGraphics = true;

    void Awake() override;
    void Raycast(const engine::PointerEventData& event,
                 std::vector<engine::RaycastResult>& results) override;
    engine::Canvas* canvas() const { return canvas_; }

private:
    engine::Canvas* canvas_ = nullptr;
};

}  // namespace catline
