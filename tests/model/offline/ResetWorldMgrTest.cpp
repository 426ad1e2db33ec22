#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/DeviceClock.h"
#include "framework/save/LocalSave.h"
#include "framework/window/WindowMgr.h"
#include "model/RewardsFixture.h"
#include "model/battle/BattleMgr.h"
#include "model/boost/BoostMgr.h"
#include "model/ceo/CEOMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryMgr.h"
#include "model/offline/OfflineMgr.h"
#include "model/offline/ResetWorldMgr.h"
#include "model/upgrade/UpgradeMgr.h"

namespace catline {
namespace {

// World 100 holds lines 1-2, 101 line 3, 104 lines 4-5 (last carriages 2, 12, 21, 32, 41).
// Carriage trips take 2 / 0.5 = 4 s.
class ResetWorldMgrTest : public testing::RewardsFixture {
protected:
    // The economy managers in their start-up order.
    void Boot() {
        LoadRewardTables();
        using Loader = BaseRefDataMgr<RefDataMgr>;
        Loader::LoadGeneric(RefFloor::cacheMap);
        Loader::LoadGeneric(RefProduct::cacheMap);
        BootModel();
        Journal(SendType::ResetWorldLevelChange);
        Journal(SendType::GoldChange);
        Journal(SendType::TryResetWorld);
    }
    static void StoreLevel(int floorID, int line, int level) {
        LocalSave::SetInt("FLOOR_LEVEL_" + std::to_string(floorID) + "_" + std::to_string(line),
                          level);
    }
    static bool ClearWindowAsked() {
        return WindowMgr::Instance().allList.count("GameClearWindow") != 0;
    }
    // A save in the middle of a cycle: cash, diamonds, tickets, a CEO, research, a boost and
    // a backpack, carriages on lines 1 and 4.
    static void StoreProgress(int world) {
        LocalSave::SetInt("CUR_WORLD_ID_KEY", world);
        LocalSave::SetInt("CURRENT_FACTORY_ID_KEY", 4);
        LocalSave::SetString("Gold", "5000");
        LocalSave::SetString("Diamond", "70");
        LocalSave::SetInt("NotAdsTicket", 2);
        LocalSave::SetInt("HireCEOCount", 2);
        LocalSave::SetInt("CEOLv_2", 3);
        LocalSave::SetInt("6_4_UpgradeLv", 2);
        LocalSave::SetInt("3_0_UpgradeLv", 1);
        LocalSave::SetInt("BoostBackpack_4", 3);
        LocalSave::SetLong("BoostTotalTime_Boost_x4", NoonStamp() + 500);
        LocalSave::SetLong("BoostLastTime_Boost_x4", NoonStamp() - 10);
        StoreLevel(1, 1, 25);
        StoreLevel(31, 4, 3);
        StoreLevel(32, 4, 1);
        StoreLevel(41, 5, 1);
    }
    void ExpectResetDone(int resets) {
        EXPECT_TRUE(ClearWindowAsked());
        EXPECT_FALSE(ResetWorldMgr::Instance().IsReset);
        EXPECT_EQ(ResetWorldMgr::Instance().ResetWorldLevel(), resets);
        EXPECT_EQ(LocalSave::GetInt("RESET_WORLD_LEVEL"), resets);
        CurrencyMgr& currency = CurrencyMgr::Instance();
        EXPECT_EQ(currency.Gold(), 0.0);
        EXPECT_EQ(currency.Diamond(), 70.0);
        EXPECT_EQ(currency.NotAdsTicket(), 2);
        EXPECT_EQ(CEOMgr::Instance().HireCount(), 0);
        EXPECT_EQ(CEOMgr::Instance().GetInfo(2)->Lv(), 0);
        EXPECT_EQ(CEOMgr::Instance().GetTypeAddition(CEOSkillType::Profits), 0.0f);
        EXPECT_EQ(LocalSave::GetInt("6_4_UpgradeLv", -1), 0);
        EXPECT_EQ(LocalSave::GetInt("3_0_UpgradeLv", -1), 0);
        FactoryMgr& factories = FactoryMgr::Instance();
        EXPECT_EQ(factories.CurFactoryID(), 1);
        EXPECT_EQ(factories.CurWorldID(), 100);
        for (const auto& line : factories.FactoryDic()) {
            EXPECT_EQ(line->UnlockFloorCount(), 0) << "line " << line->FactoryID;
        }
        EXPECT_EQ(factories.FactorysPerSecondIncome, 0.0);
        // Boosts and backpacks survive the reset.
        EXPECT_EQ(BoostMgr::Instance().GetInfo(4)->BoostBackpack(), 3);
        EXPECT_EQ(BoostMgr::Instance().GetTotalMul(), 4.0f);
    }
};

TEST_F(ResetWorldMgrTest, ASaveBeyondTheLastWorldStartsWithoutCashAndResetsAtTheStart) {
    StoreProgress(105);
    Boot();
    EXPECT_TRUE(ResetWorldMgr::Instance().IsReset);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 0.0);  // emptied before the currencies loaded
    EXPECT_EQ(LocalSave::GetString("Gold"), "0");
    EXPECT_FALSE(ClearWindowAsked());

