#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/save/LocalSave.h"
#include "services/AdsFixture.h"
#include "services/ads/AdManager.h"

namespace catline {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// HasExact compares the whole line, so these must match the manager's wording to the character.
// They tell apart the two refusals: the opening cool-down still running, or the interval not yet
// over.
constexpr const char* kCutDownLine = "[AdManager] Skip Inter, CutDown Open Time";
constexpr const char* kNotTimeLine = "[AdManager] Skip Inter, isReadyInterTime:False";

class AdManagerTest : public testing::AdsFixture {
protected:
    // Shows an interstitial now and closes it; whether it was shown.
    bool ShowAndCloseInterstitial(AdManager& ads) {
        // The rise of the counter is the proof of a showing. A refused request returns before the
        // close, so no close is reported for an ad that never appeared.
        const int before = ads.InterstitialAdCount();
        ads.ShowInterstitialAD();
        if (ads.InterstitialAdCount() == before) return false;
        handler->CloseInterstitial();
        return true;
    }
};

TEST_F(AdManagerTest, WithoutCooldownTheFirstInterstitialIsAllowedOneFrameAfterStart) {
    AdManager& ads = StartAds(NoCooldown(30.0f));
    LogCapture capture;
    ads.ShowInterstitialAD();  // before the first frame the interval has not been counted
    EXPECT_TRUE(capture.HasExact(LogLevel::Info, kNotTimeLine));
    EXPECT_EQ(ads.InterstitialAdCount(), 0);

    // One frame is enough for the first ad; the 30 s interval applies from then on. No time passes
    // between showing and closing, so the 10 s and 20 s steps below add up to exactly 30 s.
    Frame();
    ads.ShowInterstitialAD();
    EXPECT_TRUE(handler->IsShowing());
    EXPECT_TRUE(ads.IsPlayingAD());
    EXPECT_EQ(ads.InterstitialAdCount(), 1);
    EXPECT_EQ(LocalSave::GetInt("PLAYER_INTERSTITIAL_AD_COUNT"), 1);
    handler->CloseInterstitial();
    EXPECT_FALSE(ads.IsPlayingAD());

    Advance(10.0);
    capture.Clear();
    ads.ShowInterstitialAD();
    EXPECT_TRUE(capture.HasExact(LogLevel::Info, kNotTimeLine));
    EXPECT_EQ(ads.InterstitialAdCount(), 1);

    Advance(20.0);
    EXPECT_TRUE(ShowAndCloseInterstitial(ads));
    EXPECT_EQ(ads.InterstitialAdCount(), 2);
}

// An absent flag or a 1 means first start and takes 120 s; other values, the damaged 2 included,
// take the later 45 s.
TEST_F(AdManagerTest, TheFirstStartUsesTheLongCooldownOnceAndClearsTheFlag) {
    struct Case {
        const char* name;
        int stored;  // -1: absent
        float expected;
    };
    for (const Case& c : {Case{"absent", -1, 120.0f}, Case{"first", 1, 120.0f},
                          Case{"later", 0, 45.0f}, Case{"damaged", 2, 45.0f}}) {
        SCOPED_TRACE(c.name);
        // The flag is read at the start, so each case needs a new manager, with its value stored
        // before StartAds. The previous pass has left a 0 behind.
        SingletonRegistry::DestroyAll();
        scene_.Clear();
        engine::Prefs::Install(nullptr);
        if (c.stored >= 0) LocalSave::SetInt("AD_IS_FIRST_OPEN", c.stored);
        AdManager& ads = StartAds(Cooldowns(30.0f, 120.0f, 45.0f));
        EXPECT_EQ(ads.CutdownOpenTime(), c.expected);
        EXPECT_EQ(ads.InterIntervalTime(), c.expected);
        EXPECT_FALSE(ads.IsFirstOpen());
        // The default of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(LocalSave::GetInt("AD_IS_FIRST_OPEN", -1), 0);
    }
}

TEST_F(AdManagerTest, NoInterstitialDuringTheCooldownThenOneAtItsEnd) {
    AdManager& ads = StartAds(Cooldowns(30.0f, 120.0f, 60.0f));
    LogCapture capture;
    // Quarter seconds are exact in binary floating point, so 119.75 + 0.25 meets the 120 s limit
    // exactly and the zero can be compared without a tolerance.
    Advance(119.75);
    ads.ShowInterstitialAD();
    EXPECT_TRUE(capture.HasExact(LogLevel::Info, kCutDownLine));
    // The cool-down is tested first and ends the request, so the interval's line must not appear
    // as well.
    EXPECT_FALSE(capture.Has(LogLevel::Info, "isReadyInterTime"));
    EXPECT_EQ(ads.InterstitialAdCount(), 0);

    Frame(0.25f);  // the cool-down ends; the interval switches to its normal length
    EXPECT_EQ(ads.CutdownOpenTime(), 0.0f);
    EXPECT_EQ(ads.InterIntervalTime(), 30.0f);
    EXPECT_TRUE(ads.IsReadyInterTime());
    EXPECT_TRUE(ShowAndCloseInterstitial(ads));

    // From then on the normal interval applies.
    Advance(29.75);
    EXPECT_FALSE(ShowAndCloseInterstitial(ads));
    Frame(0.25f);
    EXPECT_TRUE(ShowAndCloseInterstitial(ads));
}

// A cool-down of zero length opens the first ad after one frame, like no cool-down, but must not
// disable the interval: 5 s later is refused, 5 + 25 = 30 s is allowed.
TEST_F(AdManagerTest, AZeroCooldownStillKeepsTheInterval) {
    AdManager& ads = StartAds(Cooldowns(30.0f, 0.0f, 0.0f));
    Frame();
    EXPECT_TRUE(ShowAndCloseInterstitial(ads));
    Advance(5.0);
    EXPECT_FALSE(ShowAndCloseInterstitial(ads));
    Advance(25.0);
    EXPECT_TRUE(ShowAndCloseInterstitial(ads));
}

TEST_F(AdManagerTest, WithoutCooldownTheFirstStartFlagIsLeftAlone) {
    AdManager& ads = StartAds(NoCooldown(30.0f));
    EXPECT_TRUE(ads.IsFirstOpen());
    // Nothing is written, so a later start that does have a cool-down still finds the flag absent
    // and counts as the first.
    EXPECT_FALSE(LocalSave::HasKey("AD_IS_FIRST_OPEN"));
    EXPECT_EQ(ads.CutdownOpenTime(), 0.0f);
}

TEST_F(AdManagerTest, ARewardRestartsTheIntervalFromTheReward) {
    AdManager& ads = StartAds(NoCooldown(30.0f));
    Frame();
    ASSERT_TRUE(ShowAndCloseInterstitial(ads));
    Advance(25.0);
    ads.ShowRewardAD("fly_coin", [] {});
    handler->CompleteReward();
    handler->CloseReward();
    Advance(0.25);  // the reward's own short delay
    Advance(5.0);   // 30 s after the interstitial
    // 25 + 0.25 + 5 = 30.25 s after the interstitial, which would be enough had the reward not
    // restarted the interval.
    EXPECT_FALSE(ShowAndCloseInterstitial(ads));
    Advance(24.5);  // 29.75 s after the reward
    EXPECT_FALSE(ShowAndCloseInterstitial(ads));
    // Now 30.25 s after the report and at least 30 s after the delayed grant, so the interval is
    // over whichever of the two it is counted from.
    Advance(0.5);
    EXPECT_TRUE(ShowAndCloseInterstitial(ads));
}

TEST_F(AdManagerTest, TheRewardArrivesOnceAfterItsDelay) {
    AdManager& ads = StartAds(NoCooldown(30.0f));
    int done = 0;
    int failed = 0;
    ads.ShowRewardAD(
        "fly_coin", [&] { ++done; }, [&] { ++failed; });
    EXPECT_TRUE(ads.IsPlayingAD());
    EXPECT_EQ(ads.AdName(), "fly_coin");
    EXPECT_EQ(handler->Placement(), "fly_coin");
    handler->CompleteReward();
    handler->CompleteReward();  // a repeated report grants nothing more
    EXPECT_EQ(done, 0);
    // The two frames bracket the delay: nothing at 0.05 s, granted by 0.11 s.
    Frame(0.05f);
    EXPECT_EQ(done, 0);
    Frame(0.06f);
    EXPECT_EQ(done, 1);
    // Closing after the grant must neither grant again nor run the failure action, which the last
    // checks confirm a second later.
    handler->CloseReward();
    EXPECT_FALSE(ads.IsPlayingAD());
    Advance(1.0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(ads.RewardAdCount(), 1);
    EXPECT_EQ(LocalSave::GetInt("PLAYER_AD_COUNT"), 1);
}

TEST_F(AdManagerTest, ARewardClosedEarlyOrFailingGrantsNothing) {
    AdManager& ads = StartAds(NoCooldown(30.0f));
    int done = 0;
    int failed = 0;
    ads.ShowRewardAD(
        "Spin", [&] { ++done; }, [&] { ++failed; });
    handler->CloseReward();
    handler->CompleteReward();  // too late: the screen is gone
    Advance(1.0);
    // A player who closes early has not caused a failure, so neither action runs.
    EXPECT_EQ(done + failed, 0);
    EXPECT_FALSE(ads.IsPlayingAD());
    EXPECT_EQ(ads.RewardAdCount(), 0);

    handler->SetFailToShow(true);
    Advance(1.0);
    ads.ShowRewardAD(
        "Spin", [&] { ++done; }, [&] { ++failed; });
    // A failed showing is reported inside the request itself, with no frame in between.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(ads.IsPlayingAD());
    EXPECT_FALSE(handler->IsShowing());
}

TEST_F(AdManagerTest, ARewardEarnedIsGrantedOnceWhicheverReportComesFirst) {
    AdManager& ads = StartAds(NoCooldown(30.0f));
    for (const bool closedFirst : {true, false}) {
        int done = 0;
        ads.ShowRewardAD("fly_coin", [&] { ++done; });
        // The handler's interface fixes no order between its two reports.
        if (closedFirst) {
            handler->CloseReward();
            // Raised directly, because CompleteReward does nothing once the screen is closed, as
            // the test above relies on.
            handler->rewardEarned.Raise();
        } else {
            handler->CompleteReward();
            handler->CloseReward();
        }
        // It comes before time advances, so both reports are waiting on the same delayed grant and
        // must yield one.
        handler->rewardEarned.Raise();  // a repeated report
        Advance(1.0);
        EXPECT_EQ(done, 1) << closedFirst;
        EXPECT_FALSE(ads.IsPlayingAD());
    }
    EXPECT_EQ(ads.RewardAdCount(), 2);
    // A report with no showing asked for grants and counts nothing.
    handler->rewardEarned.Raise();
    Advance(1.0);
    EXPECT_EQ(ads.RewardAdCount(), 2);
}

TEST_F(AdManagerTest, ARewardRequestWithNothingLoadedFailsAtOnceAndShowsNothing) {
    AdManager& ads = StartAds(NoCooldown(30.0f));
    handler->SetNeverReady(true);
    int done = 0;
    int failed = 0;
    ads.ShowRewardAD(
        "CEO", [&] { ++done; }, [&] { ++failed; });
    // Unlike the early close, a request that cannot be shown runs the failure action, and does so
    // before returning.
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(handler->IsShowing());
    EXPECT_FALSE(ads.IsPlayingAD());
    ads.ShowRewardAD("CEO", [&] { ++done; });  // no failure action: nothing at all
    Advance(1.0);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(EventNames().empty());  // nothing was shown, so nothing was recorded
}

TEST_F(AdManagerTest, ShowingARewardRecordsItsPlacement) {
    AdManager& ads = StartAds(NoCooldown(30.0f));
    ads.ShowRewardAD("skip_unlock_time", [] {});
    // Read before the reward is completed: the record belongs to the showing, not to the grant.
    // The placement gains an "ad_" prefix inside the value.
    const auto lines = Lines(PublisherAnalytics::kEventsFile);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "ad_aa_Total_Event");
    EXPECT_EQ(lines[0]["values"],
              nlohmann::json::array({"ad_aa_Reward_Showed:ad_skip_unlock_time_Reward_Showed"}));
    EXPECT_EQ(Lines(PublisherAnalytics::kStatsFile).size(), 1u);
}

TEST_F(AdManagerTest, CountsAreReportedAtTheirMilestonesOnly) {
    // Seeded one below a milestone each, so two showings step onto it and past it: rewards 4 to 5
    // to 6, interstitials 9 to 10 to 11. The 6 and 11 must stay silent.
    LocalSave::SetInt("PLAYER_AD_COUNT", 4);
    LocalSave::SetInt("PLAYER_INTERSTITIAL_AD_COUNT", 9);
    AdManager& ads = StartAds(NoCooldown(0.25f));
    for (int i = 0; i < 2; ++i) {
        ads.ShowRewardAD("Offline", [] {});
        handler->CompleteReward();
        handler->CloseReward();
        Advance(0.25);
    }
    for (int i = 0; i < 2; ++i) {
        // Half a second outlasts the 0.25 s interval, so each pass is allowed its interstitial.
        Advance(0.5);
        ASSERT_TRUE(ShowAndCloseInterstitial(ads));
    }
    EXPECT_EQ(ads.RewardAdCount(), 6);
    EXPECT_EQ(ads.InterstitialAdCount(), 11);
    EXPECT_EQ(LocalSave::GetInt("PLAYER_AD_COUNT"), 6);
    EXPECT_EQ(LocalSave::GetInt("PLAYER_INTERSTITIAL_AD_COUNT"), 11);
    std::vector<std::string> counts;
    for (const std::string& name : EventNames()) {
        // Each reward showing also records this general event, which would hide the milestones in
        // the comparison.
        if (name != "ad_aa_Total_Event") counts.push_back(name);
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"ad_Reward_Count_5", "ad_Interstitial_Count_10"}));
    for (const auto& line : Lines(PublisherAnalytics::kStatsFile)) {
        // Finding the line ends the test as passed; running out of lines reaches the failure
        // below.
        if (line["event"] == "ad_Reward_Count_5") return;  // on the second channel as well
    }
    ADD_FAILURE() << "the count is missing on the second channel";
}

