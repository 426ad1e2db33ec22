// LineGuideProxy: a tutorial pointer that keeps pressing down while shown: on the line's
// "guideClick", the tap hint over the first queue (its look from the layout
// "ui/Panel_guideClick"); in a layout, on the pointing hand itself (the line panel's first
// unlock).
#pragma once

#include <functional>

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
    // Where the hand and its glow are drawn (pixels from the top left); false when hidden.
    bool ScreenRect(float& x, float& y, float& w, float& h) const;

    // A tap on the hand or its glow: it counts as a tap on what the hint points at.
    std::function<void()> onTap;

private:
    void Bind();

    engine::RectTransform* hand_ = nullptr;
    engine::RectTransform* glow_ = nullptr;
    float handY_ = 0.0f;
    engine::TweenHandle tween_;
    bool bound_ = false;
};

}  // namespace catline
