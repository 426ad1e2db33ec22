/*
 * Runs adverts as showings gated by two countdowns, one per format. Update lowers both, Begin
 * opens a showing once its own countdown is at zero, and the presenting screen ends it through the
 * Close methods. End frees the single showing slot before the closed event is raised, so listeners
 * already find the handler idle.
 */
#include "services/ads/LocalAdsHandler.h"

#include <cmath>

#include "engine/log/Log.h"
#include "framework/tools/Format.h"

namespace catline {

// A negative, infinite or NaN delay becomes 0, which makes both formats ready right after Start.
LocalAdsHandler::LocalAdsHandler(float readyDelaySeconds)
    : readyDelay_(std::isfinite(readyDelaySeconds) && readyDelaySeconds > 0.0f ? readyDelaySeconds
                                                                               : 0.0f) {}

void LocalAdsHandler::Start() {
    if (started_) return;
    started_ = true;
    rewardWait_ = readyDelay_;
    interWait_ = readyDelay_;
    engine::Log::Info("[Sponsor] started, adverts ready in " + FormatGeneral(readyDelay_) + " s");
}

void LocalAdsHandler::Update(float realSeconds) {
    // Both countdowns stand still during a showing. The negated test also turns away NaN, which
    // would otherwise slip past a plain `<= 0` check.
    if (!started_ || showing_ || !(realSeconds > 0.0f)) return;
    rewardWait_ = std::fmax(0.0f, rewardWait_ - realSeconds);
    interWait_ = std::fmax(0.0f, interWait_ - realSeconds);
}

bool LocalAdsHandler::IsReady(SponsorFormat format) const {
    if (!started_ || neverReady_ || showing_) return false;
    return (format == SponsorFormat::Reward ? rewardWait_ : interWait_) <= 0.0f;
}

bool LocalAdsHandler::Begin(SponsorFormat format, std::string_view placement) {
    if (!IsReady(format)) return false;
    if (!failToShow_) {
        // The state is set before `present` runs, so a screen that queries or closes the showing
        // inside that call finds it open.
        showing_ = true;
        showingFormat_ = format;
        rewardEarned_ = false;
        placement_ = placement;
        if (!present || present(format, placement_)) return true;
        showing_ = false;
    }
    Wait(format) = readyDelay_;  // a failed display uses up the loaded advert
    return false;
}

void LocalAdsHandler::ShowReward(std::string_view placement) {
    if (!Begin(SponsorFormat::Reward, placement)) {
        engine::Log::Info("[Sponsor] reward " + std::string(placement) + " failed to show");
        // Raised inside the call, also when the advert was merely not ready; AdManager reads its
        // failure flag as soon as ShowInterstitial returns.
        rewardFailed.Raise();
    }
}

void LocalAdsHandler::ShowInterstitial() {
    if (!Begin(SponsorFormat::Interstitial, "interstitial")) {
        engine::Log::Info("[Sponsor] interstitial failed to show");
        interstitialFailed.Raise();
    }
}

void LocalAdsHandler::CompleteReward() {
    if (!showing_ || showingFormat_ != SponsorFormat::Reward || rewardEarned_) return;
    rewardEarned_ = true;
    rewardEarned.Raise();
}

void LocalAdsHandler::CloseReward() {
    if (!showing_ || showingFormat_ != SponsorFormat::Reward) return;
    End(SponsorFormat::Reward);
    rewardClosed.Raise();
}

void LocalAdsHandler::CloseInterstitial() {
    if (!showing_ || showingFormat_ != SponsorFormat::Interstitial) return;
    End(SponsorFormat::Interstitial);
    interstitialClosed.Raise();
}

// Only the format shown waits again: with a delay of 30 and 4 seconds left on the interstitial,
// closing a reward gives waits of 30 and 4.
void LocalAdsHandler::End(SponsorFormat format) {
    showing_ = false;
    Wait(format) = readyDelay_;
}

}  // namespace catline
