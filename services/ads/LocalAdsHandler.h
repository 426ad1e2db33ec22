// LocalAdsHandler: the game's own mediation service. There is no advert network: an advert is
// a local sponsor screen, presented by whoever is attached (the sponsor windows in the game, the
// test itself in tests), which reports back how the showing ended.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "services/ads/AdsHandler.h"

namespace catline {

enum class SponsorFormat { Reward, Interstitial };

// Each format is ready `readyDelay` seconds after Start and after each of its showings ends.
// Only one sponsor screen shows at a time; while it shows nothing else is ready.
class LocalAdsHandler final : public AdsHandler {
public:
    explicit LocalAdsHandler(float readyDelaySeconds);

    void Start() override;
    void Update(float realSeconds) override;
    bool IsInitialized() const override { return started_; }
    bool IsRewardReady() const override { return IsReady(SponsorFormat::Reward); }
    bool IsInterstitialReady() const override { return IsReady(SponsorFormat::Interstitial); }
    void ShowReward(std::string_view placement) override;
    void ShowInterstitial() override;

    // Opens the sponsor screen of a showing that has just begun; false when it could not, and
    // the showing fails. Empty: nothing is drawn and the test reports the outcome.
    std::function<bool(SponsorFormat format, const std::string& placement)> present;

    // How the current showing ends, reported by the sponsor screen (or a test).
    // The rewarded countdown ran out: the reward is earned (once per showing).
    void CompleteReward();
    // The rewarded screen was closed; before CompleteReward this earns nothing.
    void CloseReward();
    // The interstitial was skipped or ran out.
    void CloseInterstitial();

    // Failure modes for tests and the automation driver.
    void SetNeverReady(bool neverReady) { neverReady_ = neverReady; }
    void SetFailToShow(bool failToShow) { failToShow_ = failToShow; }

    bool IsShowing() const { return showing_; }
    SponsorFormat ShowingFormat() const { return showingFormat_; }
    bool RewardEarned() const { return rewardEarned_; }
    const std::string& Placement() const { return placement_; }
    float ReadyDelay() const { return readyDelay_; }

private:
    bool IsReady(SponsorFormat format) const;
    float& Wait(SponsorFormat format) {
        return format == SponsorFormat::Reward ? rewardWait_ : interWait_;
    }
    // Common start of a showing; false (and the advert reloads) when it fails to show.
    bool Begin(SponsorFormat format, std::string_view placement);
    void End(SponsorFormat format);

    float readyDelay_;
    bool started_ = false;
    bool neverReady_ = false;
    bool failToShow_ = false;
    float rewardWait_ = 0.0f;
    float interWait_ = 0.0f;
    bool showing_ = false;
    SponsorFormat showingFormat_ = SponsorFormat::Reward;
    bool rewardEarned_ = false;
    std::string placement_;
};

}  // namespace catline
