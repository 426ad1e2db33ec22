// UIRootTwoD: the 2D root with its four layer canvases ("NormalPanel", "ModalPanel",
// "TipsPanel", "SystemPanel"); places windows on their layer and caps the frame rate.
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

    void Read(const nlohmann::json& fields) override;

private:
    void Prepare();
};

}  // namespace catline
