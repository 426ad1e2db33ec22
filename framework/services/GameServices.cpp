/*
 * Holds one pointer per service, which starts at a silent object and goes back to it on a null
 * install, so the getters can dereference it unchecked.
 */
#include "framework/services/GameServices.h"

namespace catline {
namespace {

class SilentAds final : public IAdRequests {
public:
    // The callback is dropped without being called, so work placed in it does not run while this
    // default is installed.
    void ShowInterstitialAD(std::function<void()>) override {}
};

class SilentAnalytics final : public IAnalytics {
public:
    void TrackCustomEvent(std::string_view, const std::vector<MsgValue>&) override {}
    void TrackLevelTotalCount() override {}
};

SilentAds g_silentAds;
SilentAnalytics g_silentAnalytics;
IAdRequests* g_ads = &g_silentAds;
IAnalytics* g_analytics = &g_silentAnalytics;

}  // namespace

IAdRequests& GameServices::Ads() { return *g_ads; }
IAnalytics& GameServices::Analytics() { return *g_analytics; }
void GameServices::InstallAds(IAdRequests* ads) { g_ads = ads ? ads : &g_silentAds; }
void GameServices::InstallAnalytics(IAnalytics* analytics) {
    g_analytics = analytics ? analytics : &g_silentAnalytics;
}

}  // namespace catline