    BattleMgr::Instance().StartBattle();
    ExpectResetDone(1);
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
    // The count is announced before the cash is emptied; no completion test was needed.
    EXPECT_EQ(JournalNames(),
              (std::vector<std::string>{"msg:ResetWorldLevelChange", "msg:GoldChange"}));
}

TEST_F(ResetWorldMgrTest, OnlyWorldsFrom105OnAreOldSaves) {
    struct Case {
        int world;  // 0: no stored world
        bool reset;
    };
    const std::vector<Case> cases = {
        {0, false}, {100, false}, {104, false}, {105, true}, {250, true}};
    for (const Case& c : cases) {
        ResetWorldMgr::Instance().IsReset = false;
        LocalSave::SetString("Gold", "5000");
        if (c.world != 0) LocalSave::SetInt("CUR_WORLD_ID_KEY", c.world);
        ResetWorldMgr::Instance().Init();
        EXPECT_EQ(ResetWorldMgr::Instance().IsReset, c.reset) << c.world;
        EXPECT_EQ(LocalSave::GetString("Gold"), c.reset ? "0" : "5000") << c.world;
    }
}

TEST_F(ResetWorldMgrTest, FinishingEveryLineOfTheLastWorldResetsWhenTheGameStarts) {
    StoreProgress(104);
    LocalSave::SetInt("RESET_WORLD_LEVEL", 2);
    Boot();
    EXPECT_FALSE(ResetWorldMgr::Instance().IsReset);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 5000.0);
    BattleMgr::Instance().StartBattle();
    ExpectResetDone(3);
    // The reset runs inside the completion message, whose journal entry (registered later)
    // comes after it.
    EXPECT_EQ(JournalNames(), (std::vector<std::string>{"msg:ResetWorldLevelChange",
                                                        "msg:GoldChange", "msg:TryResetWorld"}));
}

TEST_F(ResetWorldMgrTest, AnUnfinishedOrEarlierWorldStartsWithoutAReset) {
    struct Case {
        int world;
        int lastOfLine5;
    };
    // World 104 with line 5 unfinished; world 100 whatever its lines.
    const std::vector<Case> cases = {{104, 0}, {100, 1}};
    for (const Case& c : cases) {
        StoreProgress(c.world);
        StoreLevel(41, 5, c.lastOfLine5);
        Boot();
        BattleMgr::Instance().StartBattle();
        EXPECT_FALSE(ClearWindowAsked()) << c.world;
        EXPECT_EQ(ResetWorldMgr::Instance().ResetWorldLevel(), 0);
        EXPECT_EQ(CurrencyMgr::Instance().Gold(), 5000.0);
        EXPECT_EQ(FactoryMgr::Instance().CurWorldID(), c.world);
    }
}

TEST_F(ResetWorldMgrTest, ClearUnregistersTheResetHandler) {
    Boot();
    ResetWorldMgr::Instance().Clear();
    Send::SendMsg(SendType::TryResetWorld);
    EXPECT_EQ(ResetWorldMgr::Instance().ResetWorldLevel(), 0);
    ResetWorldMgr::Instance().InitMsg();
    Send::SendMsg(SendType::TryResetWorld);
    EXPECT_EQ(ResetWorldMgr::Instance().ResetWorldLevel(), 1);
}

// The whole road of offline earnings: the return counts the absence, the world manager hands
// it to every line, and each line is paid at the offline rate with the owed boosts.
class OfflineEarningsTest : public ResetWorldMgrTest {};

TEST_F(OfflineEarningsTest, EachLineIsPaidATenthOfItsIncomeWithOwedBoosts) {
    struct Case {
        int64_t away;
        int64_t owedX2;  // seconds of x2 owed at the last save
        int bobLevel;    // AwayTime 5 min, AwayProfit 0.5 per level
        double cash;
    };
    // Line 1, carriage 1 at level 1 (a gain of 100) and carriage 2 at level 2 (10 x 17 x 10 =
    // 1700), a row each: four riders each paying three fares over a 68.53 s cycle (the two
    // share a queue: 2.06 s for the leavers, 4 x 3.45 s and 4 x 3.43 s of walks and checks,
    // 2.5 s to a restaurant place, the 36.45 s trip).
    const double income =
        12 * 1800 / (2.06 + 4 * 3.45 + 4 * 3.43 + 2.5 + 2 * 7.5 + (2 * 217.1 / 15 - 7.5));
    const std::vector<Case> cases = {
        {3600, 0, 0, 300 * income * 0.1f},                         // capped at 300 s
        {299, 0, 0, 299 * income * 0.1f},                          // counted as it was
        {3600, 100, 0, (2 * income * 100 + 200 * income) * 0.1f},  // 100 s owed at x2
        {3600, 0, 1, 600 * income * 0.15f},                        // 10 min at 0.15
        {0, 0, 0, 0.0},                                            // no absence, nothing paid
    };
    for (const Case& c : cases) {
        StoreLevel(1, 1, 1);
        StoreLevel(2, 1, 2);
        LocalSave::SetString("Gold", "0");
        LocalSave::SetInt("CEOLv_3", c.bobLevel);
        LocalSave::SetLong("OfflineDate", NoonStamp() - c.away);
        LocalSave::SetLong("BoostLastTime_Boost_x2", c.owedX2 ? NoonStamp() - c.away : 0);
        LocalSave::SetLong("BoostTotalTime_Boost_x2", NoonStamp() - c.away + c.owedX2);
        Boot();
        ASSERT_NEAR(FactoryMgr::Instance().FactorysPerSecondIncome, income, 1e-6 * income);
        BattleMgr::Instance().StartBattle();
        EXPECT_NEAR(CurrencyMgr::Instance().Gold(), c.cash, 1.0) << c.away << " s";
    }
}

}  // namespace
}  // namespace catline
