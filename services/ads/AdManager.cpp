#include "services/ads/AdManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/save/LocalSave.h"
#include "framework/tools/Format.h"
#include "services/ads/LocalAdsHandler.h"
#include "services/analytics/PublisherAnalytics.h"

namespace catline {

namespace {
void Info(std::string_view text) {
    engine::Log::Info(std::string(AdManager::kTag) + std::string(text));
}
}  // namespace

// A copy is a fresh, unstarted component: the handler and its events belong to the original.
AdManager::AdManager(const AdManager& other)
    : SingletonComponent<AdManager>(other),
      settings_(other.settings_),
      configured_(other.configured_) {}

AdManager::~AdManager() { Unsubscribe(); }

void AdManager::Configure(const PublisherSettings& settings, std::shared_ptr<AdsHandler> handler) {
    if (initialised_) {
        engine::Log::Warning(std::string(kTag) + "Configure after Init is ignored");
        return;
    }
    settings_ = settings;
    configured_ = true;
    handler_ = std::move(handler);
}

void AdManager::Init() {
    if (initialised_) {
        engine::Log::Warning(std::string(kTag) + "Init runs once; ignored");
        return;
    }
    initialised_ = true;
    if (!configured_) settings_ = PublisherSettings::Load();
    if (!handler_) handler_ = std::make_shared<LocalAdsHandler>(settings_.sponsorReadySeconds);
    // The game has one scene for the whole run, so this object survives by construction.

    m_rewardAdCount = ReadCount(REWARD_AD_COUNT);
    m_intertitialAdCount = ReadCount(INTERSTITIAL_AD_COUNT);
    m_isFirstOpen = LocalSave::GetInt(IS_FIRST_OPEN, 1) == 1;

    const float cutdown =
        m_isFirstOpen ? settings_.firstStartCooldownSeconds : settings_.laterStartCooldownSeconds;
    if (settings_.useStartupCooldown) {
        // A zero cool-down must not become a zero interval: the interval then applies at once.
        interIntervalTime = cutdown > 0.0f ? cutdown : settings_.interIntervalSeconds;
        cutdownOpenTime = std::max(cutdown, 0.0f);
        SetIsFirstOpen(false);
        LocalSave::SaveAll();
    } else {
        interIntervalTime = settings_.interIntervalSeconds;
        cutdownOpenTime = 0.0f;
    }
    curInterTime = interIntervalTime;

    Subscribe();
    handler_->Start();
}

int AdManager::ReadCount(std::string_view key) {
    const int count = LocalSave::GetInt(key, 0);
    if (count >= 0) return count;
    engine::Log::Warning(std::string(kTag) + std::string(key) + " holds " + std::to_string(count) +
                         "; counting from 0");
    return 0;
}

void AdManager::Subscribe() {
    subscriptions_ = {
        handler_->interstitialClosed.Add([this] { OnInterstitialClosed(); }),
        handler_->rewardClosed.Add([this] { OnRewardClosed(); }),
        handler_->rewardEarned.Add([this] { OnRewardEarned(); }),
        handler_->rewardFailed.Add([this] { OnRewardFailed(); }),
        handler_->interstitialFailed.Add([this] { OnInterstitialFailed(); }),
    };
}

void AdManager::Unsubscribe() {
    if (!handler_ || subscriptions_[0] == 0) return;
    handler_->interstitialClosed.Remove(subscriptions_[0]);
    handler_->rewardClosed.Remove(subscriptions_[1]);
    handler_->rewardEarned.Remove(subscriptions_[2]);
    handler_->rewardFailed.Remove(subscriptions_[3]);
    handler_->interstitialFailed.Remove(subscriptions_[4]);
    subscriptions_ = {};
}

void AdManager::Update() {
    if (!handler_ || !initialised_) return;
    handler_->Update(engine::Time::unscaledDeltaTime());
    if (!handler_->IsInitialized() || isReadyInterTime) return;
    const float dt = engine::Time::deltaTime();
    if (cutdownOpenTime > 0.0f) {
        cutdownOpenTime -= dt;
        if (cutdownOpenTime > 0.0f) return;
        cutdownOpenTime = 0.0f;
        interIntervalTime = settings_.interIntervalSeconds;
    }
    curInterTime += dt;
    if (curInterTime >= interIntervalTime) {
        curInterTime = 0.0f;
        isReadyInterTime = true;
    }
}

bool AdManager::IsInterstitialADReady() const {
    return handler_ && handler_->IsInterstitialReady();
}
bool AdManager::IsRewardADReady() const { return handler_ && handler_->IsRewardReady(); }

void AdManager::ShowInterstitialAD() {
    if (cutdownOpenTime > 0.0f) {
        Info("Skip Inter, CutDown Open Time");
        return;
    }
    if (!isReadyInterTime) {
        Info(std::string("Skip Inter, isReadyInterTime:") + (isReadyInterTime ? "True" : "False"));
        return;
    }
    if (!IsInterstitialADReady()) {
        Info("Skip Inter, no interstitial loaded");
        return;
    }
    curInterTime = 0.0f;
    isReadyInterTime = false;
    isPlayingAD_ = true;
    interShowFailed_ = false;
    handler_->ShowInterstitial();
    if (!interShowFailed_) SetInterstitialAdCount(m_intertitialAdCount + 1);
}

void AdManager::ShowRewardAD(std::string_view _adName, std::function<void()> doneCallBack,
                             std::function<void()> failedCallBack) {
    if (!IsRewardADReady()) {
        Info("Reward " + std::string(_adName) + " not ready");
        if (failedCallBack) failedCallBack();
        return;
    }
    AdName_ = std::string(_adName);
    rewardDoneCallBack = std::move(doneCallBack);
    rewardFailedCallBack = std::move(failedCallBack);
    PublisherAnalytics::Instance().TrackCustomEvent(
        "ad_aa_Total_Event", {MsgValue("ad_aa_Reward_Showed:ad_" + AdName_ + "_Reward_Showed")});
    // Playing before the call: a display that fails at once reports back inside it.
    isPlayingAD_ = true;
    rewardPending_ = true;
    handler_->ShowReward(AdName_);
}

void AdManager::OnInterstitialClosed() {
    isPlayingAD_ = false;
    RestartInterval();
}

void AdManager::OnInterstitialFailed() {
    isPlayingAD_ = false;
    interShowFailed_ = true;
}

void AdManager::OnRewardEarned() {
    // Once per showing, whether it comes before or after the close.
    if (!rewardPending_) return;
    rewardPending_ = false;
    SetRewardAdCount(m_rewardAdCount + 1);
    // Taken now, so a second report or the close that follows cannot grant twice.
    std::function<void()> done = std::move(rewardDoneCallBack);
    rewardDoneCallBack = nullptr;
    rewardFailedCallBack = nullptr;
    StartRoutine(DelayReward(std::move(done)), "DelayReward");
}

engine::Routine AdManager::DelayReward(std::function<void()> done) {
    // Real time: a paused or slowed game clock must not hold back a reward already earned.
    co_await engine::WaitRealSeconds{delayRewardTime};
    if (done) done();
    RestartInterval();
}

void AdManager::OnRewardFailed() {
    std::function<void()> failed = std::move(rewardFailedCallBack);
    rewardFailedCallBack = nullptr;
    rewardDoneCallBack = nullptr;
    rewardPending_ = false;
    isPlayingAD_ = false;
    if (failed) failed();
}

void AdManager::OnRewardClosed() {
    isPlayingAD_ = false;
    // The handler fixes no order between its two reports: a reward earned during this showing
    // may still be reported after the close, and is granted then. A showing closed without
    // one simply never hears it; the next request replaces the action.
    rewardFailedCallBack = nullptr;
}

void AdManager::RestartInterval() {
    curInterTime = 0.0f;
    isReadyInterTime = false;
}

void AdManager::SetRewardAdCount(int count) {
    m_rewardAdCount = count;
    LocalSave::SetInt(REWARD_AD_COUNT, count);
    ReportCount("Reward", count);
}

void AdManager::SetInterstitialAdCount(int count) {
    m_intertitialAdCount = count;
    LocalSave::SetInt(INTERSTITIAL_AD_COUNT, count);
    ReportCount("Interstitial", count);
}

void AdManager::SetIsFirstOpen(bool firstOpen) {
    m_isFirstOpen = firstOpen;
    LocalSave::SetInt(IS_FIRST_OPEN, firstOpen ? 1 : 0);
}

void AdManager::ReportCount(std::string_view kind, int count) {
    if (std::find(adCountList.begin(), adCountList.end(), count) == adCountList.end()) return;
    PublisherAnalytics::Instance().TrackCustomEvent(
        FormatComposite("ad_{0}_Count_{1}", {kind, count}));
}

}  // namespace catline
