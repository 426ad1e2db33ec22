#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/DeviceClock.h"
#include "framework/save/LocalSave.h"
#include "framework/window/WindowMgr.h"
#include "model/RewardsFixture.h"
#include "model/boost/BoostMgr.h"
#include "model/ceo/CEOMgr.h"
#include "model/meta/StoredValue.h"
#include "model/offline/OfflineMgr.h"
#include "model/offline/OfflineReward.h"
#include "support/MsgRecorder.h"

namespace catline {
namespace {

using engine::DeviceClock;
using engine::LogCapture;
using engine::LogLevel;
using testing::MsgRecorder;

// CEO 3 (Bob) of the fixture carries AwayTime 5 (minutes) and AwayProfit 0.5 per level.
// Boost kinds: x2, x4, x10 have rows (tests/fixtures/model-b/refdata/boost.txt).
class OfflineMgrTest : public testing::RewardsFixture {
protected:
    // May run several times in one test. Bob's level is stored before CEOMgr starts, because the
    // cap and the offline rate are worked out from the level loaded there.
    void Start(int bobLevel = 0) {
        LoadRewardTables();
        LocalSave::SetInt("CEOLv_3", bobLevel);
        CEOMgr::Instance().Init();
        BoostMgr::Instance().Init();
        offline.Init();
    }
    // Boost time owed at the last save, as a previous run stored it.
    static void Owe(const std::string& kind, int64_t seconds) {
        // Both stamps lie before noon, so what is owed is the difference between them and not time
        // still to run. For 100 s they are noon - 7200 and noon - 7100.
        const int64_t saved = NoonStamp() - 7200;
        LocalSave::SetLong("BoostLastTime_" + kind, saved);
        LocalSave::SetLong("BoostTotalTime_" + kind, saved + seconds);
    }
    static bool OfflineWindowAsked() {
        return WindowMgr::Instance().allList.count("OfflineWindow") != 0;
    }
    OfflineMgr& offline = OfflineMgr::Instance();
};

TEST_F(OfflineMgrTest, AbsenceIsCappedByTheAwayTimeCEOs) {
    struct Case {
        int64_t stampAgo;  // seconds before now; the stamp itself when noStamp
        int bobLevel;
        int64_t counted;
        bool noStamp = false;
    };
    // The cap is 300 s plus 300 s for each of Bob's levels. At level 2, 3600 s away is cut to 900,
    // while 700 s lies under the cap and counts in full.
    const std::vector<Case> cases = {
        {0, 0, 0, true},  // first start: no stamp
        {0, 0, 0},       {1, 0, 1},      {299, 0, 299},
        {300, 0, 300},   {3600, 0, 300}, {3600, 1, 600},  // 5 minutes more
        {3600, 2, 900},  {700, 2, 700},  {-50, 0, 0},     // the clock was set back: no negative
                                                          // absence
    };
    for (const Case& c : cases) {
        Start(c.bobLevel);
        // Set after Start, whose Init takes the stamp from the save. A stamp of 0 means none is
        // known; taken as a real time it would give a huge absence and pay the full cap on a first
        // start.
        offline.SetOfflineDate(c.noStamp ? 0 : NoonStamp() - c.stampAgo);
        EXPECT_EQ(offline.CountOffTime(), c.counted) << c.stampAgo << " s, Bob " << c.bobLevel;
    }
}

TEST_F(OfflineMgrTest, OfflineRateIsATenthRaisedByAwayProfitCEOs) {
    Start();
    EXPECT_EQ(offline.GetOffTimeRewardMul(), 0.1f);
    Start(1);
    // The float result is widened to double for the comparison, so the literal spells out the
    // float's exact value; a plain 0.15 would not be equal.
    EXPECT_EQ(offline.GetOffTimeRewardMul(), 0.15000000596046448f);  // 0.1f x 1.5f
    Start(2);
    EXPECT_EQ(offline.GetOffTimeRewardMul(), 0.2f);
}

TEST_F(OfflineMgrTest, OwedBoostsRaiseTheRewardEachCountedFromTheStart) {
    struct Owed {
        std::string kind;
        int64_t seconds;
    };
    struct Case {
        std::vector<Owed> owed;
        double income;
        int64_t time;
        double reward;
    };
    // The multipliers of the boosts still owed are added, not multiplied: x2 and x4 give 6 for the
    // first 100 s. The x4 boost then runs its full 150 s after that stretch, and the last 50 s
    // count once. The offline rate is not part of this figure, as 2.0 x 300 = 600 shows. The 1e30
    // row needs floating point throughout, since its reward is beyond any 64-bit integer.
    const std::vector<Case> cases = {
        {{}, 2.0, 300, 600.0},
        {{}, 1e30, 300, 3e32},
        // 6 x 100 + 4 x 150 + 50
        {{{"Boost_x2", 100}, {"Boost_x4", 150}}, 1.0, 300, 1250.0},
        // the same at 3 per second
        {{{"Boost_x2", 100}, {"Boost_x4", 150}}, 3.0, 300, 3750.0},
        // shorter than the first owed boost: every owed multiplier over the whole time
        {{{"Boost_x2", 100}, {"Boost_x4", 150}}, 1.0, 60, 360.0},
        // 6 x 100, then 4 x the remaining 20
        {{{"Boost_x2", 100}, {"Boost_x4", 150}}, 1.0, 120, 680.0},
        // exactly the owed time: no second left over
        {{{"Boost_x2", 100}}, 1.0, 100, 200.0},
        {{{"Boost_x2", 100}}, 1.0, 101, 201.0},
        // 16 x 30 + 6 x 100 + 2 x 200 + 70: the shortest first, each its full owed time
        {{{"Boost_x2", 200}, {"Boost_x10", 30}, {"Boost_x4", 100}}, 1.0, 400, 1550.0},
        {{{"Boost_x2", 200}, {"Boost_x10", 30}, {"Boost_x4", 100}}, 0.5, 400, 775.0},
    };
    for (const Case& c : cases) {
        // The save is kept from case to case, so boosts owed by the previous row must be zeroed
        // before Start loads them.
        for (const char* kind : {"Boost_x2", "Boost_x4", "Boost_x10"}) {
            LocalSave::SetLong(std::string("BoostLastTime_") + kind, 0);
            LocalSave::SetLong(std::string("BoostTotalTime_") + kind, 0);
        }
        for (const Owed& o : c.owed) Owe(o.kind, o.seconds);
        Start();
        EXPECT_EQ(offline.CountBoostReward(c.income, c.time), c.reward)
            << c.owed.size() << " boosts, " << c.time << " s";
    }
}

TEST_F(OfflineMgrTest, LeavingStampsAndReturningCountsAndAnnounces) {
    Start();
    MsgRecorder gain(SendType::OfflineTimeGain);
    LogCapture log;
    // First start: nothing stored, nothing counted, no window.
    offline.OnPause(false);
    ASSERT_EQ(gain.count(), 1u);
    EXPECT_EQ(gain.last()[0].AsLong(), 0);
    EXPECT_TRUE(log.Has(LogLevel::Info, "OffTime :0"));
    EXPECT_FALSE(OfflineWindowAsked());
    EXPECT_EQ(LocalSave::GetString("OfflineDate"), std::to_string(NoonStamp()));

    offline.OnPause(true);
    DeviceClock::Advance(299.0);
    offline.OnPause(false);
    EXPECT_EQ(gain.last()[0].AsLong(), 299);
    EXPECT_FALSE(OfflineWindowAsked());

    // Long enough, but nothing earns: nothing to pay, no window.
    offline.OnPause(true);
    DeviceClock::Advance(3600.0);
    offline.OnPause(false);
    EXPECT_EQ(gain.last()[0].AsLong(), 300);
    EXPECT_TRUE(log.Has(LogLevel::Info, "OffTime :300"));
    EXPECT_FALSE(OfflineWindowAsked());
    EXPECT_EQ(offline.OfflineDate(), NoonStamp() + 3899);

    // Two returns without a departure count only the time between them; a reward a quit left
    // unpaid with the window open is offered again, however short the absence.
    StoreNumber(OfflineReward::OFFLINE_REWARD_KEY, 1234.0);
    DeviceClock::Advance(20.0);
    offline.OnPause(false);
    EXPECT_EQ(gain.last()[0].AsLong(), 20);
    EXPECT_EQ(gain.count(), 4u);
    EXPECT_TRUE(OfflineWindowAsked());
    EXPECT_EQ(OfflineReward::Pending(), 1234.0);
}

TEST_F(OfflineMgrTest, NothingHappensBeforeStart) {
    MsgRecorder gain(SendType::OfflineTimeGain);
    // Init has not run, so the stored stamp is not loaded yet. Stamping now would overwrite it and
    // lose the absence.
    offline.OnPause(true);
    offline.OnPause(false);
    EXPECT_EQ(gain.count(), 0u);
    EXPECT_FALSE(LocalSave::HasKey("OfflineDate"));
}

TEST_F(OfflineMgrTest, ADamagedStampLogsAnErrorAndCountsNoAbsence) {
    struct Case {
        std::string stored, logged;
    };
    // The texts logged with "Error:" do not parse as whole numbers. The other two do parse and are
    // refused by the range test: one is negative, the other is the largest 64-bit value.
    const std::vector<Case> cases = {
        {"1710068400.5", "1710068400.5 Error:"},
        {"", " Error:"},
        {"-3600", "OfflineDate: stamp -3600 is out of range"},
        {"9223372036854775807", "OfflineDate: stamp 9223372036854775807 is out of range"},
    };
    for (const Case& c : cases) {
        LocalSave::SetString("OfflineDate", c.stored);
        // Must exist before Start, because the damaged stamp is reported while Init reads it.
        LogCapture log;
        Start();
        EXPECT_TRUE(log.Has(LogLevel::Error, c.logged)) << c.stored;
        EXPECT_EQ(offline.OfflineDate(), 0) << c.stored;
        MsgRecorder gain(SendType::OfflineTimeGain);
        offline.OnPause(false);
        EXPECT_EQ(gain.last()[0].AsLong(), 0) << c.stored;
        // The return replaces the damaged text with a usable stamp, so the next absence is counted
        // normally.
        EXPECT_EQ(LocalSave::GetString("OfflineDate"), std::to_string(NoonStamp()));
    }
}

TEST_F(OfflineMgrTest, AClockSetBackCountsNoAbsence) {
    LocalSave::SetLong("OfflineDate", NoonStamp() + 3600);
    Start();
    MsgRecorder gain(SendType::OfflineTimeGain);
    offline.OnPause(false);
    EXPECT_EQ(gain.last()[0].AsLong(), 0);
    EXPECT_FALSE(OfflineWindowAsked());
    // The stamp moves back to the present clock. If it stayed an hour ahead, absences would count
    // as nothing until the clock had caught up.
    EXPECT_EQ(offline.OfflineDate(), NoonStamp());
}

}  // namespace
}  // namespace catline
