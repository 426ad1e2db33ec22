#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/save/LocalSave.h"
#include "model/LineFixture.h"
#include "support/MsgRecorder.h"

namespace catline {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::MsgRecorder;

class FactoryInfoTest : public testing::LineFixture {};

TEST_F(FactoryInfoTest, LinesFollowTheFirstAppearanceOfTheirIdsAndCarriagesTheirRows) {
    BootModel();
    std::vector<int> lines;
    for (const auto& line : Factories().FactoryDic()) lines.push_back(line->FactoryID);
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 3, 5, 4}));
    std::vector<int> floors;
    for (const auto& floor : Line(5).FloorDic()) floors.push_back(floor->GetRefFloor()->FloorID);
    EXPECT_EQ(floors, (std::vector<int>{41, 42}));
    EXPECT_EQ(Line(1).FloorDic().size(), 10u);
    EXPECT_EQ(Line(1).MAX_FLOOR_COUNT, 10);
    EXPECT_EQ(Line(1).MaxFloorLevel(), 25);
    EXPECT_EQ(Line(1).GetFloorInfoFromID(11), nullptr);
}

TEST_F(FactoryInfoTest, UnlockAndCompletionQueries) {
    struct Case {
        std::vector<int> levels;      // carriages 11, 12, 13
        int lastUnlocked, nextToBuy;  // 0 for none
        bool isUnlock, isCompleted, isFinished;
        int unlockCount;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, 0, 11, false, false, false, 0},  {{1, 0, 0}, 11, 12, true, false, false, 1},
        {{0, 3, 0}, 12, 11, false, false, false, 1},  // first locked: the line is locked
        {{0, 0, 1}, 13, 11, false, false, true, 1},   // finished once the last is unlocked
        {{2, 5, 1}, 13, 0, true, true, true, 3},
    };
    for (const Case& c : cases) {
        Wipe();
        for (int i = 0; i < 3; ++i) Store(11 + i, c.levels[i]);
        BootModel();
        const FactoryInfo& line = Line(2);
        const FloorInfo* last = line.GetLastFloor(true);
        const FloorInfo* next = line.GetLastFloor(false);
        EXPECT_EQ(last ? last->GetRefFloor()->FloorID : 0, c.lastUnlocked);
        EXPECT_EQ(next ? next->GetRefFloor()->FloorID : 0, c.nextToBuy);
        EXPECT_EQ(line.IsUnlock(), c.isUnlock);
        EXPECT_EQ(line.IsCompleted(), c.isCompleted);
        EXPECT_EQ(line.IsFinished(), c.isFinished);
        EXPECT_EQ(line.UnlockFloorCount(), c.unlockCount);
    }
}

TEST_F(FactoryInfoTest, ALineWithoutCarriagesIsLockedAndFinished) {
    BootModel();
    FactoryInfo empty(9, {});
    LogCapture capture;
    EXPECT_FALSE(empty.IsUnlock());
    EXPECT_TRUE(capture.Has(LogLevel::Error, "floorDic count is Error!"));
    EXPECT_TRUE(empty.IsFinished());
    EXPECT_TRUE(empty.IsCompleted());
    EXPECT_EQ(empty.GetLastFloor(false), nullptr);
}

TEST_F(FactoryInfoTest, IncomePerSecondSumsTheUnlockedCarriages) {
    Store(1, 1);   // a gain of 100
    Store(2, 25);  // 10 x 178 x 10
    Store(11, 1);  // another line: 1e10 x 10 x 10
    BootModel();
    // Carriages 1 and 2 share a queue: four riders each, 1.45 s and 1.43 s to their doors and
    // a 2 s check, then 2.5 s to a restaurant place (a plate first). Three fares each.
    const double trip = 2 * 7.5 + (2 * 217.1 / 15 - 7.5);
    const double line1 = 12 * (100 + 17800) / (2.06 + 4 * 3.45 + 4 * 3.43 + 2.5 + trip);
    EXPECT_NEAR(Line(1).FloorsPerSecondIncome, line1, 1e-6 * line1);
    EXPECT_NEAR(Line(2).FloorsPerSecondIncome, LoneIncome(1e12), 1e-6 * LoneIncome(1e12));
    EXPECT_NEAR(Factories().FactorysPerSecondIncome, line1 + LoneIncome(1e12),
                1e-6 * LoneIncome(1e12));
    EXPECT_TRUE(Factories().HasIncome());
}

TEST_F(FactoryInfoTest, CountOfCarriagesThatCanBeBoughtOrUpgraded) {
    struct Case {
        double gold;
        int level1;
        int level2;
        int count;
    };
    // Carriage 1 unlocks for free, carriage 2 for 8000 (with a permit), carriage 3 for 140000;
    // the first upgrade of carriage 1 costs 120, of carriage 2 2400.
    const std::vector<Case> cases = {
        {0, 0, 0, 1},       // only the free first carriage: a locked one's upgrade "costs" 0
                            // but cannot be bought, and carriages are bought in order
        {0, 25, 0, 0},      // a full carriage counts not, nor the unaffordable next one
        {8000, 25, 0, 1},   // the next carriage, now affordable
        {9000, 1, 0, 2},    // an upgrade and the next carriage
        {9000, 1, 1, 2},    // two upgrades; the third carriage is out of reach
        {150000, 1, 1, 3},  // two upgrades and the third carriage
        {-1, 0, 0, 0},      // below 0 nothing is affordable
    };
    for (const Case& c : cases) {
        Wipe();
        Store(1, c.level1);
        Store(2, c.level2);
        BootModel();
        Currency().SetGold(c.gold);
        EXPECT_EQ(Line(1).GetCanUpgradeCount(), c.count) << c.gold << " " << c.level1;
    }

    // A permit that is counting down cannot be bought again; once it has run it can.
    Wipe();
    Store(1, 1);
    BootModel();
    Currency().SetGold(20000);
    ASSERT_FALSE(Floor(2).TryUnlock());
    EXPECT_EQ(Line(1).GetCanUpgradeCount(), 1);  // carriage 1's upgrade only
    ClockAt(120);
    Factories().Update(1.0f);
    ASSERT_EQ(Floor(2).State, FloorState::CompleteCutDown);
    EXPECT_EQ(Line(1).GetCanUpgradeCount(), 2);
}

