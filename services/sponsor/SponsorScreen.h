// SponsorScreen: connects a local mediation handler to the sponsor windows.
#pragma once

#include "services/ads/LocalAdsHandler.h"

namespace catline {

class SponsorScreen {
public:
    static constexpr const char* kRewardWindow = "SponsorRewardWindow";
    static constexpr const char* kInterstitialWindow = "SponsorInterstitialWindow";

    // Lets layouts name the two sponsor windows. Safe to call more than once.
    static void RegisterTypes();
    // From now on each showing of `handler` opens its sponsor window; a window that cannot open
    // fails the showing.
    static void Attach(LocalAdsHandler& handler);
};

}  // namespace catline
