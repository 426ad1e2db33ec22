// TipGiftWindow: the random gift: a little cash at once, or ten times as much for a rewarded
// advert. The OK button shows two seconds after the window first opens.
#pragma once

#include "engine/tween/TweenHandle.h"
#include "model/tip/TipGiftInfo.h"
#include "ui/tip/TipInfoWindow.h"

namespace catline {

class TipGiftWindow : public TipInfoWindow<TipGiftWindow> {
    ENGINE_COMPONENT(TipGiftWindow)
public:
    static constexpr float kOkDelay = 2.0f;

    TipGiftWindow() = default;
    TipGiftWindow(const TipGiftWindow& other) : TipInfoWindow(other) {}

    // Draws the gift's amount and opens; anything but a gift tip is refused with a log line.
    void OpenWindow(TipInfo* tip);

    void InitCtrl() override;
    void OnClose() override;
    void OnOKClick() override { Collect(1.0f); }
    void Refresh() override;

    TipGiftInfo* tipGiftInfo = nullptr;
    double reward = 0.0;
    float adMul = 10.0f;

private:
    void OnAdClick();
    // Pays reward x multiple once and closes.
    void Collect(float multiple);

    engine::Weak<engine::Text> txtDesc;
    engine::Weak<engine::Text> txtRewardCount;
    engine::Weak<engine::Button> btnAD;
    engine::Weak<engine::Text> txtAdMul;
    engine::Weak<engine::Text> txtADReward;
    engine::TweenHandle delay_;
    bool paid_ = false;
};

}  // namespace catline
