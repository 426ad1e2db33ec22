#include "scene/passenger/ProgressProxy.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "framework/tools/ToolMgr.h"
#include "model/factory/FactoryMgr.h"

namespace catline {

ProgressProxy::~ProgressProxy() { tween.Kill(); }

void ProgressProxy::Init() {
    if (inited_) return;
    inited_ = true;
    fillTran = transform().Find("fillbg");
    fillBar = transform().Find("fillbg/fill");
    if (fillBar) imgProgress = fillBar->gameObject().GetComponent<engine::Image>();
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
    time_ = std::max(time, 0.001f);
    tween = engine::Tweener::Main()
                .To(0.0f, 1.0f, time_,
                    [this](float) {
                        if (fill_ >= 1.0f) return;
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
    if (fill_ >= 1.0f - 1e-4f) OnComplete();
}

void ProgressProxy::OnComplete() {
    if (!FactoryMgr::Instance().GuideLineClick()) FactoryMgr::Instance().SetGuideLineClick(true);
    ClearData();
    if (FinishAction) FinishAction();
}

void ProgressProxy::ClearData() {
    tween.Kill();
    SetFill(0.0f);
    if (HasOwner()) gameObject().SetActive(false);
}

void ProgressProxy::FaceCamera() { transform().SetEulerAngles({120.0f, 150.0f, 0.0f}); }

}  // namespace catline