TEST_F(AdManagerTest, EveryMilestoneOfTheListIsReported) {
    AdManager& ads = StartAds(NoCooldown(30.0f));
    // Goes through the setter without showing ads, so the names are the milestones alone.
    // Comparing the whole list also proves that the counts in between, such as 2 or 21, report
    // nothing.
    for (int count = 1; count <= 21; ++count) ads.SetRewardAdCount(count);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"ad_Reward_Count_1", "ad_Reward_Count_5",
                                                      "ad_Reward_Count_10", "ad_Reward_Count_15",
                                                      "ad_Reward_Count_20"}));
}

TEST_F(AdManagerTest, AnInterstitialThatIsNotLoadedOrFailsIsNotCounted) {
    AdManager& ads = StartAds(NoCooldown(30.0f));
    handler->SetNeverReady(true);
    Frame();
    ads.ShowInterstitialAD();
    EXPECT_EQ(ads.InterstitialAdCount(), 0);
    // Keeping the readiness lets the request below go ahead with no further wait.
    EXPECT_TRUE(ads.IsReadyInterTime());  // readiness stays for the next request

    handler->SetNeverReady(false);
    handler->SetFailToShow(true);
    ads.ShowInterstitialAD();
    EXPECT_EQ(ads.InterstitialAdCount(), 0);
    EXPECT_FALSE(ads.IsPlayingAD());
}

