#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/save/LocalSave.h"
#include "model/RewardsFixture.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryMgr.h"
#include "model/upgrade/UpgradeMgr.h"
#include "support/MsgRecorder.h"

namespace catline {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::MsgRecorder;

// Fixture research (tests/fixtures/model-b/refdata/upgrade.txt), world Index -> last line:
// 100 -> 2, 101 -> 3, 104 -> 5.
//   1 Common world 100, BaseCost 50, Profit 0.15 ConveyorSpeed, Max 10, GrindRate 1
//   2 Common world 100, BaseCost 100, Profit 0.1 ProductPrice, Max 5, GrindRate 1.5
//   3 Epic, BaseCost 10, Profit 0.05 ResearchCost, Max 3, GrindRate 2.5
//   4 Common world 101, BaseCost 20, Profit 2 BoostTime, Max 5, GrindRate 0.5
//   5 Epic, BaseCost 30, Profit 1.5 AutoCollectTime, Max 4, GrindRate 1
//   6 Common every world, BaseCost 7, Profit 0.25 FreeCash, Max 2, GrindRate 3
//   7 Common world 999 (no such world)
//   8 Epic world 100, BaseCost 5, Profit 0.125 GoldProduct, Max 8, GrindRate 0
class UpgradeMgrTest : public testing::RewardsFixture {
protected:
    void Start() {
        LoadRewardTables();
        UpgradeMgr::Instance().Init();
    }
    UpgradeInfo& Item(int index, int line) {
        for (auto& [type, list] : UpgradeMgr::Instance().upgradeDic) {
            for (UpgradeInfo& item : list) {
                if (item.refUpgrade->Index == index && item.FactoryID() == line) return item;
            }
        }
        ADD_FAILURE() << "no item " << index << " on line " << line;
        static UpgradeInfo none(nullptr, 0);
        return none;
    }
    static std::vector<int> Rows(const std::vector<UpgradeInfo*>& items) {
        std::vector<int> rows;
        for (const UpgradeInfo* item : items) rows.push_back(item->refUpgrade->Index);
        return rows;
    }
    UpgradeMgr& upgrades = UpgradeMgr::Instance();
    FactoryMgr& factories = FactoryMgr::Instance();
    CurrencyMgr& currency = CurrencyMgr::Instance();
};

TEST_F(UpgradeMgrTest, CommonResearchGetsOneItemPerLineOfItsWorldAndEpicOneForTheGame) {
    LogCapture log;
    Start();
    struct Case {
        int index;
        std::vector<int> lines;
    };
    const std::vector<Case> cases = {
        {1, {1, 2}}, {2, {1, 2}}, {4, {1, 2, 3}}, {6, {1, 2, 3, 4, 5}},
        {7, {}},     {3, {0}},    {5, {0}},       {8, {0}},
    };
    for (const Case& c : cases) {
        std::vector<int> lines;
        for (auto& [type, list] : upgrades.upgradeDic) {
            for (const UpgradeInfo& item : list) {
                if (item.refUpgrade->Index == c.index) lines.push_back(item.FactoryID());
            }
        }
        EXPECT_EQ(lines, c.lines) << "row " << c.index;
    }
    // A research naming a world that does not exist is left out with an error.
    EXPECT_TRUE(log.Has(LogLevel::Error, "RefUpgrade 7"));
}

TEST_F(UpgradeMgrTest, TypeListsFollowTheCurrentLine) {
    Start();
    EXPECT_EQ(Rows(upgrades.GetTypeList(UpgradeType::Common)), (std::vector<int>{1, 2, 4, 6}));
    EXPECT_EQ(Rows(upgrades.GetTypeList(UpgradeType::Epic)), (std::vector<int>{3, 5, 8}));
    factories.SetCurFactoryID(3);
    EXPECT_EQ(Rows(upgrades.GetTypeList(UpgradeType::Common)), (std::vector<int>{4, 6}));
    EXPECT_EQ(Rows(upgrades.GetTypeList(UpgradeType::Epic)), (std::vector<int>{3, 5, 8}));
    EXPECT_TRUE(upgrades.GetTypeList(static_cast<UpgradeType>(7)).empty());
    // The epic list is the stored one, not a copy.
    EXPECT_EQ(upgrades.GetTypeList(UpgradeType::Epic)[0], &Item(3, 0));
}

TEST_F(UpgradeMgrTest, LevelsAreStoredPerRowAndLine) {
    LocalSave::SetInt("1_2_UpgradeLv", 4);
    LocalSave::SetInt("3_0_UpgradeLv", 2);
    Start();
    EXPECT_EQ(Item(1, 1).Lv(), 0);
    EXPECT_EQ(Item(1, 2).Lv(), 4);
    EXPECT_EQ(Item(3, 0).Lv(), 2);
    Item(6, 5).SetLv(1);
    EXPECT_EQ(LocalSave::GetInt("6_5_UpgradeLv"), 1);
}

TEST_F(UpgradeMgrTest, CommonCostRisesByPowersOfTenWithALinearRunAndScalesPerLine) {
    Start();
    struct Case {
        int index, line, lv;
        double cost;  // x = 2 x (GrindRate x ((Lv + 1) x 0.43f)) in single precision
    };
    const std::vector<Case> cases = {
        // x = 0.86f = 0.8600000143..: 10^0 x 50 x (1 + 0.86f)
        {1, 1, 0, 93.00000071525574},
        // x = 1.72f: 10^1 x 50 x (1 + 0.72000002..)
        {1, 1, 1, 860.0000143051147},
        // x = 8.6000004f: 10^8 x 50 x 1.6000004
        {1, 1, 9, 8000001907.348633},
        // the same research on line 2 costs 10^10 times as much
        {1, 2, 0, 930000007152.5574},
        // x = 6.4500003f: 10^6 x 100 x 1.4500003
        {2, 1, 4, 145000028.6102295},
    };
    for (const Case& c : cases) {
        Item(c.index, c.line).SetLv(c.lv);
        EXPECT_EQ(Item(c.index, c.line).GetCost(), c.cost)
            << "row " << c.index << " line " << c.line << " lv " << c.lv;
    }
}

TEST_F(UpgradeMgrTest, ResearchCostBonusLowersCommonButNotEpicCosts) {
    Start();
    Item(3, 0).SetLv(2);  // ResearchCost 0.05f x 2 = 0.1f = 0.10000000149..
    EXPECT_EQ(Item(1, 1).GetCost(), 93.00000071525574 * (1.0 - 0.10000000149011612));
    EXPECT_EQ(Item(1, 1).GetCost(), 83.70000050514936);
    // Epic: BaseCost + GrindRate x Lv in diamonds.
    EXPECT_EQ(Item(3, 0).GetCost(), 15.0);
    Item(3, 0).SetLv(3);
    EXPECT_EQ(Item(3, 0).GetCost(), 17.5);
    EXPECT_EQ(Item(8, 0).GetCost(), 5.0);
}

TEST_F(UpgradeMgrTest, ProfitSumsCountTheCurrentLineAndEpicResearchOnly) {
    Start();
    Item(1, 1).SetLv(3);
    Item(1, 2).SetLv(5);
    Item(5, 0).SetLv(2);
    Item(4, 3).SetLv(1);
    struct Case {
        int line;
        ProfitType type;
        float sum;
    };
    const std::vector<Case> cases = {
        {1, ProfitType::ConveyorSpeed, 0.45000001788139343f},  // 0.15f x 3
        {2, ProfitType::ConveyorSpeed, 0.75f},                 // 0.15f x 5
        {3, ProfitType::ConveyorSpeed, 0.0f},
        {1, ProfitType::AutoCollectTime, 3.0f},  // epic 1.5 x 2, every line
        {3, ProfitType::AutoCollectTime, 3.0f},
        {1, ProfitType::BoostTime, 0.0f},
        // research of another world still counts once bought
        {3, ProfitType::BoostTime, 2.0f},
        {1, ProfitType::Revenue, 0.0f},
    };
    for (const Case& c : cases) {
        factories.SetCurFactoryID(c.line);
        EXPECT_EQ(upgrades.GetProfit(c.type), c.sum)
            << "line " << c.line << " type " << static_cast<int>(c.type);
    }
    // A level bought after a sum was read counts at once.
    factories.SetCurFactoryID(1);
    Item(1, 1).SetLv(4);
    EXPECT_EQ(upgrades.GetProfit(ProfitType::ConveyorSpeed), 0.6f);
}

TEST_F(UpgradeMgrTest, ProfitTextsByType) {
    Start();
    struct Case {
        int index, line, lv, askLv;
        std::string text;
    };
    const std::vector<Case> cases = {
        {1, 1, 1, 0, "+15%"},     {1, 1, 1, 3, "+45%"},
        {8, 0, 1, 0, "+13%"},  // 12.5 rounds away from zero
        {4, 1, 1, 0, "+2 min"},   {4, 1, 1, 3, "+6 min"},
        {5, 0, 1, 0, "+1.5 min"}, {3, 0, 2, 0, "-10%"},
        {6, 1, 1, 0, "+25%"},     {2, 1, 0, 0, "+0%"},
    };
    for (const Case& c : cases) {
        Item(c.index, c.line).SetLv(c.lv);
        EXPECT_EQ(Item(c.index, c.line).GetProfitStr(c.askLv), c.text) << "row " << c.index;
    }
    EXPECT_EQ(Item(1, 1).GetProfit(4), 0.6f);
}

TEST_F(UpgradeMgrTest, BuyingPaysInTheItemsCurrencyAndAnnounces) {
    Start();
    currency.SetGold(1000.0);
    currency.SetDiamond(20.0);
    MsgRecorder refresh(SendType::ResearchRefresh);
    MsgRecorder missions(SendType::MissionValueAdd);

    Item(1, 1).Upgrade();
    EXPECT_EQ(currency.Gold(), 907.0);  // 1000 - 93.0000007, rounded
    EXPECT_EQ(Item(1, 1).Lv(), 1);
    EXPECT_EQ(LocalSave::GetInt("1_1_UpgradeLv"), 1);
    ASSERT_EQ(missions.count(), 1u);
    EXPECT_EQ(missions.last()[0].AsEnum<MissionType>(), MissionType::Spend);

    Item(3, 0).Upgrade();
    EXPECT_EQ(currency.Diamond(), 10.0);
    EXPECT_EQ(missions.count(), 1u);  // diamonds count toward no mission

    Item(5, 0).Upgrade(true);
    Item(2, 1).Upgrade(true);
    EXPECT_EQ(currency.Gold(), 907.0);
    EXPECT_EQ(currency.Diamond(), 10.0);
    EXPECT_EQ(Item(5, 0).Lv(), 1);
    EXPECT_EQ(refresh.count(), 4u);
}

TEST_F(UpgradeMgrTest, AffordabilityLocksAndTheAdvertOffer) {
    Start();
    currency.SetGold(93.0);
    currency.SetDiamond(10.0);
    // 93 does not cover 93.0000007; 10 diamonds cover the epic 10.
    EXPECT_FALSE(Item(1, 1).CanUpgrade());
    EXPECT_TRUE(Item(3, 0).CanUpgrade());
    EXPECT_EQ(Item(1, 1).CanFreeUpgradeCount(), 1);
    EXPECT_EQ(Item(3, 0).CanFreeUpgradeCount(), 0);
    currency.SetGold(94.0);
    EXPECT_TRUE(Item(1, 1).CanUpgrade());
    // Maxed: neither buyable nor offered.
    Item(3, 0).SetLv(3);
    EXPECT_TRUE(Item(3, 0).IsMax());
    EXPECT_FALSE(Item(3, 0).CanUpgrade());
    EXPECT_EQ(Item(3, 0).CanFreeUpgradeCount(), 0);
    EXPECT_EQ(Item(3, 0).GetLvProgress(), 1.0f);
    EXPECT_EQ(Item(5, 0).GetLvProgress(), 0.0f);
    Item(5, 0).SetLv(1);
    EXPECT_EQ(Item(5, 0).GetLvProgress(), 0.25f);

    // World 101's research is shown locked in world 100 (and is not offered), open in 101.
    EXPECT_FALSE(Item(4, 1).IsUnLock());
    EXPECT_EQ(Item(4, 1).CanFreeUpgradeCount(), 0);
    EXPECT_TRUE(Item(6, 1).IsUnLock());
    EXPECT_TRUE(Item(8, 0).IsUnLock());
    factories.SetCurWorldID(101);
    EXPECT_TRUE(Item(4, 1).IsUnLock());
    EXPECT_FALSE(Item(8, 0).IsUnLock());
}

TEST_F(UpgradeMgrTest, CanUpgradeCountCountsTheCurrentLineAndTheGame) {
    Start();
    currency.SetGold(1e6);
    currency.SetDiamond(0.0);
    // Line 1: rows 1, 2, 4 and 6 are affordable with a million, but row 4 is world 101's and
    // shown locked, so it cannot be bought; no epic with 0 diamonds.
    EXPECT_EQ(upgrades.GetCanUpgradeCount(), 3);
    currency.SetDiamond(100.0);
    EXPECT_EQ(upgrades.GetCanUpgradeCount(), 6);
    // Line 2 research costs 10^10 times as much.
    factories.SetCurFactoryID(2);
    EXPECT_EQ(upgrades.GetCanUpgradeCount(), 3);
}

TEST_F(UpgradeMgrTest, ResetZeroesEveryLevelAndResetAllReloads) {
    Start();
    Item(1, 2).SetLv(3);
    Item(3, 0).SetLv(2);
    upgrades.Reset();
    EXPECT_EQ(Item(1, 2).Lv(), 0);
    EXPECT_EQ(Item(3, 0).Lv(), 0);
    EXPECT_EQ(LocalSave::GetInt("3_0_UpgradeLv", -1), 0);
    factories.SetCurFactoryID(2);
    EXPECT_EQ(upgrades.GetProfit(ProfitType::ConveyorSpeed), 0.0f);
    LocalSave::SetInt("1_2_UpgradeLv", 5);
    upgrades.ResetAll();
    EXPECT_EQ(Item(1, 2).Lv(), 5);
    EXPECT_EQ(upgrades.GetProfit(ProfitType::ConveyorSpeed), 0.75f);
}

TEST_F(UpgradeMgrTest, TamperedLevelsAreLoggedAndBroughtIntoTheRowsRange) {
    struct Case {
        int index, line, stored, expected;
    };
    const std::vector<Case> cases = {{3, 0, -50, 0},  // epic: 10 + 2.5 x -50 would pay the player
                                     {1, 1, 99, 10},
                                     {2, 1, -1, 0},
                                     {2, 2, 4, 4},
                                     {5, 0, 4, 4}};
    auto key = [](const Case& c) {
        return std::to_string(c.index) + "_" + std::to_string(c.line) + "_UpgradeLv";
    };
    for (const Case& c : cases) LocalSave::SetInt(key(c), c.stored);
    LogCapture log;
    Start();
    for (const Case& c : cases) {
        UpgradeInfo& item = Item(c.index, c.line);
        EXPECT_EQ(item.Lv(), c.expected) << key(c);
        EXPECT_GE(item.GetCost(), 0.0) << key(c);
        const std::string line = "Stored " + key(c) + " " + std::to_string(c.stored) +
                                 " is out of range, using " + std::to_string(c.expected);
        EXPECT_EQ(log.HasExact(LogLevel::Error, line), c.stored != c.expected) << key(c);
    }
    EXPECT_EQ(Item(3, 0).GetCost(), 10.0);
    EXPECT_TRUE(Item(1, 1).IsMax());
    // A reload goes through the same check.
    LocalSave::SetInt("3_0_UpgradeLv", 7);
    log.Clear();
    upgrades.ResetAll();
    EXPECT_EQ(Item(3, 0).Lv(), 3);
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "Stored 3_0_UpgradeLv 7 is out of range, using 3"));
}

}  // namespace
}  // namespace catline