TEST_F(FactoryInfoTest, TheStashRoundsPaysOutAndIsStoredOnSave) {
    LocalSave::SetString("Factory_FACTORY_COIN_KEY1", "1234");
    BootModel();
    FactoryInfo& line = Line(1);
    EXPECT_EQ(line.Coin(), 1234.0);
    MsgRecorder coin(SendType::FactoryCoinChange);
    MsgRecorder gold(SendType::GoldChange);
    MsgRecorder mission(SendType::MissionValueAdd);
    line.CollectCoin();
    EXPECT_EQ(Currency().Gold(), 1234.0);
    EXPECT_EQ(line.Coin(), 0.0);
    ASSERT_EQ(coin.count(), 1u);
    EXPECT_EQ(coin.last()[0].AsInt(), 1);
    ASSERT_EQ(mission.count(), 1u);
    EXPECT_EQ(mission.last()[0].AsEnum<MissionType>(), MissionType::Earn);
    EXPECT_EQ(mission.last()[1].AsDouble(), 1234.0);

    // An empty stash still announces a change of 0 and an earn of 0.
    line.CollectCoin();
    EXPECT_EQ(gold.last()[0].AsDouble(), 0.0);
    EXPECT_EQ(mission.last()[1].AsDouble(), 0.0);

    struct Case {
        double write, held;
    };
    for (const Case& c : std::vector<Case>{{2.5, 2.0}, {3.5, 4.0}, {-2.5, -2.0}, {7.2, 7.0}}) {
        line.SetCoin(c.write);
        EXPECT_EQ(line.Coin(), c.held) << c.write;
    }
    EXPECT_EQ(LocalSave::GetString("Factory_FACTORY_COIN_KEY1"), "1234");  // not stored by itself
    Send::SendMsg(SendType::SaveGame);
    EXPECT_EQ(LocalSave::GetString("Factory_FACTORY_COIN_KEY1"), "7");
    EXPECT_EQ(LocalSave::GetString("Factory_FACTORY_COIN_KEY3"), "0");

    // Another line's stash changes silently.
    const size_t before = coin.count();
    Line(2).SetCoin(5);
    EXPECT_EQ(coin.count(), before);
}

TEST_F(FactoryInfoTest, ADamagedStashReadsAsZero) {
    LocalSave::SetString("Factory_FACTORY_COIN_KEY2", "lots");
    LogCapture capture;
    BootModel();
    EXPECT_EQ(Line(2).Coin(), 0.0);
    EXPECT_TRUE(capture.Has(LogLevel::Error, "lots Error:"));
}

TEST_F(FactoryInfoTest, OfflineEarningsOfALine) {
    struct Case {
        int64_t offTime;
        int level1;
        int awayProfitLv;  // CEO 8: AwayProfit +1 a level
        double gold;
    };
    const std::vector<Case> cases = {
        {300, 1, 0, 673.0},   // 300 x 22.427 (LoneIncome(100)) x 0.1f = 672.8
        {300, 1, 1, 1346.0},  // x 0.2f
        {7, 1, 0, 16.0},      // 7 x 22.427 x 0.1f = 15.7
        {0, 1, 0, 0.0},       // nothing for no time
        {-50, 1, 0, 0.0},     // a clock set back earns nothing
        {300, 0, 0, 0.0},     // nor a line without income
    };
    for (const Case& c : cases) {
        Wipe();
        Store(1, c.level1);
        LocalSave::SetInt("CEOLv_8", c.awayProfitLv);
        BootModel();
        MsgRecorder gold(SendType::GoldChange);
        Line(1).OffTimeGain(c.offTime);
        EXPECT_EQ(Currency().Gold(), c.gold) << c.offTime;
        EXPECT_EQ(gold.count(), c.gold > 0 ? 1u : 0u) << c.offTime;
    }
}

TEST_F(FactoryInfoTest, ResetReturnsTheLineToItsFirstState) {
    Store(1, 5);
    Store(2, 3, 1);
    LocalSave::SetString("Factory_FACTORY_COIN_KEY1", "99");
    BootModel();
    FactoryInfo& line = Line(1);
    line.Reset();
    EXPECT_EQ(line.Coin(), 0.0);
    EXPECT_EQ(line.FloorsPerSecondIncome, 0.0);
    EXPECT_EQ(line.UnlockFloorCount(), 0);
    EXPECT_EQ(Floor(2).PrestigeLv(), 0);
}

}  // namespace
}  // namespace catline
