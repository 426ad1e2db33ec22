/*
 * Keeps the four layer canvases that windows are parented under, and shrinks windows that would
 * not fit the screen. Prepare finds or builds the canvases; Awake, SetUiScale and SortWindow all
 * run it, so they may come in whichever order. LateUpdate then measures the windows of the modal
 * and tips layers and writes a scale to each one's Root. FitWindows gathers the rectangles and
 * FitScale does the arithmetic.
 */
#include "framework/window/UIRootTwoD.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Display.h"
#include "engine/resources/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/window/VelmoGraphicRaycaster.h"

namespace catline {
namespace {

// The order must match the slots in Prepare, and the index also sets the sorting order of a built
// panel: 0, 10, 20, 30.
constexpr const char* kPanelNames[] = {"NormalPanel", "ModalPanel", "TipsPanel", "SystemPanel"};

// A layer canvas scaled from the reference size by the smaller of the screen's two ratios, so
// the whole reference fits in portrait and landscape alike.
engine::Canvas& BuildPanel(engine::GameObject& root, const char* name, int order) {
    engine::GameObject& panel = root.CreateChild(name);
    panel.AddComponent<engine::RectTransform>().SetStretch();
    auto& canvas = panel.AddComponent<engine::Canvas>();
    canvas.sortingOrder = order;
    auto& scaler = panel.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {UIRootTwoD::kReferenceWidth, UIRootTwoD::kReferenceHeight};
    scaler.screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    scaler.minCanvasSize = {UIRootTwoD::kMinCanvasWidth, UIRootTwoD::kMinCanvasHeight};
    panel.AddComponent<VelmoGraphicRaycaster>();
    return canvas;
}

}  // namespace

void UIRootTwoD::Awake() {
    SingletonComponent::Awake();
    // The base Awake can leave this object destroyed; no panels may be built on it then.
    if (gameObject().destroyed()) return;
    Prepare();
}

void UIRootTwoD::Prepare() {
    const int refresh = engine::Display::RefreshRate();
    // Stands before the early return so that each Prepare applies the current MaxRate again; a 120
    // Hz screen with a MaxRate of 60 runs at 60.
    engine::Display::SetTargetFrameRate(std::min(refresh, MaxRate));
    // The loop below fills all four slots in one go, so the first one stands for the rest.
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

void UIRootTwoD::SetUiScale(float scale) {
    uiScale_ = std::clamp(scale, kMinUiScale, kMaxUiScale);
    // Panels must exist before the loop, since BuildPanel itself does not apply uiScale_.
    Prepare();
    for (engine::Canvas* canvas : {normalCanvas, modalCanvas, tipCanvas, systemCanvas}) {
        if (!canvas) continue;
        if (auto* scaler = canvas->gameObject().GetComponent<engine::CanvasScaler>()) {
            scaler->userScale = uiScale_;
        }
    }
}

// Gives the scale Root should have, from 0.1 to 1, not a factor on top of `current`. Example:
// pivot x 500, left edge 100 and current 0.8 give a reach of 400 / 0.8 = 500; with the area
// starting at 0 and a margin of 20 the room is 480, so fit is 480 / 500 = 0.96. Dividing `current`
// out keeps the result steady from frame to frame.
float UIRootTwoD::FitScale(const engine::UiRect& bounds, engine::Vec2 pivot, float current,
                           const engine::UiRect& area, float margin) {
    if (current <= 0 || bounds.width() <= 0 || bounds.height() <= 0) return 1.0f;
    float fit = 1.0f;
    // Each side's reach from the pivot at scale 1, against the room on that side.
    const auto side = [&](float reach, float room) {
        reach /= current;
        // A side that ends at or before the pivot needs no room and would divide by zero or a
        // negative number. Negative room counts as 0, which the final floor lifts to 0.1.
        if (reach > 0.5f) fit = std::min(fit, std::max(room, 0.0f) / reach);
    };
    side(pivot.x - bounds.xMin, pivot.x - area.xMin - margin);
    side(bounds.xMax - pivot.x, area.xMax - margin - pivot.x);
    side(pivot.y - bounds.yMin, pivot.y - area.yMin - margin);
    side(bounds.yMax - pivot.y, area.yMax - margin - pivot.y);
    return std::max(fit, 0.1f);
}

void UIRootTwoD::FitWindows() {
    for (engine::Canvas* canvas : {modalCanvas, tipCanvas}) {
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        // Windows keep out of notches and system bars as the HUD's bars do.
        const engine::ScreenRect safe = engine::Display::SafeArea();
        // Turns screen pixels into the canvas units of the window rectangles: 1080 pixels at
        // factor 1.5 are 720 units.
        const float px = canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
        const engine::UiRect area{safe.x / px, safe.y / px, (safe.x + safe.width) / px,
                                  (safe.y + safe.height) / px};
        for (engine::Transform* window : canvas->transform().children()) {
            if (!window->gameObject().activeInHierarchy()) continue;
            engine::Transform* root = window->Find("Root");
            auto* rootRt =
                root ? root->gameObject().GetComponent<engine::RectTransform>() : nullptr;
            if (!rootRt || !root->gameObject().activeSelf()) continue;
            // The window's panels: its Root when it has a size of its own, and Root's direct
            // children of a fixed size (full-screen dimmers and overlays are left out). The
            // buttons on their edges (a close button half over the corner) need only be on the
            // screen, without the margin.
            engine::UiRect bounds, edges;
            bool any = false, anyEdge = false;
            const auto add = [&](const engine::RectTransform& rt, engine::UiRect& into,
                                 bool& seen) {
                const bool fixed = rt.anchorMin == rt.anchorMax;
                // With equal anchors sizeDelta is the size itself, so it can tell a panel from an
                // oversized dimmer.
                const bool panelSized =
                    rt.sizeDelta.x <= 2 * kReferenceWidth && rt.sizeDelta.y <= 2 * kReferenceHeight;
                if (!fixed || !panelSized) return;
                const engine::UiRect& r = rt.worldRect();
                if (r.width() <= 0 || r.height() <= 0) return;  // not laid out yet
                // The first rectangle replaces the default one; merging with it would pull the
                // default's corners into the union.
                if (!seen) {
                    into = r;
                } else {
                    into = {std::min(into.xMin, r.xMin), std::min(into.yMin, r.yMin),
                            std::max(into.xMax, r.xMax), std::max(into.yMax, r.yMax)};
                }
                seen = true;
            };
            add(*rootRt, bounds, any);
            for (engine::Transform* child : root->children()) {
                if (!child->gameObject().activeSelf()) continue;
                if (auto* rt = child->gameObject().GetComponent<engine::RectTransform>()) {
                    add(*rt, bounds, any);
                }
                // Only buttons exactly two levels below Root are looked at; deeper ones do not
                // affect the fit.
                for (engine::Transform* part : child->children()) {
                    if (!part->gameObject().activeSelf() ||
                        !part->gameObject().GetComponent<engine::Button>()) {
                        continue;
                    }
                    if (auto* rt = part->gameObject().GetComponent<engine::RectTransform>()) {
                        add(*rt, edges, anyEdge);
                    }
                }
            }
            if (!any) continue;
            // Measured as laid out: the window's opening scale and Root's fit divide out.
            const float laidOut = rootRt->worldScale().x;
            const float own = root->localScale.x;
            // A window at scale 0, as a pop-in may start, cannot be measured; Root keeps its scale
            // until a later frame.
            if (laidOut <= 0 || own <= 0) continue;
            float fit = FitScale(bounds, rootRt->worldPivot(), laidOut, area, kWindowMargin);
            if (anyEdge)
                fit = std::min(fit, FitScale(edges, rootRt->worldPivot(), laidOut, area, 0));
            // The tolerance avoids rewriting Root for rounding noise. A scale set on a measured
            // Root elsewhere is overwritten here on the next pass.
            if (std::fabs(fit - own) > 0.001f) root->localScale = {fit, fit, 1.0f};
        }
    }
}

void UIRootTwoD::LateUpdate() { FitWindows(); }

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
    // Reached only by a value outside the four cases.
    return normalCanvas;
}

void UIRootTwoD::SortWindow(engine::Transform& window, WindowType type) {
    // Lets a window be sorted before Awake has run, when the canvas pointers may still be null.
    Prepare();
    if (engine::Canvas* canvas = CanvasFor(type)) window.SetParent(&canvas->transform(), false);
}

void UIRootTwoD::Read(const nlohmann::json& fields) {
    SingletonComponent::Read(fields);
    // Only stores the cap; the frame rate follows at the next Prepare.
    engine::ReadField(fields, "MaxRate", MaxRate);
}

}  // namespace catline
