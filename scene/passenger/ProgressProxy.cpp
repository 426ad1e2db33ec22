/*
 * Runs a bar from empty to full and calls FinishAction once it is there. Two paths feed the same
 * fill: ProgressStart runs a tween that adds a share each step, and TryAddProgress adds a fixed
 * step per tap. Both end in OnComplete, which resets and hides the bar before it calls out. Init
 * is lazy, so either entry point may come first.
 */
#include "scene/passenger/ProgressProxy.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldCanvas.h"
#include "framework/tools/ToolMgr.h"
#include "model/factory/FactoryMgr.h"

namespace catline {

ProgressProxy::~ProgressProxy() { tween.Kill(); }

namespace {

constexpr engine::Vec2 kBarSize{110.0f, 22.0f};
constexpr engine::Color kBarBack{0.18f, 0.227f, 0.349f, 0.9f};   // the panels' navy
constexpr engine::Color kBarFill{0.965f, 0.647f, 0.231f, 1.0f};  // the highlight orange

engine::Image& BarImage(engine::GameObject& object, engine::Color color) {
    auto* rt = object.GetComponent<engine::RectTransform>();
    if (!rt) rt = &object.AddComponent<engine::RectTransform>();
    rt->SetStretch();
    auto& image = object.AddComponent<engine::Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

}  // namespace

// Runs its body once. An image already on "fillbg/fill" is used as it is; bare nodes get a canvas
// and two images built here; otherwise the bar is scaled as a mesh.
void ProgressProxy::Init() {
    if (inited_) return;
    inited_ = true;
    fillTran = transform().Find("fillbg");
    fillBar = transform().Find("fillbg/fill");
    if (fillBar) imgProgress = fillBar->gameObject().GetComponent<engine::Image>();
    if (!imgProgress && fillTran && fillBar && !gameObject().GetComponent<engine::Canvas>()) {
        // Bare nodes: the bar becomes a small panel over the cat, facing the camera.
        auto* rt = gameObject().GetComponent<engine::RectTransform>();
        if (!rt) rt = &gameObject().AddComponent<engine::RectTransform>();
        rt->sizeDelta = kBarSize;
        rt->pivot = {0.5f, 0.0f};
        gameObject().AddComponent<engine::Canvas>().sortingOrder = 9;
        gameObject().AddComponent<engine::WorldCanvas>();
        BarImage(fillTran->gameObject(), kBarBack);
        engine::Image& fill = BarImage(fillBar->gameObject(), kBarFill);
        // The inset leaves a rim of the back visible: in a 110 by 22 bar the fill is 104 by 16.
        fillBar->gameObject().GetComponent<engine::RectTransform>()->SetOffsets({3, 3}, {-3, -3});
        fill.type = engine::Image::Type::Filled;
        fill.fillMethod = engine::Image::FillMethod::Horizontal;
        imgProgress = &fill;
        faces_ = true;
    }
    ClearData();
}

void ProgressProxy::SetFill(float value) {
    fill_ = std::clamp(value, 0.0f, 1.0f);
    if (imgProgress) {
        imgProgress->SetFillAmount(fill_);
    } else if (fillBar) {
        // A mesh bar: its width shows the fill.
        fillBar->localScale.x = std::max(fill_, 0.001f);
    }
}

void ProgressProxy::ProgressStart(float time) {
    Init();
    tween.Kill();
    gameObject().SetActive(true);
    SetFill(0.0f);
    // The floor keeps the division by time_ below from dividing by zero.
    time_ = std::max(time, 0.001f);
    tween = engine::Tweener::Main()
                .To(0.0f, 1.0f, time_,
                    [this](float) {
                        if (fill_ >= 1.0f) return;
                        // The tween's own value is ignored: the fill grows from where it stands,
                        // so a tap's step is kept. With time_ 2, a 0.1 s frame at scale 1 adds
                        // 0.05.
                        SetFill(fill_ + engine::Time::deltaTime() * engine::Tweener::timeScale /
                                            time_);
                    })
                .SetEase(engine::Ease::Linear)
                .SetTarget(this)
                .OnComplete([this] { OnComplete(); });
}

void ProgressProxy::TryAddProgress() {
    Init();
    if (!FactoryMgr::Instance().GuideLineClick()) gameObject().SetActive(true);
    SetFill(fill_ + kTapStep);
    if (fillTran) ToolMgr::Instance().Spring(*fillTran, 1.0f);
    // Five taps of 0.2 are summed as floats and may land a hair under 1, hence the tolerance.
    if (fill_ >= 1.0f - 1e-4f) OnComplete();
}

void ProgressProxy::OnComplete() {
    if (!FactoryMgr::Instance().GuideLineClick()) FactoryMgr::Instance().SetGuideLineClick(true);
    // Cleared before the callback, so a FinishAction that starts the bar again is not wiped by
    // this reset.
    ClearData();
    if (FinishAction) FinishAction();
}

void ProgressProxy::ClearData() {
    tween.Kill();
    SetFill(0.0f);
    if (HasOwner()) gameObject().SetActive(false);
}

void ProgressProxy::FaceCamera() {
    if (!faces_) transform().SetEulerAngles({120.0f, 150.0f, 0.0f});
}

}  // namespace catline
