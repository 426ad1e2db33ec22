// AdManager: the publisher's advert component. It paces interstitials (a cool-down after start
// and an interval between them, restarted by every rewarded advert), relays rewarded adverts
// with their actions, and stores and reports the advert counts.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/SingletonComponent.h"
#include "services/ads/AdsHandler.h"
#include "services/publisher/PublisherSettings.h"

namespace catline {

class AdManager : public SingletonComponent<AdManager> {
    ENGINE_COMPONENT(AdManager)
public:
    static constexpr std::string_view kTag = "[AdManager] ";
    static constexpr std::string_view REWARD_AD_COUNT = "PLAYER_AD_COUNT";
    static constexpr std::string_view INTERSTITIAL_AD_COUNT = "PLAYER_INTERSTITIAL_AD_COUNT";
    static constexpr std::string_view IS_FIRST_OPEN = "AD_IS_FIRST_OPEN";
    // Between the reward report and the success action.
    static constexpr float delayRewardTime = 0.1f;
    // Counts that are reported to analytics.
    static constexpr std::array<int, 5> adCountList{1, 5, 10, 15, 20};

    AdManager() = default;
    AdManager(const AdManager& other);
    ~AdManager() override;

    // Before Init: the settings and the mediation handler. Without it Init reads the shipped
    // settings and uses a local sponsor screen that nothing presents.
    void Configure(const PublisherSettings& settings, std::shared_ptr<AdsHandler> handler);
    // Once, at start-up: reads the counts, sets up the cool-down, starts the handler.
    void Init();
    bool IsInitialised() const { return initialised_; }

    void Update() override;

    bool IsInterstitialADReady() const;
    bool IsRewardADReady() const;
    void ShowInterstitialAD();
    // `done` runs once, 0.1 s after the reward is earned (whether the handler reports it before
    // or after the close); `failed` when nothing can be shown.
    void ShowRewardAD(std::string_view _adName, std::function<void()> doneCallBack,
                      std::function<void()> failedCallBack = {});

    // Null before Init.
    AdsHandler* Handler() { return handler_.get(); }
    const PublisherSettings& Settings() const { return settings_; }

    int RewardAdCount() const { return m_rewardAdCount; }
    void SetRewardAdCount(int count);
    int InterstitialAdCount() const { return m_intertitialAdCount; }
    void SetInterstitialAdCount(int count);
    bool IsFirstOpen() const { return m_isFirstOpen; }
    void SetIsFirstOpen(bool firstOpen);

    bool IsPlayingAD() const { return isPlayingAD_; }
    const std::string& AdName() const { return AdName_; }
    float CurInterTime() const { return curInterTime; }
    float InterIntervalTime() const { return interIntervalTime; }
    float CutdownOpenTime() const { return cutdownOpenTime; }
    bool IsReadyInterTime() const { return isReadyInterTime; }

private:
    void Subscribe();
    void Unsubscribe();
    void OnInterstitialClosed();
    void OnInterstitialFailed();
    void OnRewardClosed();
    void OnRewardEarned();
    void OnRewardFailed();
    engine::Routine DelayReward(std::function<void()> done);
    // Every pacing reset: a full interval before the next interstitial.
    void RestartInterval();
    static void ReportCount(std::string_view kind, int count);
    static int ReadCount(std::string_view key);

    PublisherSettings settings_;
    bool configured_ = false;
    bool initialised_ = false;
    std::shared_ptr<AdsHandler> handler_;
    std::array<AdEvent::Id, 5> subscriptions_{};

    float curInterTime = 0.0f;
    std::string AdName_;
    bool isReadyInterTime = false;
    std::function<void()> rewardDoneCallBack;
    std::function<void()> rewardFailedCallBack;
    int m_rewardAdCount = 0;
    int m_intertitialAdCount = 0;
    bool m_isFirstOpen = true;
    bool isPlayingAD_ = false;
    // A rewarded showing has been asked for and its reward not yet earned nor failed.
    bool rewardPending_ = false;
    bool interShowFailed_ = false;
    float interIntervalTime = 0.0f;
    float cutdownOpenTime = 0.0f;
};

}  // namespace catline
