/*
 * Eases a progress bar and its percentage label towards the highest load share received so far.
 * Messages raise target_, Update moves shown_ after it frame by frame, and Show is where shown_
 * reaches the controls. Opening resets both values.
 */
#include "ui/windows/LoadingWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "framework/bus/Send.h"
#include "framework/table/RefLanguage.h"

namespace catline {

void LoadingWindow::InitCtrl() {
    imgFill = Child<engine::RectTransform>("Root/Progress/imgFill");
    txtProgress = Child<engine::Text>("Root/txtProgress");
}

void LoadingWindow::OnPreOpen() {
    // Without this reset the previous load's target would survive, since a message can raise it
    // but not lower it.
    target_ = 0.0f;
    Show(0.0f);
}

void LoadingWindow::InitMsg() {
    Send::RegisterMsg(SendType::LoadingProgress,
                      BroadcastCallBack::Of<&LoadingWindow::OnLoadingProgress>(this));
}

void LoadingWindow::ClearMsg() {
    Send::UnregisterMsg(SendType::LoadingProgress,
                        BroadcastCallBack::Of<&LoadingWindow::OnLoadingProgress>(this));
}

void LoadingWindow::OnLoadingProgress(MsgArgs args) {
    if (args.empty()) return;
    float value = 0.0f;
    switch (args[0].kind()) {
        case MsgKind::Float:
            value = args[0].AsFloat();
            break;
        case MsgKind::Double:
            value = static_cast<float>(args[0].AsDouble());
            break;
        default:
            return;
    }
    // Infinity would otherwise clamp to 1 and fill the bar for good.
    if (!std::isfinite(value)) return;
    // The bar never runs backwards.
    target_ = std::max(target_, std::clamp(value, 0.0f, 1.0f));
}

void LoadingWindow::Update() {
    if (shown_ >= target_) return;
    const float dt = engine::Time::unscaledDeltaTime();
    // A gap of 0.5 at 0.016 s per frame gives a step of 0.08; frames of 0.1 s or longer cover the
    // whole gap.
    const float step = (target_ - shown_) * std::min(1.0f, dt * kCatchUpRate);
    Show(target_ - shown_ < 0.002f ? target_ : shown_ + std::max(step, 0.002f));
}

void LoadingWindow::Show(float progress) {
    shown_ = std::clamp(progress, 0.0f, 1.0f);
    if (engine::RectTransform* fill = imgFill.get()) fill->anchorMax.x = shown_;
    if (engine::Text* text = txtProgress.get()) {
        text->SetText(RefLanguage::GetValue("Loading") + " " +
                      std::to_string(static_cast<int>(shown_ * 100.0f + 0.5f)) + "%");
    }
}

}  // namespace catline
