// LoadingWindow: the window of the Loading state; its bar follows the table loading
// (LoadingProgress with the share loaded, 0..1).
#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/window/BaseWindowWrapper.h"

namespace catline {

class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {
    ENGINE_COMPONENT(LoadingWindow)
public:
    // Seconds for the bar to cover most of the way to a new value.
    static constexpr float kCatchUpRate = 10.0f;

    LoadingWindow() = default;
    LoadingWindow(const LoadingWindow& other) : BaseWindowWrapper(other) {}

    float target() const { return target_; }
    float shown() const { return shown_; }

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;

private:
    void OnLoadingProgress(MsgArgs args);
    void Show(float progress);

    engine::Weak<engine::RectTransform> imgFill;
    engine::Weak<engine::Text> txtProgress;
    float target_ = 0.0f;
    float shown_ = 0.0f;
};

}  // namespace catline
