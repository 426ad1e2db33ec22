/*
 * Steps a handler by hand, without the game or the advert component, through loading, showing and
 * closing. Update moves the loading clock, the Show calls open a screen through the optional
 * present hook, and Complete or Close ends it by raising events. One showing at most is active,
 * and the two formats load separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ads/LocalAdsHandler.h"

namespace catline {
namespace {

// Records the handler's events in the order they are raised.
struct EventLog {
    // The listeners capture this and are not removed, so the log must stay in place and outlive
    // every event the handler raises.
    explicit EventLog(LocalAdsHandler& h) {
        h.rewardEarned.Add([this] { seen.push_back("earned"); });
        h.rewardClosed.Add([this] { seen.push_back("rewardClosed"); });
        h.rewardFailed.Add([this] { seen.push_back("rewardFailed"); });
        h.interstitialClosed.Add([this] { seen.push_back("interClosed"); });
        h.interstitialFailed.Add([this] { seen.push_back("interFailed"); });
    }
    std::vector<std::string> seen;
};

TEST(LocalAdsHandlerTest, AdvertsLoadAfterStartAndAfterEachShowing) {
    LocalAdsHandler h(3.0f);
    EXPECT_FALSE(h.IsRewardReady());  // not started
    h.Start();
    EXPECT_TRUE(h.IsInitialized());
    h.Update(2.9f);
    EXPECT_FALSE(h.IsRewardReady());
    // 2.9 s and 0.1 s together make up the 3 s delay.
    h.Update(0.1f);
    EXPECT_TRUE(h.IsRewardReady());
    EXPECT_TRUE(h.IsInterstitialReady());

    h.ShowInterstitial();
    EXPECT_FALSE(h.IsRewardReady());  // one sponsor screen at a time
    h.Update(10.0f);                  // time on screen does not count toward loading
    h.CloseInterstitial();
    // The rewarded advert was loaded before and is free again at once. The interstitial was used
    // up and needs a full 3 s from here, whatever the 10 s on screen.
    EXPECT_TRUE(h.IsRewardReady());
    EXPECT_FALSE(h.IsInterstitialReady());
    h.Update(3.0f);
    EXPECT_TRUE(h.IsInterstitialReady());
}

TEST(LocalAdsHandlerTest, ARewardedShowingEndsInOneOfItsWays) {
    LocalAdsHandler h(0.0f);
    EventLog log(h);
    std::vector<std::string> presented;
    h.present = [&](SponsorFormat, const std::string& placement) {
        presented.push_back(placement);
        return true;
    };
    h.Start();

    h.ShowReward("fly_coin");
    h.CompleteReward();
    // A second completion of the same showing earns nothing, so the list holds a single "earned"
    // before the close.
    h.CompleteReward();
    h.CloseReward();
    h.ShowReward("Spin");
    h.CloseReward();  // closed early
    h.CompleteReward();
    // A forced failure ends the request before the present hook is called, which is why "CEO" is
    // missing from the presented placements.
    h.SetFailToShow(true);
    h.ShowReward("CEO");
    h.SetFailToShow(false);
    h.SetNeverReady(true);
    h.ShowReward("CEO");
    h.ShowInterstitial();  // not loaded: nothing shows, and the component is told
    EXPECT_EQ(log.seen, (std::vector<std::string>{"earned", "rewardClosed", "rewardClosed",
                                                  "rewardFailed", "rewardFailed", "interFailed"}));
    EXPECT_EQ(presented, (std::vector<std::string>{"fly_coin", "Spin"}));
    EXPECT_FALSE(h.IsShowing());
}

TEST(LocalAdsHandlerTest, AScreenThatCannotOpenFailsTheShowingAndFreesTheHandler) {
    LocalAdsHandler h(2.0f);
    EventLog log(h);
    h.present = [](SponsorFormat, const std::string&) { return false; };
    h.Start();
    h.Update(2.0f);
    h.ShowReward("Offline");
    EXPECT_FALSE(h.IsShowing());
    EXPECT_EQ(log.seen, std::vector<std::string>{"rewardFailed"});
    // The failed showing has used up its advert, so the whole 2 s delay runs again.
    h.Update(2.0f);
    EXPECT_TRUE(h.IsRewardReady());  // the next advert loads as after any showing
}

TEST(LocalAdsHandlerTest, ClosingTheWrongFormatDoesNothing) {
    LocalAdsHandler h(0.0f);
    EventLog log(h);
    h.Start();
    h.ShowReward("Offline");
    h.CloseInterstitial();
    EXPECT_TRUE(h.IsShowing());
    h.CloseReward();
    h.CloseReward();
    EXPECT_EQ(log.seen, std::vector<std::string>{"rewardClosed"});
}

TEST(LocalAdsHandlerTest, AListenerMayRemoveAnotherWhileTheEventIsRaised) {
    AdEvent event;
    int second = 0;
    AdEvent::Id secondId = 0;
    // The id is captured by reference because the second listener does not exist yet. The first
    // listener runs first and removes the second within the same pass, so the second must be
    // skipped there and not just in later ones.
    event.Add([&] { event.Remove(secondId); });
    secondId = event.Add([&] { ++second; });
    event.Raise();
    event.Raise();
    EXPECT_EQ(second, 0);
    EXPECT_EQ(event.Count(), 1u);
}

}  // namespace
}  // namespace catline
