// UIResolutionAdapter: sets how a canvas scales its interface to the screen, keeping the scale
// within [minScale, maxScale] by moving the reference resolution when it would leave them.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/CanvasScaler.h"

namespace catline {

enum class ResolutionAdaptMode : int32_t {
    MatchWidthOrHeight = 0,
    MatchWidth = 1,
    MatchHeight = 2,
    Expand = 3,
    Shrink = 4
};

class UIResolutionAdapter : public engine::Behaviour {
    ENGINE_COMPONENT(UIResolutionAdapter)
public:
    engine::Vec2 referenceResolution{1920.0f, 1080.0f};
    ResolutionAdaptMode adaptMode = ResolutionAdaptMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;
    float minScale = 0.5f;
    float maxScale = 2.0f;
    bool autoAdaptOnResolutionChange = true;
    engine::Weak<engine::CanvasScaler> canvasScaler;
    engine::Vec2 lastScreenSize{};

    UIResolutionAdapter() = default;
    UIResolutionAdapter(const UIResolutionAdapter& other);

    void Start() override;
    void Update() override;
    void ApplyResolution();
    // The scale the interface is drawn at on a screen of this size (before the limits).
    float ScaleFor(float width, float height) const;

    void Read(const nlohmann::json& fields) override;
};

}  // namespace catline
