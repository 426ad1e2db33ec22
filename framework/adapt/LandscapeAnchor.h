// LandscapeAnchor: where an interface rectangle goes on a screen wider than it is tall (its
// anchors and anchored position there); the layout's own values hold in portrait. Lets the HUD
// keep to the edges and corners of a landscape window, clear of the train in the middle.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/platform/Display.h"
#include "engine/ui/RectTransform.h"

namespace catline {

class LandscapeAnchor : public engine::Behaviour {
    ENGINE_COMPONENT(LandscapeAnchor)
public:
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 anchoredPosition{};

    LandscapeAnchor() = default;
    // A clone takes the landscape values; it records its own portrait ones when it starts.
    LandscapeAnchor(const LandscapeAnchor& other)
        : Behaviour(other),
          anchorMin(other.anchorMin),
          anchorMax(other.anchorMax),
          anchoredPosition(other.anchoredPosition) {}

    void Start() override;
    // Follows the screen's orientation (a resized desktop window turns it too).
    void Update() override;
    // Puts the rectangle where the orientation wants it.
    void Apply(engine::ScreenOrientation orientation);

    void Read(const nlohmann::json& fields) override;

private:
    bool started_ = false;
    engine::ScreenOrientation applied_ = engine::ScreenOrientation::Portrait;
    engine::Vec2 portraitMin_, portraitMax_, portraitPosition_;
};

}  // namespace catline
