// UIRootTwoD: the 2D root with its four layer canvases ("NormalPanel", "ModalPanel",
// "TipsPanel", "SystemPanel"); places windows on their layer, scales the interface by the
// screen's smaller side (times the player's interface size), shrinks windows that would not
// fit the screen, and caps the frame rate.
#pragma once

#include "engine/ui/Canvas.h"
#include "framework/core/SingletonComponent.h"
#include "framework/window/WindowInfo.h"

namespace catline {

class UIRootTwoD : public SingletonComponent<UIRootTwoD> {
    ENGINE_COMPONENT(UIRootTwoD)
public:
    // Interface size the layouts are authored for.
    static constexpr float kReferenceWidth = 750.0f;
    static constexpr float kReferenceHeight = 1334.0f;
    // The player's interface size: 80% to 150%.
    static constexpr float kMinUiScale = 0.8f;
    static constexpr float kMaxUiScale = 1.5f;
    // A larger interface stops growing before the canvas gets smaller than this (canvas
    // units): the HUD needs the reference width and most of its height.
    static constexpr float kMinCanvasWidth = kReferenceWidth;
    static constexpr float kMinCanvasHeight = 1100.0f;
    // Space kept free between a window and the screen's edge, canvas units.
    static constexpr float kWindowMargin = 12.0f;

    int MaxRate = 60;
    engine::Canvas* normalCanvas = nullptr;
    engine::Canvas* modalCanvas = nullptr;
    engine::Canvas* tipCanvas = nullptr;
    engine::Canvas* systemCanvas = nullptr;

    UIRootTwoD() = default;
    // The canvases belong to the original's object.
    UIRootTwoD(const UIRootTwoD& other) : SingletonComponent(other), MaxRate(other.MaxRate) {}

    void Awake() override;
    // Makes the window a child of its layer's canvas, keeping its local placement.
    void SortWindow(engine::Transform& window, WindowType type);
    engine::Canvas* CanvasFor(WindowType type) const;
    // The player's interface size (clamped to 80%..150%); applied from the next layout.
    void SetUiScale(float scale);
    float UiScale() const { return uiScale_; }
    // Shrinks each open window of the modal and tips layers whose panels would reach past the
    // screen (a scale on its "Root"), and lets it grow back to 1 when there is room again.
    void FitWindows();
    // The scale that fits panels spanning `bounds` (canvas units, as laid out at `current`
    // scale around `pivot`) into `area` of the canvas (its safe area); 1 at most.
    static float FitScale(const engine::UiRect& bounds, engine::Vec2 pivot, float current,
                          const engine::UiRect& area, float margin);

    void LateUpdate() override;

    void Read(const nlohmann::json& fields) override;

private:
    void Prepare();
    float uiScale_ = 1.0f;
};

}  // namespace catline
