// The two seams through which the model reaches the publisher's services without knowing them:
// asking for an interstitial advert and recording analytics events. Services installs the real
// ones at start-up; until then (and in tests that install nothing) both do nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/bus/MsgValue.h"

namespace catline {

// How the model asks for an interstitial advert.
class IAdRequests {
public:
    virtual ~IAdRequests() = default;
    virtual void ShowInterstitialAD(std::function<void()> doneCallBack = {}) = 0;
};

// How the model records analytics events.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    // A custom event with its values, forwarded unchanged.
    virtual void TrackCustomEvent(std::string_view eventName, const std::vector<MsgValue>& values) = 0;
    // The attribution event "level_Total_Count" (no values).
    virtual void TrackLevelTotalCount() = 0;
};

// The installed implementations (not owned). Null restores the silent defaults.
class GameServices {
public:
    static IAdRequests& Ads();
    static IAnalytics& Analytics();
    static void InstallAds(IAdRequests* ads);
    static void InstallAnalytics(IAnalytics* analytics);
};

}  // namespace catline
