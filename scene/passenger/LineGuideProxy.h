// LineGuideProxy: a tutorial pointer that keeps pressing down while shown: on the line's
// "guideClick", the tap hint over the first queue (its look from the layout
// "ui/Panel_guideClick"); in a layout, on the pointing hand itself (the line panel's first
// unlock).
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class RectTransform;
}

namespace catline {

class LineGuideProxy final : public engine::Component {
    ENGINE_COMPONENT(LineGuideProxy)
public:
    static constexpr float kPressTime = 0.45f;
    static constexpr float kPressDepth = 22.0f;

    LineGuideProxy() = default;
    LineGuideProxy(const LineGuideProxy& other) : Component(other) {}
    ~LineGuideProxy() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool Pressing() const { return tween_.IsActive(); }

private:
    void Bind();

    engine::RectTransform* hand_ = nullptr;
    engine::RectTransform* glow_ = nullptr;
    float handY_ = 0.0f;
    engine::TweenHandle tween_;
    bool bound_ = false;
};

}  // namespace catline
