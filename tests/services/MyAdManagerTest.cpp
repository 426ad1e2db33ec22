/*
 * Follows advert requests from the glue through the component to the local handler, and the
 * callbacks on their way back. A rewarded request spends a ticket if there is one and otherwise
 * opens a showing, whose outcome reaches one of two callbacks. Interstitial requests share a
 * single callback slot, which is replaced by each request and emptied when an interstitial closes,
 * even if the component skipped the request that filled it. The tests play the user by completing
 * or closing the handler's showing, and move time with frames. The last two cover the interfaces
 * the model calls and start-up from the shipped settings.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Assets.h"
#include "framework/save/LocalSave.h"
#include "framework/window/WindowMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "services/AdsFixture.h"
#include "services/ads/MyAdManager.h"
#include "services/analytics/MyEventManager.h"
#include "support/BuildPaths.h"
#include "support/MsgRecorder.h"

namespace catline {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::MsgRecorder;

class MyAdManagerTest : public testing::AdsFixture {
protected:
    // The glue on a component with a 30 s interval and no cool-down, its first interstitial
    // already allowed.
    MyAdManager& StartGlue(float readyDelay = 0.0f) {
        // The component has to be set up before the glue's Init, which otherwise brings it up
        // itself from the shipped settings, with a 60 s interval and a 120 s cool-down that would
        // hold back the first interstitial.
        StartAds(NoCooldown(30.0f), readyDelay);
        CurrencyMgr::Instance().Init();
        glue.Init();
        Frame();
        return glue;
    }

    MyAdManager& glue = MyAdManager::Instance();
};

TEST_F(MyAdManagerTest, TicketsGrantAtOnceUntilTheyRunOut) {
    StartGlue();
    CurrencyMgr::Instance().SetNotAdsTicket(2);
    // Created after the tickets are set, so it counts just the two spends: 2 to 1, then 1 to 0.
    MsgRecorder tickets(SendType::NotAdsTicketChange);
    int done = 0;
    int failed = 0;
    glue.ShowRewardAD(
        AdType::fly_coin, [&] { ++done; }, [&] { ++failed; });
    glue.ShowRewardAD(
        AdType::Spin, [&] { ++done; }, [&] { ++failed; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(CurrencyMgr::Instance().NotAdsTicket(), 0);
    EXPECT_EQ(LocalSave::GetInt("NotAdsTicket"), 0);
    EXPECT_EQ(tickets.count(), 2u);
    EXPECT_FALSE(handler->IsShowing());
    EXPECT_EQ(AdManager::Instance().RewardAdCount(), 0);  // no advert was watched

    // With no ticket left, the third request opens a real showing, and done stays at 2 until the
    // reward is completed.
    glue.ShowRewardAD(
        AdType::TipGift, [&] { ++done; }, [&] { ++failed; });
    EXPECT_TRUE(handler->IsShowing());
    EXPECT_EQ(handler->Placement(), "TipGift");
    EXPECT_EQ(done, 2);
    handler->CompleteReward();
    Advance(0.25);
    EXPECT_EQ(done, 3);
    EXPECT_EQ(failed, 0);
}

TEST_F(MyAdManagerTest, ANegativeTicketCountIsNoTicket) {
    StartGlue();
    // A plain test for non-zero would take -3 as a ticket and grant the reward. The count must
    // also stay as it is, not move further down.
    CurrencyMgr::Instance().SetNotAdsTicket(-3);
    int done = 0;
    glue.ShowRewardAD(AdType::Offline, [&] { ++done; });
    EXPECT_EQ(done, 0);
    EXPECT_EQ(CurrencyMgr::Instance().NotAdsTicket(), -3);
    EXPECT_TRUE(handler->IsShowing());
}

TEST_F(MyAdManagerTest, NotReadyShowsTheTipAndGrantsNothing) {
    StartGlue(5.0f);  // the first advert loads 5 s after start
    LogCapture capture;
    int done = 0;
    int failed = 0;
    glue.ShowRewardAD(
        AdType::Prestige, [&] { ++done; }, [&] { ++failed; });
    Advance(1.0);
    EXPECT_TRUE(capture.Has(LogLevel::Info, MyAdManager::kNotReadyTip));
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("VelmoMsgTipWindow"));
    EXPECT_EQ(done, 0);
    EXPECT_EQ(failed, 1);  // the request still went on, and the component reported failure
    EXPECT_FALSE(handler->IsShowing());

    // Together with the second above this reaches the 5 s load delay, and gives the tip window
    // time to close.
    Advance(4.0);
    // Without this the tip line of the first request would still be found by the check below.
    capture.Clear();
    glue.ShowRewardAD(
        AdType::Prestige, [&] { ++done; }, [&] { ++failed; });
    EXPECT_FALSE(capture.Has(LogLevel::Info, MyAdManager::kNotReadyTip));
    EXPECT_TRUE(handler->IsShowing());
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("VelmoMsgTipWindow"));  // closed itself meanwhile
}

TEST_F(MyAdManagerTest, PlacementNamesAreTheAdTypeNames) {
    StartGlue();
    struct Case {
        AdType type;
        const char* name;
    };
    for (const Case& c :
         {Case{AdType::skip_unlock_time, "skip_unlock_time"}, Case{AdType::CEO, "CEO"},
          Case{AdType::fly_boost, "fly_boost"}, Case{AdType::CrewMember, "CrewMember"}}) {
        glue.ShowRewardAD(c.type, [] {});
        EXPECT_EQ(handler->Placement(), c.name);
        // The handler holds one showing at a time, so each must end before the next placement can
        // open. The zero load delay makes the next advert ready at once.
        handler->CloseReward();
    }
}

TEST_F(MyAdManagerTest, OnlyTheLatestInterstitialCallbackRuns) {
    StartGlue();
    int first = 0;
    int second = 0;
    glue.ShowInterstitialAD([&] { ++first; });   // shown
    glue.ShowInterstitialAD([&] { ++second; });  // skipped by the pacing, but replaces the callback
    handler->CloseInterstitial();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(glue.HasInterADDoneCallback());
}

TEST_F(MyAdManagerTest, ACallbackOfASkippedInterstitialWaitsForTheNextOneShown) {
    StartGlue();
    glue.ShowInterstitialAD();
    handler->CloseInterstitial();
    int waiting = 0;
    glue.ShowInterstitialAD([&] { ++waiting; });  // inside the interval: skipped
    EXPECT_FALSE(handler->IsShowing());
    EXPECT_TRUE(glue.HasInterADDoneCallback());
    // Frames of a quarter second pass the 30 s interval by one step, so the next request is not at
    // the edge of the pacing.
    Advance(30.25);
    // Asking the component directly shows that the waiting callback is tied to an interstitial
    // closing, not to the request that brought it.
    AdManager::Instance().ShowInterstitialAD();  // shown without a new request of the glue
    handler->CloseInterstitial();
    EXPECT_EQ(waiting, 1);

    // A request without a callback replaces a waiting one too.
    Advance(1.0);
    glue.ShowInterstitialAD([&] { ++waiting; });
    glue.ShowInterstitialAD();
    EXPECT_FALSE(glue.HasInterADDoneCallback());
}

TEST_F(MyAdManagerTest, ACallbackMayAskForTheNextInterstitial) {
    StartGlue();
    int next = 0;
    // The inner request fills the slot while the outer callback is still running. The glue must
    // therefore empty the slot before it calls, or it would wipe out the new callback afterwards.
    glue.ShowInterstitialAD([&] { glue.ShowInterstitialAD([&] { ++next; }); });
    handler->CloseInterstitial();
    EXPECT_TRUE(glue.HasInterADDoneCallback());
    Advance(30.25);
    AdManager::Instance().ShowInterstitialAD();
    handler->CloseInterstitial();
    EXPECT_EQ(next, 1);
}

TEST_F(MyAdManagerTest, ReadinessForwardsToTheComponent) {
    StartGlue(2.0f);
    EXPECT_FALSE(glue.IsRewardADReady());
    EXPECT_FALSE(glue.IsInterADReady());
    Advance(2.0);
    EXPECT_TRUE(glue.IsRewardADReady());
    EXPECT_TRUE(glue.IsInterADReady());
    EXPECT_TRUE(glue.IsInterADTimeReady());
    handler->SetNeverReady(true);
    EXPECT_FALSE(glue.IsRewardADReady());
    // Time readiness also needs a loaded advert, so it turns false although the interval has not
    // changed.
    EXPECT_FALSE(glue.IsInterADTimeReady());
}

TEST_F(MyAdManagerTest, InitInstallsTheSeamsForTheModelAndTeardownRemovesThem) {
    StartGlue();
    EXPECT_EQ(&GameServices::Ads(), static_cast<IAdRequests*>(&glue));
    EXPECT_EQ(&GameServices::Analytics(), static_cast<IAnalytics*>(&MyEventManager::Instance()));

    int closed = 0;
    GameServices::Ads().ShowInterstitialAD([&] { ++closed; });
    EXPECT_TRUE(handler->IsShowing());
    handler->CloseInterstitial();
    EXPECT_EQ(closed, 1);

    GameServices::Analytics().TrackCustomEvent("FloorUnlock", {MsgValue(int32_t{12})});
    GameServices::Analytics().TrackLevelTotalCount();
    const auto events = Lines(PublisherAnalytics::kEventsFile);
    // Guards the back() calls below, which are undefined on an empty vector. Looking at the last
    // line leaves earlier events of this test out of the check.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back()["event"], "FloorUnlock");
    EXPECT_EQ(events.back()["values"], nlohmann::json::array({12}));
    ASSERT_EQ(Lines(PublisherAnalytics::kAttributionFile).size(), 1u);

    // Kept just for comparing addresses. After DestroyAll neither this pointer nor the glue member
    // may be used to reach the object.
    const IAdRequests* installedAds = &GameServices::Ads();
    SingletonRegistry::DestroyAll();
    EXPECT_NE(&GameServices::Ads(), installedAds);
    GameServices::Ads().ShowInterstitialAD([] {});  // the silent default, not a dangling glue
    GameServices::Analytics().TrackLevelTotalCount();
    // Still the one line from before the teardown, so the last call wrote nothing.
    EXPECT_EQ(Lines(PublisherAnalytics::kAttributionFile).size(), 1u);
}

TEST_F(MyAdManagerTest, InitBringsUpTheComponentFromTheShippedSettings) {
    // The root must point at the shipped assets before Init reads the settings. StartGlue is not
    // used here, as it would configure the component first.
    engine::Assets::SetRoot(CATLINE_ASSETS);
    CurrencyMgr::Instance().Init();
    glue.Init();
    AdManager& ads = AdManager::Instance();
    ASSERT_TRUE(ads.IsInitialised());
    EXPECT_EQ(ads.Settings().interIntervalSeconds, 60.0f);
    EXPECT_EQ(ads.CutdownOpenTime(), 120.0f);  // first start
    LogCapture capture;
    glue.ShowInterstitialAD();
    EXPECT_TRUE(capture.HasExact(LogLevel::Info, "[AdManager] Skip Inter, CutDown Open Time"));
}

}  // namespace
}  // namespace catline
