/*
 * Passes game requests on to AdManager. A rewarded request spends a ticket or goes on with its
 * callbacks, while the interstitial callback is kept here until the handler's closed event runs
 * it. That event is only heard after Init.
 */
#include "services/ads/MyAdManager.h"

#include "engine/log/Log.h"
#include "framework/tips/VelmoMsgTipWindow.h"
#include "model/currency/CurrencyMgr.h"
#include "services/ads/AdManager.h"
#include "services/analytics/MyEventManager.h"
#include "services/publisher/PublisherBundle.h"

namespace catline {

namespace {
void ShowNotReadyTip() {
    engine::Log::Info(std::string("[MyAdManager] ") + std::string(MyAdManager::kNotReadyTip));
    VelmoMsgTipWindow::ShowTip(std::string(MyAdManager::kNotReadyTip));
}
}  // namespace

MyAdManager::~MyAdManager() {
    // The seam is withdrawn only while it still points here, so another installed implementation
    // stays in place.
    if (&GameServices::Ads() == this) GameServices::InstallAds(nullptr);
    if (interClosedId_ != 0 && AdManager::HasInstance()) {
        if (AdsHandler* handler = AdManager::Instance().Handler()) {
            handler->interstitialClosed.Remove(interClosedId_);
        }
    }
}

void MyAdManager::Init() {
    if (interClosedId_ != 0) {
        engine::Log::Warning("[MyAdManager] Init runs once; ignored");
        return;
    }
    AdManager& ads = AdManager::Instance();
    // Handler() is null until AdManager is initialised, so this must precede the subscription.
    // AdManager's own listener is then added first and has restarted the interval before
    // OnInterClose runs.
    if (!ads.IsInitialised()) PublisherBundle::Start();
    interClosedId_ = ads.Handler()->interstitialClosed.Add([this] { OnInterClose(); });
    GameServices::InstallAds(this);
    GameServices::InstallAnalytics(&MyEventManager::Instance());
}

void MyAdManager::ShowRewardAD(AdType adType, std::function<void()> doneCallBack,
                               std::function<void()> failedCallBack) {
    CurrencyMgr& currency = CurrencyMgr::Instance();
    // A ticket replaces the whole showing: 1 becomes 0, the reward is granted within this call,
    // and AdManager's advert count and interval stay unchanged.
    if (currency.NotAdsTicket() >= 1) {
        currency.SetNotAdsTicket(currency.NotAdsTicket() - 1);
        if (doneCallBack) doneCallBack();
        return;
    }
    AdManager& ads = AdManager::Instance();
    // There is no return here: AdManager makes the same readiness check and runs the failure
    // callback itself.
    if (!ads.IsRewardADReady()) ShowNotReadyTip();
    ads.ShowRewardAD(EnumName(adType), std::move(doneCallBack), std::move(failedCallBack));
}

void MyAdManager::ShowInterstitialAD(std::function<void()> doneCallBack) {
    // Stored before the request, since the showing may close inside it. If AdManager skips the
    // request, the callback waits for a later close.
    interADDoneCallback = std::move(doneCallBack);
    AdManager::Instance().ShowInterstitialAD();
}

void MyAdManager::OnInterClose() {
    // Taken first: the callback may ask for the next interstitial with a new callback.
    std::function<void()> done = std::move(interADDoneCallback);
    interADDoneCallback = nullptr;
    if (done) done();
}

bool MyAdManager::IsRewardADReady() const { return AdManager::Instance().IsRewardADReady(); }
bool MyAdManager::IsInterADReady() const { return AdManager::Instance().IsInterstitialADReady(); }

}  // namespace catline
