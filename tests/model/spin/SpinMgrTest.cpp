#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "framework/save/LocalSave.h"
#include "framework/tools/ToolMgr.h"
#include "model/MetaFixture.h"

namespace catline {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Prizes: 1 cash of 60 s (weight 50), 2 five diamonds (30), 3 cash of 300 s (20), 4 weight 0,
// 5 an item (weight 40, but the game cannot grant it).
class SpinMgrTest : public testing::MetaFixture {
protected:
    static SpinMgr& Spin() { return SpinMgr::Instance(); }
};

TEST_F(SpinMgrTest, OneHundredThousandDrawsFollowTheWeights) {
    Boot();
    EXPECT_EQ(Spin().totalProbability, 100);
    ToolMgr::Seed(20240310);
    std::map<int, int> counts;
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) ++counts[Spin().GetSpinIndex()];
    EXPECT_EQ(counts.size(), 3u);  // rows 4 and 5 never come up
    const std::map<int, double> expected = {{1, 0.5}, {2, 0.3}, {3, 0.2}};
    double chiSquare = 0.0;
    for (const auto& [index, share] : expected) {
        const double e = share * kDraws;
        chiSquare += (counts[index] - e) * (counts[index] - e) / e;
    }
    // Two degrees of freedom: above 13.8 happens by chance once in a thousand runs.
    EXPECT_LT(chiSquare, 13.8);
}

TEST_F(SpinMgrTest, PrizesAreWorthSecondsOfIncomeOrDiamondsAtTheMomentOfGranting) {
    Boot();
    SetIncome(25.0);
    const SpinInfo& cash = *Spin().GetSpinInfo(3);
    EXPECT_EQ(cash.GetRewardValue(), 7500.0);
    SetIncome(40.0);  // the income at the end of the turn counts
    EXPECT_EQ(cash.GetReward(), 12000.0);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 12000.0);
    EXPECT_EQ(Spin().GetSpinInfo(2)->GetReward(), 5.0);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 5.0);
    EXPECT_EQ(Spin().GetSpinInfo(5)->GetReward(), 0.0);
    EXPECT_EQ(Spin().GetSpinInfo(42), nullptr);
    EXPECT_EQ(Spin().GetSpinPosition(3), 2);
}

TEST_F(SpinMgrTest, ATableWithNothingToDrawIsLoggedAndRefusesToSpin) {
    for (const bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "empty" : "all weights 0");
        RefSpin::cacheMap.Clear();
        if (!empty) {
            RefSpin zero;
            zero.Index = 1;
            zero.RewardType = RewardType::Coin;
            zero.Value = 10;
            RefSpin::cacheMap.Set(1, zero);
        }
        LogCapture capture;
        Boot();
        EXPECT_TRUE(capture.Has(LogLevel::Error, "Spin table has no prize to draw"));
        EXPECT_FALSE(Spin().CanSpin());
        EXPECT_EQ(Spin().GetSpinIndex(), 0);
        SingletonRegistry::DestroyAll();
    }
}

TEST_F(SpinMgrTest, OneFreeSpinPerCalendarDay) {
    Boot();
    EXPECT_TRUE(Spin().HasFreeSpin());
    Spin().UseFreeSpin();
    EXPECT_FALSE(Spin().HasFreeSpin());
    ClockAt(6 * 3600.0);  // 18:00 the same day
    EXPECT_FALSE(Spin().HasFreeSpin());
    Restart();
    EXPECT_FALSE(Spin().HasFreeSpin());
    ClockAt(13 * 3600.0);  // 01:00 the next day
    EXPECT_TRUE(Spin().HasFreeSpin());
    Spin().UseFreeSpin();
    ClockAt(0.0);  // the clock set back a day: no second free spin
    EXPECT_FALSE(Spin().HasFreeSpin());
    LocalSave::SetInt("FreeSpinDay", 999999);  // far ahead: damage, not a reason to wait
    EXPECT_TRUE(Spin().HasFreeSpin());
}

}  // namespace
}  // namespace catline