TEST_F(AdManagerTest, ADamagedCountStartsFromZero) {
    LocalSave::SetInt("PLAYER_AD_COUNT", -7);
    LocalSave::SetString("PLAYER_INTERSTITIAL_AD_COUNT", "lots");
    // Must be in place before the start, where the stored counts are read and the warning is
    // logged. A negative number and a text both become 0.
    LogCapture capture;
    AdManager& ads = StartAds(NoCooldown(30.0f));
    EXPECT_EQ(ads.RewardAdCount(), 0);
    EXPECT_EQ(ads.InterstitialAdCount(), 0);
    EXPECT_TRUE(capture.Has(LogLevel::Warning, "PLAYER_AD_COUNT holds -7"));
}

TEST_F(AdManagerTest, BeforeInitNothingIsReadyAndARewardFails) {
    // Taken without StartAds, so the requests meet a manager that has not been set up. The
    // reward's failure action must still run exactly once, and the interstitial request and the
    // frame must pass without effect on it.
    AdManager& ads = AdManager::Instance();
    int failed = 0;
    EXPECT_FALSE(ads.IsRewardADReady());
    EXPECT_FALSE(ads.IsInterstitialADReady());
    ads.ShowRewardAD(
        "Spin", [] {}, [&] { ++failed; });
    ads.ShowInterstitialAD();
    Frame();
    EXPECT_EQ(failed, 1);
}

}  // namespace
}  // namespace catline
