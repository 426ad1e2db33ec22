#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/DeviceClock.h"
#include "engine/time/Time.h"
#include "framework/save/LocalSave.h"
#include "model/RewardsFixture.h"
#include "model/boost/BoostMgr.h"
#include "model/factory/FactoryMgr.h"
#include "support/MsgRecorder.h"

namespace catline {
namespace {

using engine::DeviceClock;
using engine::LogCapture;
using engine::LogLevel;
using testing::MsgRecorder;

// Fixture boosts (tests/fixtures/model-b/refdata/boost.txt):
//   1 Boost_x2 x2 600 s, 2 Boost_x4 x4 150 s, 3 Boost_x2 x3 60 s (second row of the x2 kind),
//   4 Boost_x10 x10 100 s. No row for the other kinds.
class BoostMgrTest : public testing::RewardsFixture {
protected:
    void Start() {
        LoadRewardTables();
        boosts.Init();
    }
    // Stamps as a previous run would have stored them.
    static void Store(const std::string& kind, int64_t total, int64_t last) {
        LocalSave::SetLong("BoostTotalTime_" + kind, total);
        LocalSave::SetLong("BoostLastTime_" + kind, last);
    }
    // Frames of frame time through the manager's per-frame step.
    void Run(float seconds, float step = 0.25f) {
        for (float t = 0.0f; t < seconds; t += step) {
            engine::Time::BeginFrame(step);
            boosts.Update();
        }
    }
    BoostTimer& Timer(BoostType type) { return *boosts.GetTimer(type); }
    BoostMgr& boosts = BoostMgr::Instance();
};

TEST_F(BoostMgrTest, StartBuildsOneTimerPerKindAndReportsEach) {
    MsgRecorder times(SendType::BoostTime);
    MsgRecorder total(SendType::TotalBoostMulChange);
    Start();
    ASSERT_EQ(boosts.timerList.size(), 9u);
    ASSERT_EQ(boosts.infoList.size(), 4u);
    ASSERT_EQ(times.count(), 9u);
    EXPECT_EQ(times.calls[1][0].AsEnum<BoostType>(), BoostType::Boost_x4);
    EXPECT_EQ(times.calls[1][1].AsLong(), -NoonStamp());  // never started: 0 - now
    EXPECT_EQ(times.calls[1][2].AsFloat(), 4.0f);
    struct Case {
        BoostType type;
        float multiple;
        std::string icon;
    };
    const std::vector<Case> cases = {{BoostType::Boost_x2, 2.0f, "b2"},  // the first x2 row
                                     {BoostType::Boost_x4, 4.0f, "b4"},
                                     {BoostType::Boost_x10, 10.0f, "b10"},
                                     {BoostType::Boost_x5, 1.0f, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(Timer(c.type).multiple, c.multiple) << static_cast<int>(c.type);
        EXPECT_EQ(Timer(c.type).iconStr, c.icon) << static_cast<int>(c.type);
    }
    EXPECT_EQ(boosts.GetTotalMul(), 1.0f);
    EXPECT_EQ(boosts.GetBoostMulDes(), "");
    EXPECT_EQ(total.count(), 1u);  // the total goes from unset to 1
}

TEST_F(BoostMgrTest, UsingBoostsExtendsTheirKindAndAddsMultipliers) {
    Start();
    MsgRecorder total(SendType::TotalBoostMulChange);
    MsgRecorder backpack(SendType::BoostBackpackChange);
    boosts.AddBoost(1);
    EXPECT_EQ(boosts.GetInfo(1)->BoostBackpack(), 0);
    EXPECT_EQ(backpack.count(), 2u);  // one in, one out
    EXPECT_EQ(Timer(BoostType::Boost_x2).TotalTime(), NoonStamp() + 600);
    EXPECT_EQ(Timer(BoostType::Boost_x2).LastTime(), NoonStamp());
    EXPECT_EQ(LocalSave::GetString("BoostTotalTime_Boost_x2"), std::to_string(NoonStamp() + 600));
    EXPECT_EQ(boosts.GetTotalMul(), 2.0f);
    EXPECT_EQ(boosts.GetBoostMulDes(), "x2");

    // A second use extends the running one: one boost of 1200 s, no change of the total.
    DeviceClock::Advance(10.0);
    boosts.AddBoost(1);
    EXPECT_EQ(Timer(BoostType::Boost_x2).TotalTime(), NoonStamp() + 1200);
    EXPECT_EQ(Timer(BoostType::Boost_x2).LastTime(), NoonStamp());
    // The x2 kind's second row runs the same timer for its own time.
    boosts.AddBoost(3);
    EXPECT_EQ(Timer(BoostType::Boost_x2).TotalTime(), NoonStamp() + 1260);
    EXPECT_EQ(total.count(), 1u);

    boosts.AddBoost(2);
    EXPECT_EQ(boosts.GetTotalMul(), 6.0f);
    EXPECT_EQ(boosts.GetBoostMulDes(), "x6");
    EXPECT_EQ(total.count(), 2u);
}

TEST_F(BoostMgrTest, BackpackCountsAreStoredAndOverdrawingIsRefused) {
    LocalSave::SetInt("BoostBackpack_4", 2);
    Start();
    EXPECT_EQ(boosts.GetInfo(4)->BoostBackpack(), 2);
    boosts.AddBoost(2, false);
    EXPECT_EQ(boosts.GetInfo(2)->BoostBackpack(), 1);
    EXPECT_EQ(LocalSave::GetInt("BoostBackpack_2"), 1);
    EXPECT_FALSE(Timer(BoostType::Boost_x4).inUse);

    LogCapture log;
    boosts.GetInfo(4)->Use(3);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Not much boost_4"));
    EXPECT_EQ(boosts.GetInfo(4)->BoostBackpack(), 2);
    EXPECT_FALSE(Timer(BoostType::Boost_x10).inUse);
    boosts.GetInfo(4)->Use(2);
    EXPECT_EQ(boosts.GetInfo(4)->BoostBackpack(), 0);
    EXPECT_EQ(Timer(BoostType::Boost_x10).TotalTime(), NoonStamp() + 200);

    boosts.AddBoost(99);  // no such row: nothing
    EXPECT_EQ(boosts.GetInfo(99), nullptr);
}

TEST_F(BoostMgrTest, ARunningBoostIsCheckedEverySecondAndEndsOnTheWallClock) {
    Start();
    boosts.AddBoost(2);  // x4 for 150 s
    MsgRecorder times(SendType::BoostTime);
    MsgRecorder total(SendType::TotalBoostMulChange);
    Run(0.75f);
    EXPECT_EQ(times.count(), 0u);
    Run(0.25f);
    ASSERT_EQ(times.count(), 1u);  // only the running timer is examined
    EXPECT_EQ(times.last()[1].AsLong(), 150);
    // The wall clock, not frame time, decides the end.
    DeviceClock::Advance(150.0);
    Run(1.0f);
    EXPECT_EQ(times.last()[1].AsLong(), 0);
    EXPECT_FALSE(Timer(BoostType::Boost_x4).inUse);
    EXPECT_EQ(boosts.GetTotalMul(), 1.0f);
    EXPECT_EQ(total.count(), 1u);
    Run(5.0f);
    EXPECT_EQ(times.count(), 2u);  // an ended timer is no longer examined
}

TEST_F(BoostMgrTest, StampsFromAnEarlierRunDecideWhatRunsAtStart) {
    Store("Boost_x4", NoonStamp() + 100, NoonStamp() - 20);   // still running
    Store("Boost_x10", NoonStamp() - 50, NoonStamp() - 500);  // ended while the game was closed
    MsgRecorder times(SendType::BoostTime);
    Start();
    EXPECT_TRUE(Timer(BoostType::Boost_x4).inUse);
    EXPECT_FALSE(Timer(BoostType::Boost_x10).inUse);
    EXPECT_EQ(Timer(BoostType::Boost_x10).OffestTime, -50);
    EXPECT_EQ(times.calls[3][1].AsLong(), -50);
    EXPECT_EQ(boosts.GetTotalMul(), 4.0f);
    // An ended kind starts again from now when used.
    boosts.AddBoost(4);
    EXPECT_EQ(Timer(BoostType::Boost_x10).TotalTime(), NoonStamp() + 100);
    EXPECT_EQ(Timer(BoostType::Boost_x10).LastTime(), NoonStamp());
    EXPECT_EQ(boosts.GetTotalMul(), 14.0f);
}

TEST_F(BoostMgrTest, DamagedStampsLogAnErrorAndCountAsNotStarted) {
    LocalSave::SetString("BoostTotalTime_Boost_x4", "17100725OO");
    LocalSave::SetString("BoostLastTime_Boost_x4", "");
    // Numbers no clock gives would overflow the time arithmetic.
    LocalSave::SetString("BoostTotalTime_Boost_x10", "-9223372036854775808");
    LocalSave::SetString("BoostLastTime_Boost_x10", "5");
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Has(LogLevel::Error, "17100725OO Error:"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "BoostTotalTime_Boost_x10: stamp -9223372036854775808"));
    EXPECT_EQ(Timer(BoostType::Boost_x10).TotalTime(), 0);
    EXPECT_EQ(Timer(BoostType::Boost_x10).LastTime(), 5);
    EXPECT_EQ(Timer(BoostType::Boost_x4).TotalTime(), 0);
    EXPECT_EQ(Timer(BoostType::Boost_x4).LastTime(), 0);
    EXPECT_FALSE(Timer(BoostType::Boost_x4).inUse);
    EXPECT_EQ(boosts.GetTotalMul(), 1.0f);
    EXPECT_TRUE(boosts.GetUseTimeDic().empty());
    // The next write replaces the damaged text.
    boosts.AddBoost(2);
    EXPECT_EQ(LocalSave::GetString("BoostTotalTime_Boost_x4"), std::to_string(NoonStamp() + 150));
}

TEST_F(BoostMgrTest, SavingRecordsTheBoostTimeStillOwed) {
    Start();
    boosts.AddBoost(4);  // x10 for 100 s
    boosts.AddBoost(2);  // x4 for 150 s
    boosts.AddBoost(1);  // x2 for 600 s
    DeviceClock::Advance(40.0);
    Send::SendMsg(SendType::SaveGame);
    for (const BoostTimer& timer : boosts.timerList) EXPECT_EQ(timer.LastTime(), NoonStamp() + 40);
    EXPECT_EQ(LocalSave::GetString("BoostLastTime_Boost_x5"), std::to_string(NoonStamp() + 40));

    // Owed at the save: x10 60 s, x4 110 s, x2 560 s; shortest first, whatever time passes.
    DeviceClock::Advance(5000.0);
    const BoostUseTimeList owed = boosts.GetUseTimeDic();
    ASSERT_EQ(owed.size(), 3u);
    const std::vector<std::pair<float, int64_t>> expected = {{10.0f, 60}, {4.0f, 110}, {2.0f, 560}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(owed[i].multiple, expected[i].first) << i;
        EXPECT_EQ(owed[i].time, expected[i].second) << i;
    }
    EXPECT_EQ(Timer(BoostType::Boost_x4).GetChange(), 110);
    EXPECT_EQ(Timer(BoostType::Boost_x5).GetChange(), 0);  // never ran
}

TEST_F(BoostMgrTest, OwedTimeNeedsASaveAndAtLeastOneSecond) {
    struct Case {
        int64_t total, last;
        size_t entries;
        int64_t change;
    };
    const std::vector<Case> cases = {
        {NoonStamp() + 100, NoonStamp(), 1, 100},  // saved with 100 s left
        {NoonStamp() + 1, NoonStamp(), 1, 1},      // one second is enough
        {NoonStamp(), NoonStamp(), 0, 0},          // nothing left
        {NoonStamp() + 100, 0, 0, 0},              // never saved
        {NoonStamp() - 10, NoonStamp(), 0, 0},     // ended before the save
    };
    LoadRewardTables();
    for (const Case& c : cases) {
        Store("Boost_x2", c.total, c.last);
        boosts.Init();  // a fresh start on these stamps
        EXPECT_EQ(boosts.GetUseTimeDic().size(), c.entries)
            << c.total - NoonStamp() << " " << c.last;
        EXPECT_EQ(Timer(BoostType::Boost_x2).GetChange(), c.change) << c.total - NoonStamp();
    }
}

TEST_F(BoostMgrTest, TheFlyInRewardComesAfterAMinuteOfIncome) {
    Start();
    MsgRecorder show(SendType::ShowFlyReward);
    FactoryMgr::Instance().FactorysPerSecondIncome = 0.0;
    boosts.UpdateFlyTime(600.0f);
    EXPECT_EQ(show.count(), 0u);
    EXPECT_EQ(boosts.curShowFlyTime, 0.0f);

    FactoryMgr::Instance().FactorysPerSecondIncome = 3.0;
    boosts.UpdateFlyTime(59.5f);
    EXPECT_EQ(show.count(), 0u);
    boosts.UpdateFlyTime(0.5f);
    EXPECT_EQ(show.count(), 1u);
    EXPECT_TRUE(boosts.IsShowFly);
    EXPECT_EQ(boosts.curShowFlyTime, 0.0f);
    boosts.UpdateFlyTime(120.0f);  // nothing while on offer
    EXPECT_EQ(show.count(), 1u);

    Send::SendMsg(SendType::HideFlyReward);
    EXPECT_FALSE(boosts.IsShowFly);
    boosts.UpdateFlyTime(59.0f);
    EXPECT_EQ(show.count(), 1u);
    boosts.UpdateFlyTime(1.0f);
    EXPECT_EQ(show.count(), 2u);
}

TEST_F(BoostMgrTest, ClearUnregistersTheHandlers) {
    Start();
    boosts.Clear();
    boosts.IsShowFly = true;
    Send::SendMsg(SendType::HideFlyReward);
    EXPECT_TRUE(boosts.IsShowFly);
    Send::SendMsg(SendType::SaveGame);
    EXPECT_EQ(Timer(BoostType::Boost_x2).LastTime(), 0);
}

TEST_F(BoostMgrTest, TamperedBackpackCountsAreLoggedAndReadAsEmpty) {
    LocalSave::SetInt("BoostBackpack_1", -7);
    LocalSave::SetInt("BoostBackpack_4", 3);
    LogCapture log;
    Start();
    EXPECT_EQ(boosts.GetInfo(1)->BoostBackpack(), 0);
    EXPECT_EQ(boosts.GetInfo(4)->BoostBackpack(), 3);
    EXPECT_TRUE(
        log.HasExact(LogLevel::Error, "Stored BoostBackpack_1 -7 is out of range, using 0"));
    EXPECT_FALSE(log.Has(LogLevel::Error, "BoostBackpack_4"));
    // One boost earned after the repair is one boost held, not -6.
    boosts.AddBoost(1, false);
    EXPECT_EQ(boosts.GetInfo(1)->BoostBackpack(), 1);
}

TEST_F(BoostMgrTest, AFullBackpackTakesNoMoreAndSaysSo) {
    LocalSave::SetInt("BoostBackpack_1", std::numeric_limits<int>::max());
    Start();
    LogCapture log;
    boosts.GetInfo(1)->Add(false);
    EXPECT_EQ(boosts.GetInfo(1)->BoostBackpack(), std::numeric_limits<int>::max());
    EXPECT_TRUE(log.Has(LogLevel::Error, "BoostBackpack_1 is full"));
}

}  // namespace
}  // namespace catline
