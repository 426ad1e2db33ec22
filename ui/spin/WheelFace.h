// WheelFace: the coloured face of the prize wheel: one flat sector per prize with a thin seam
// between them, drawn as plain triangles in the object's own (turning) frame, so a turning
// wheel costs the software renderer little.
#pragma once

#include "engine/ui/Graphic.h"

namespace catline {

class WheelFace : public engine::Graphic {
    ENGINE_COMPONENT(WheelFace)
public:
    // Triangles along the rim of each sector.
    static constexpr int kArcSteps = 6;

    WheelFace() { raycastTarget = false; }
    WheelFace(const WheelFace& other) : Graphic(other), segments(other.segments) {}

    // How many sectors the face shows (at least one).
    int segments = 8;

    void Emit(engine::DrawList& list, const engine::CanvasPixels& px) const override;
    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;
};

}  // namespace catline
