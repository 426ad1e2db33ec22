// SponsorInterstitialWindow: the interstitial sponsor screen: full screen on the top layer,
// "Advert" for 3 seconds, with a skip button that closes it at once.
#pragma once

#include "engine/ui/Button.h"
#include "services/sponsor/SponsorWindow.h"

namespace catline {

class SponsorInterstitialWindow : public SponsorWindow {
    ENGINE_COMPONENT(SponsorInterstitialWindow)
public:
    static constexpr float kShowSeconds = 3.0f;

    SponsorInterstitialWindow() = default;
    SponsorInterstitialWindow(const SponsorInterstitialWindow& other) : SponsorWindow(other) {}

    engine::Weak<engine::Button> btnSkip;

    void InitCtrl() override;
    void OnPreClose() override;

protected:
    float Duration() const override { return kShowSeconds; }
    void OnCountdownEnd() override { CloseWindow(); }
    void ShowCountdown() override;
};

}  // namespace catline
