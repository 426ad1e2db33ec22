/*
 * Sets up four stacked canvases, one for each window layer, and attaches windows to them. Prepare
 * does the work and runs from Awake as well as from every SortWindow, so a window can be placed
 * before the root has woken. Canvases already present in the layout are used as they are; those
 * not found are built in code.
 */
#include "framework/window/UIRootTwoD.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Display.h"
#include "engine/resources/Fields.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/window/VelmoGraphicRaycaster.h"

namespace catline {
namespace {

// The order must match the slots array in Prepare. The index also gives the sorting order of a
// built panel: 0, 10, 20 and 30, so later layers draw above earlier ones.
constexpr const char* kPanelNames[] = {"NormalPanel", "ModalPanel", "TipsPanel", "SystemPanel"};

// A layer canvas scaled from the reference size by the screen width.
engine::Canvas& BuildPanel(engine::GameObject& root, const char* name, int order) {
    engine::GameObject& panel = root.CreateChild(name);
    panel.AddComponent<engine::RectTransform>().SetStretch();
    auto& canvas = panel.AddComponent<engine::Canvas>();
    canvas.sortingOrder = order;
    auto& scaler = panel.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {UIRootTwoD::kReferenceWidth, UIRootTwoD::kReferenceHeight};
    // 0 matches the width alone: a screen 1500 wide scales the 750-wide layout by 2, whatever its
    // height.
    scaler.matchWidthOrHeight = 0.0f;
    panel.AddComponent<VelmoGraphicRaycaster>();
    return canvas;
}

}  // namespace

void UIRootTwoD::Awake() {
    SingletonComponent::Awake();
    // The base Awake can leave this object destroyed, in which case no panels are built on it.
    if (gameObject().destroyed()) return;
    Prepare();
}

void UIRootTwoD::Prepare() {
    const int refresh = engine::Display::RefreshRate();
    // The lower of the two wins: with MaxRate 60, a 120 Hz display runs at 60 and a 50 Hz display
    // at 50.
    engine::Display::SetTargetFrameRate(std::min(refresh, MaxRate));
    // The first slot filled marks the canvases as done, while the frame rate above is set again on
    // each call.
    if (normalCanvas) return;
    engine::Canvas** slots[] = {&normalCanvas, &modalCanvas, &tipCanvas, &systemCanvas};
    for (int i = 0; i < 4; ++i) {
        engine::Transform* child = transform().Find(kPanelNames[i]);
        engine::Canvas* canvas =
            child ? child->gameObject().GetComponent<engine::Canvas>() : nullptr;
        // A root built by code has no panels yet: make them.
        if (!canvas) canvas = &BuildPanel(gameObject(), kPanelNames[i], i * 10);
        *slots[i] = canvas;
    }
}

engine::Canvas* UIRootTwoD::CanvasFor(WindowType type) const {
    switch (type) {
        case WindowType::Normal:
            return normalCanvas;
        case WindowType::Modal:
            return modalCanvas;
        case WindowType::Tips:
            return tipCanvas;
        case WindowType::System:
            return systemCanvas;
    }
    // Reached only by a value outside the four named layers, which then falls back to the normal
    // one.
    return normalCanvas;
}

void UIRootTwoD::SortWindow(engine::Transform& window, WindowType type) {
    Prepare();
    if (engine::Canvas* canvas = CanvasFor(type)) window.SetParent(&canvas->transform(), false);
}

void UIRootTwoD::Read(const nlohmann::json& fields) {
    SingletonComponent::Read(fields);
    engine::ReadField(fields, "MaxRate", MaxRate);
}

}  // namespace catline
