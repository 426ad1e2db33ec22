// SponsorRewardWindow: the rewarded sponsor screen: full screen on the top layer, "Advert"
// with a 5-second countdown; the reward is earned when it runs out, and closing earlier
// earns nothing.
#pragma once

#include "engine/ui/Button.h"
#include "services/sponsor/SponsorWindow.h"

namespace catline {

class SponsorRewardWindow : public SponsorWindow {
    ENGINE_COMPONENT(SponsorRewardWindow)
public:
    static constexpr float kCountdownSeconds = 5.0f;

    SponsorRewardWindow() = default;
    SponsorRewardWindow(const SponsorRewardWindow& other) : SponsorWindow(other) {}

    engine::Weak<engine::Button> btnClose;

    void InitCtrl() override;
    void OnPreClose() override;

protected:
    float Duration() const override { return kCountdownSeconds; }
    void OnCountdownEnd() override;
    void ShowCountdown() override;
};

}  // namespace catline
