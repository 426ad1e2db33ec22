// SponsorWindow: what the two sponsor screens share: the local mediation handler that opened
// them, a countdown on real time shown in "Root/txtCountdown", and telling the handler when
// the screen goes away, however it is closed.
#pragma once

#include "engine/ui/Text.h"
#include "framework/window/BaseWindow.h"
#include "services/ads/LocalAdsHandler.h"

namespace catline {

class SponsorWindow : public BaseWindow {
public:
    SponsorWindow() = default;
    // A clone of a layout starts without a handler or countdown.
    SponsorWindow(const SponsorWindow& other) : BaseWindow(other) {}

    // First argument: the handler whose showing this screen presents.
    void SetArgs(MsgArgs args) override;
    void InitCtrl() override;
    void OnPreOpen() override;
    void Update() override;

    float Remaining() const { return remaining_; }
    bool CountdownEnded() const { return ended_; }

protected:
    virtual float Duration() const = 0;
    virtual void OnCountdownEnd() = 0;
    virtual void ShowCountdown() = 0;

    LocalAdsHandler* handler_ = nullptr;
    engine::Weak<engine::Text> txtCountdown;
    float remaining_ = 0.0f;
    bool ended_ = false;
};

}  // namespace catline
