/*
 * Checks hiring, levelling and skill bonuses of CEOs against small fixture tables, with diamonds,
 * saved values and random seeds as the inputs. A test first writes any saved values it needs and
 * then calls Start, because Init is where stored levels and the hire count are taken up. From
 * there hires and upgrades spend diamonds from CurrencyMgr and send CEOUpgrade, which MsgRecorder
 * counts. Random hires draw from ToolMgr, so the tests that depend on the outcome seed it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/save/LocalSave.h"
#include "framework/tools/ToolMgr.h"
#include "model/RewardsFixture.h"
#include "model/ceo/CEOMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "support/MsgRecorder.h"

namespace catline {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::MsgRecorder;

// Fixture CEOs (tests/fixtures/model-b/refdata/ceo.txt and ceoskill.txt):
//   1 Tom: skill 3 (Profits 0.1), weight 10, Cost 5
//   2 Ann: skills "4, 5" (Profits 0.1, FactorySpend 0.05), weight 30, Cost 8
//   3 Bob: skills "1;2,99" (AwayTime 5, AwayProfit 0.5; 99 has no row; ";" is read as ","),
//          weight 60, Cost 3, BuildingID 2
//   4 Zed: skills "x,6" (x is no number; FloorTime 0.3), weight 0, Cost 4
class CEOMgrTest : public testing::RewardsFixture {
protected:
    // Called by the tests instead of running as SetUp, so that a test can write LocalSave or open
    // a LogCapture first. The tables load before Init, which builds the CEO infos from their rows.
    void Start() {
        LoadRewardTables();
        ceos.Init();
    }
    // The index must name a fixture CEO, 1 to 4: GetInfo gives null for an index without a row.
    int LevelOf(int index) { return ceos.GetInfo(index)->Lv(); }
    CEOMgr& ceos = CEOMgr::Instance();
    CurrencyMgr& currency = CurrencyMgr::Instance();
};

TEST_F(CEOMgrTest, SkillListsFollowTheRowSkippingMissingAndMalformedKeys) {
    // Opened before Start, or the error for the malformed key would be logged with nothing
    // capturing it.
    LogCapture log;
    Start();
    struct Case {
        int index;
        std::vector<int> skills;
    };
    const std::vector<Case> cases = {{1, {3}}, {2, {4, 5}}, {3, {1, 2}}, {4, {6}}};
    for (const Case& c : cases) {
        std::vector<int> skills;
        for (const RefCEOSkill* skill : ceos.GetInfo(c.index)->skillList) {
            skills.push_back(skill->Index);
        }
        EXPECT_EQ(skills, c.skills) << "CEO " << c.index;
    }
    EXPECT_TRUE(log.Has(LogLevel::Error, "RefCEO 4: skill \"x\""));
    EXPECT_EQ(ceos.GetInfo(9), nullptr);
    EXPECT_EQ(ceos.GetInfo(2)->GetName(), "Ann");
    EXPECT_EQ(ceos.GetInfo(2)->GetCEOIcon(), "ceo_2");
}

TEST_F(CEOMgrTest, BonusSumsAddSkillTimesLevelPerType) {
    LocalSave::SetInt("CEOLv_1", 2);
    LocalSave::SetInt("CEOLv_2", 3);
    Start();
    struct Case {
        CEOSkillType type;
        float sum;
    };
    const std::vector<Case> cases = {
        {CEOSkillType::Profits, 0.5f},                       // 0.1 x 2 + 0.1 x 3
        {CEOSkillType::FactorySpend, 0.15000000596046448f},  // 0.05f x 3
        {CEOSkillType::AwayTime, 0.0f},                      // Bob is not hired
        {CEOSkillType::FloorTime, 0.0f},
        {CEOSkillType::UpgradePrice1, 0.0f},  // no CEO carries it
    };
    for (const Case& c : cases) {
        // The comparison is exact, with no tolerance, so a different order of float operations in
        // the sum could fail it.
        EXPECT_EQ(ceos.GetTypeAddition(c.type), c.sum) << static_cast<int>(c.type);
    }
    // A level change announced on the bus re-sums.
    ceos.GetInfo(3)->Upgrade(true);
    // Upgrade(true) took Bob from level 0 to 1 without payment, so his two skills count once: 5 x
    // 1 and 0.5 x 1.
    EXPECT_EQ(ceos.GetTypeAddition(CEOSkillType::AwayTime), 5.0f);
    EXPECT_EQ(ceos.GetTypeAddition(CEOSkillType::AwayProfit), 0.5f);
}

TEST_F(CEOMgrTest, HirePriceGrowsByTwentyPerPaidHire) {
    Start();
    struct Case {
        int hires, building;
        double cost;
    };
    // A building id other than 0 replaces the hire count in the price: 5 hires with building 3
    // cost 20 x 3 = 60, not 100.
    const std::vector<Case> cases = {
        {0, 0, 0.0}, {1, 0, 20.0}, {2, 0, 40.0}, {0, 2, 40.0}, {5, 3, 60.0}};
    for (const Case& c : cases) {
        ceos.SetHireCount(c.hires);
        EXPECT_EQ(ceos.GetHireCost(c.building), c.cost) << c.hires << " " << c.building;
    }
    // At 2 hires the price is 40: 39 diamonds fall short, and exactly 40 are enough.
    ceos.SetHireCount(2);
    currency.SetDiamond(39.0);
    EXPECT_FALSE(ceos.CanHire());
    currency.SetDiamond(40.0);
    EXPECT_TRUE(ceos.CanHire());
    EXPECT_EQ(LocalSave::GetInt("HireCEOCount"), 2);
}

TEST_F(CEOMgrTest, TheFirstHireIsFreeAndAlwaysTheFirstCEO) {
    Start();
    MsgRecorder upgrade(SendType::CEOUpgrade);
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        ToolMgr::Seed(seed);
        ceos.Reset();
        ceos.RandomHire();
        EXPECT_EQ(LevelOf(1), 1) << seed;
        EXPECT_EQ(ceos.HireCount(), 1);
    }
    EXPECT_EQ(currency.Diamond(), 0.0);
    // One message per hire and none from Reset: five passes give 5.
    EXPECT_EQ(upgrade.count(), 5u);
}

TEST_F(CEOMgrTest, LaterHiresDrawByWeightAmongTheCEOsNotHired) {
    Start();
    // After Tom, the candidates are Ann (30), Bob (60) and Zed (0): a draw r in 1..90 takes
    // Ann for r <= 30 and Bob above; Zed is never reached.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        ceos.Reset();
        // The first hire costs nothing, so the whole 20 is left for the second, whose price is 20
        // x 1.
        currency.SetDiamond(20.0);
        ceos.RandomHire();
        ASSERT_EQ(LevelOf(1), 1);
        ToolMgr::Seed(seed);
        // Predicts the draw: the seed is set, the number read, and the seed set again so that
        // RandomHire meets the same number. This holds as long as its first draw is over 1 to 90,
        // the summed weights 30 + 60 + 0.
        const int r = ToolMgr::Instance().RangeWithMax(1, 90);
        ToolMgr::Seed(seed);
        ceos.RandomHire();
        EXPECT_EQ(currency.Diamond(), 0.0);
        EXPECT_EQ(ceos.HireCount(), 2);
        EXPECT_EQ(LevelOf(2), r <= 30 ? 1 : 0) << "r = " << r;
        EXPECT_EQ(LevelOf(3), r <= 30 ? 0 : 1) << "r = " << r;
        EXPECT_EQ(LevelOf(4), 0);
    }
}

TEST_F(CEOMgrTest, HiringStopsWhenUnaffordableOrNobodyIsLeft) {
    Start();
    ceos.RandomHire();  // Tom, free
    MsgRecorder upgrade(SendType::CEOUpgrade);
    currency.SetDiamond(19.0);
    ceos.RandomHire();
    EXPECT_EQ(ceos.HireCount(), 1);
    EXPECT_EQ(upgrade.count(), 0u);

    // SetLv leaves the hire count at 1, so the price stays 20 and 100 diamonds would cover it; the
    // lack of a candidate is what stops the next hire.
    for (const int index : {2, 3, 4}) ceos.GetInfo(index)->SetLv(1);
    EXPECT_FALSE(ceos.HasCEOLock());
    currency.SetDiamond(100.0);
    ceos.RandomHire();
    EXPECT_EQ(currency.Diamond(), 100.0);  // nobody left: nothing is taken
    EXPECT_EQ(ceos.HireCount(), 1);
    // A fixed hire neither tests nor takes diamonds.
    ceos.GetInfo(4)->SetLv(0);
    currency.SetDiamond(0.0);
    // Zed is the sole candidate and has weight 0, so the weights add up to 0 and he must still be
    // picked.
    ceos.RandomHire(true);
    EXPECT_EQ(LevelOf(4), 1);
    EXPECT_EQ(ceos.HireCount(), 1);
}

TEST_F(CEOMgrTest, AHireAlwaysBringsANewCEOEvenWhenTheFirstWasHiredDirectly) {
    Start();
    currency.SetDiamond(100.0);
    ceos.HireCEO(*ceos.GetInfo(1));  // no building id: priced by the 0 hires so far
    EXPECT_EQ(currency.Diamond(), 100.0);
    EXPECT_EQ(ceos.HireCount(), 0);
    // With the count at 0 this is the free first hire, which would go to Tom; he is at level 1
    // already, so it has to move on to another CEO.
    ceos.RandomHire();
    EXPECT_EQ(ceos.HireCount(), 1);
    EXPECT_EQ(LevelOf(1), 1);  // not levelled a second time
    // The draw is not seeded here, so either Ann or Bob may come; Zed's weight of 0 keeps him out.
    EXPECT_EQ(LevelOf(2) + LevelOf(3), 1);
}

TEST_F(CEOMgrTest, DirectHirePaysByBuildingAndKeepsTheHireCount) {
    Start();
    currency.SetDiamond(100.0);
    ceos.HireCEO(*ceos.GetInfo(3));  // BuildingID 2: 40 diamonds
    EXPECT_EQ(currency.Diamond(), 60.0);
    EXPECT_EQ(LevelOf(3), 1);
    EXPECT_EQ(ceos.HireCount(), 0);
}

TEST_F(CEOMgrTest, UpgradeCostsCostPlusTwoPerLevelAndStopsAtFive) {
    Start();
    CEOInfo& tom = *ceos.GetInfo(1);
    struct Case {
        int lv;
        double cost;
        bool max;
    };
    // The price is Cost + 2 x (level - 1): at level 4 Tom costs 5 + 2 x 3 = 11. The top level
    // still reports a price, and IsMax is what tells that no upgrade follows.
    const std::vector<Case> cases = {
        {1, 5.0, false}, {2, 7.0, false}, {4, 11.0, false}, {5, 13.0, true}};
    for (const Case& c : cases) {
        tom.SetLv(c.lv);
        EXPECT_EQ(tom.GetCost(), c.cost) << c.lv;
        EXPECT_EQ(tom.IsMax(), c.max) << c.lv;
    }
    tom.SetLv(1);
    currency.SetDiamond(4.0);
    MsgRecorder upgrade(SendType::CEOUpgrade);
    tom.Upgrade();
    EXPECT_EQ(tom.Lv(), 1);
    EXPECT_EQ(upgrade.count(), 0u);
    currency.SetDiamond(5.0);
    tom.Upgrade();
    EXPECT_EQ(tom.Lv(), 2);
    EXPECT_EQ(currency.Diamond(), 0.0);
    EXPECT_EQ(LocalSave::GetInt("CEOLv_1"), 2);
    tom.Upgrade(true);  // the advert upgrade
    EXPECT_EQ(tom.Lv(), 3);
    EXPECT_EQ(currency.Diamond(), 0.0);
    EXPECT_EQ(upgrade.count(), 2u);
    EXPECT_EQ(ceos.GetTypeAddition(CEOSkillType::Profits), 0.3f);
}

TEST_F(CEOMgrTest, ACEOAtTheTopLevelOffersNoUpgradeWhateverTheDiamonds) {
    Start();
    for (const int index : {1, 2, 3, 4}) ceos.GetInfo(index)->SetLv(5);
    currency.SetDiamond(1000.0);
    CEOInfo& tom = *ceos.GetInfo(1);
    EXPECT_FALSE(tom.CanUpgrade());
    MsgRecorder upgrade(SendType::CEOUpgrade);
    tom.Upgrade();
    EXPECT_EQ(tom.Lv(), 5);
    EXPECT_EQ(currency.Diamond(), 1000.0);
    EXPECT_EQ(upgrade.count(), 0u);
    tom.SetLv(4);
    EXPECT_TRUE(tom.CanUpgrade());
}

TEST_F(CEOMgrTest, UnlockOrUpgradeOfferAndLockFlag) {
    Start();
    EXPECT_TRUE(ceos.HasCEOLock());
    // Nobody hired, no diamonds: the hire by building id 0 costs 0, so the offer stands.
    EXPECT_TRUE(ceos.CanUnlockOrUpgrade());
    ceos.SetHireCount(3);  // hires by count now cost 60; Bob's building price is 40
    EXPECT_FALSE(ceos.CanUnlockOrUpgrade());
    // Enough for Bob by his building though 20 short of the 60 by count: one affordable hire is
    // enough for the offer.
    currency.SetDiamond(40.0);
    EXPECT_TRUE(ceos.CanUnlockOrUpgrade());
    for (const int index : {1, 2, 3, 4}) ceos.GetInfo(index)->SetLv(1);
    currency.SetDiamond(2.0);  // the cheapest upgrade (Bob, Cost 3) is out of reach
    EXPECT_FALSE(ceos.CanUnlockOrUpgrade());
    currency.SetDiamond(3.0);
    EXPECT_TRUE(ceos.CanUnlockOrUpgrade());
}

TEST_F(CEOMgrTest, ResetForgetsEveryHireSilently) {
    LocalSave::SetInt("CEOLv_2", 3);
    LocalSave::SetInt("HireCEOCount", 4);
    Start();
    MsgRecorder upgrade(SendType::CEOUpgrade);
    ceos.Reset();
    EXPECT_EQ(upgrade.count(), 0u);
    EXPECT_EQ(ceos.HireCount(), 0);
    // The default of -1 tells a stored 0 from a missing key: Reset writes zeros, it does not
    // delete.
    EXPECT_EQ(LocalSave::GetInt("HireCEOCount", -1), 0);
    EXPECT_EQ(LocalSave::GetInt("CEOLv_2", -1), 0);
    EXPECT_EQ(ceos.GetTypeAddition(CEOSkillType::Profits), 0.0f);
    EXPECT_EQ(ceos.GetHireCost(), 0.0);
}

TEST_F(CEOMgrTest, TamperedLevelsAndHireCountAreLoggedAndBroughtIntoRange) {
    struct Case {
        std::string key;
        int stored, expected;
    };
    const std::vector<Case> cases = {{"CEOLv_1", -100, 0},
                                     {"CEOLv_2", 9, CEOInfo::MAX_LV},
                                     {"CEOLv_3", 3, 3},
                                     {"CEOLv_4", CEOInfo::MAX_LV, CEOInfo::MAX_LV},
                                     {"HireCEOCount", -3, 0}};
    for (const Case& c : cases) LocalSave::SetInt(c.key, c.stored);
    LogCapture log;
    Start();
    const std::vector<int> levels = {LevelOf(1), LevelOf(2), LevelOf(3), LevelOf(4),
                                     ceos.HireCount()};
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(levels[i], c.expected) << c.key;
        const std::string line = "Stored " + c.key + " " + std::to_string(c.stored) +
                                 " is out of range, using " + std::to_string(c.expected);
        // The line is expected just where the value changed: a stored 3 or MAX_LV is in range and
        // must pass without a log entry.
        EXPECT_EQ(log.HasExact(LogLevel::Error, line), c.stored != c.expected) << c.key;
    }
    for (int index = 1; index <= 4; ++index) {
        EXPECT_GE(ceos.GetInfo(index)->GetCost(), 0.0) << index;
    }
    EXPECT_TRUE(ceos.GetInfo(2)->IsMax());
    // A count of -3 taken as stored would price a hire at 20 x -3 = -60.
    EXPECT_EQ(ceos.GetHireCost(0), 0.0);
    // A hire at the repaired count takes nothing from the player's diamonds and gives none.
    currency.SetDiamond(10.0);
    ceos.RandomHire();
    EXPECT_EQ(currency.Diamond(), 10.0);
}

}  // namespace
}  // namespace catline
