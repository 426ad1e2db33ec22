// CanvasScaler: how many pixels one canvas unit covers on the current screen (a constant
// factor, or scaled from a reference resolution by width, height or a blend of both).
// Depends on core.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Component {
    ENGINE_COMPONENT(CanvasScaler)
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vec2 referenceResolution{800.0f, 600.0f};
    // Expand shows the whole reference area (the smaller ratio), Shrink fills the screen.
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 follows the width, 1 the height (blended linearly in between).
    float matchWidthOrHeight = 0.0f;
    // The player's interface size on top of the screen's (1: as computed). Growing stops where
    // the canvas would become smaller than minCanvasSize (in canvas units; 0: no limit).
    float userScale = 1.0f;
    Vec2 minCanvasSize{};

    // Pixels per canvas unit on a screen of this size (never zero).
    float ScaleFor(float screenWidth, float screenHeight) const;

    void Read(const nlohmann::json& fields) override;
    void Write(nlohmann::json& fields) const override;
};

}  // namespace engine
