// MyAdManager: the game's single entry to adverts. Rewarded requests by placement (or an
// ad-skip ticket instead), interstitial requests with their callback, and readiness queries;
// it is the interstitial seam the model asks through.
#pragma once

#include <functional>
#include <string_view>

#include "framework/core/Singleton.h"
#include "framework/services/GameServices.h"
#include "services/ads/AdType.h"
#include "services/ads/AdsHandler.h"

namespace catline {

class MyAdManager : public Singleton<MyAdManager>, public IAdRequests {
public:
    static constexpr std::string_view kNotReadyTip = "Not AD Ready,Please Wait!";

    ~MyAdManager() override;

    // Start-up: brings up the publisher's advert component (unless a test already did), listens
    // for closed interstitials and installs the advert and analytics seams.
    void Init();

    // `doneCallBack` runs once when the reward is earned, or at once for a ticket.
    void ShowRewardAD(AdType adType, std::function<void()> doneCallBack,
                      std::function<void()> failedCallBack = {});
    // `doneCallBack` runs when the next interstitial closes; it replaces any waiting one.
    void ShowInterstitialAD(std::function<void()> doneCallBack = {}) override;

    bool IsRewardADReady() const;
    bool IsInterADReady() const;
    // Pacing belongs to the advert component: the same answer as IsInterADReady.
    bool IsInterADTimeReady() const { return IsInterADReady(); }

    bool HasInterADDoneCallback() const { return static_cast<bool>(interADDoneCallback); }

private:
    void OnInterClose();

    std::function<void()> interADDoneCallback;
    AdEvent::Id interClosedId_ = 0;
};

}  // namespace catline
