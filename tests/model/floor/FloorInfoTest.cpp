#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "framework/save/LocalSave.h"
#include "model/LineFixture.h"
#include "model/factory/FactoryMgr.h"
#include "model/floor/FloorInfo.h"
#include "support/MsgRecorder.h"

namespace catline {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::MsgRecorder;

class FloorInfoTest : public testing::LineFixture {};

TEST_F(FloorInfoTest, GainFollowsLevelPositionPrestigeAndBonuses) {
    struct Case {
        int n, level, prestige;
        int ceoProfitsLv;   // CEO 1: Profits +0.1 a level
        int epicPriceLv;    // epic research 1: ProductPrice +0.5 a level
        int epicRevenueLv;  // epic research 2: Revenue +0.25 a level (positions 1-3 only)
        double gain;
    };
    const std::vector<Case> cases = {
        {1, 0, 0, 0, 0, 0, 0.0},
        {1, 1, 0, 0, 0, 0, 100.0},    // 1 x 10 x 10
        {1, 25, 0, 0, 0, 0, 1780.0},  // 1 x 178 x 10
        {2, 1, 0, 0, 0, 0, 1000.0},   // 10 x 10 x 10
        {3, 5, 0, 0, 0, 0, 38000.0},  // 100 x 38 x 10
        {2, 3, 2, 0, 0, 0, 38400.0},  // 10 x 24 x 10 x 16
        {1, 1, 0, 1, 0, 0,
         110.00000238418579},          // 100 x (1 + 0.1f): the CEO term in single precision
        {4, 1, 0, 0, 2, 0, 200000.0},  // 1000 x 10 x 10 x 2
        {3, 1, 0, 0, 0, 1, 12500.0},   // 100 x 10 x 10 x 1.25
        {4, 1, 0, 0, 0, 1, 100000.0},  // position 4: no revenue research
        {13, 1, 0, 0, 0, 1, 1.25e14},  // line 2, position 3: 1e12 x 10 x 10 x 1.25
        {30, 2, 1, 0, 0, 0, 6.8e31},   // 1e29 x 17 x 10 x 4
    };
    for (const Case& c : cases) {
        Wipe();
        Store(c.n, c.level, c.prestige);
        LocalSave::SetInt("CEOLv_1", c.ceoProfitsLv);
        LocalSave::SetInt("1_0_UpgradeLv", c.epicPriceLv);
        LocalSave::SetInt("2_0_UpgradeLv", c.epicRevenueLv);
        BootModel();
        EXPECT_DOUBLE_EQ(Floor(c.n).gain(), c.gain) << "carriage " << c.n << " level " << c.level;
    }
}

TEST_F(FloorInfoTest, IncomePerSecondIsWhatItsRidersPayOverTheLinesCycle) {
    // A lone plain-seat carriage: every place of its bought rows rides. The cycle: 2.06 s for
    // the leavers (1.4 s more per further row), each rider walks 1.45 s to the door and is
    // checked 2 s (0.5 s by the crew member), the last walks 1.2 s to its place, then the trip:
    // 2 x 7.5 s of speeding up and braking and 2 x 217.1 / 15 - 7.5 s at top speed. Each rider
    // pays on sitting down and twice on the way (every 17 s of the 36.45 s trip).
    const double trip = 2 * 7.5 + (2 * 217.1 / 15 - 7.5);
    struct Case {
        int level, rows;
        bool boost, crew;
        double perSecond;
    };
    const std::vector<Case> cases = {
        {0, 1, false, false, 0.0},
        {1, 1, false, false, 12 * 100 / (2.06 + 4 * 3.45 + 1.2 + trip)},
        {25, 1, false, false, 12 * 1780 / (2.06 + 4 * 3.45 + 1.2 + trip)},
        {1, 2, false, false, 24 * 100 / (2.06 + 1.4 + 8 * 3.45 + 1.2 + trip)},
        // The station runs twice as fast and each fare is worth half as much again: x3.
        {1, 1, true, false, 3 * 12 * 100 / (2.06 + 4 * 3.45 + 1.2 + trip)},
        {1, 1, false, true, 12 * 100 / (2.06 + 4 * 1.95 + 1.2 + trip)},
    };
    for (const Case& c : cases) {
        Wipe();
        Store(1, c.level, 0, c.rows);
        BootModel();
        if (c.boost) FactoryMgr::Instance().OpenBoost();
        if (c.crew) FactoryMgr::Instance().StartCrewMember();
        FactoryMgr::Instance().RefreshLineIncomes();
        const FloorInfo& floor = Floor(1);
        EXPECT_NEAR(floor.GetPerSecondIncome(), c.perSecond, 1e-6 * c.perSecond) << c.level;
        EXPECT_NEAR(Line(1).FloorsPerSecondIncome, c.perSecond, 1e-6 * c.perSecond) << c.level;
        if (c.level == 1) {
            EXPECT_DOUBLE_EQ(floor.gain(), 100.0);  // the boost leaves it alone
        }
        // Rewards are priced without the effects running.
        const double plain = c.boost ? c.perSecond / 3 : c.crew ? cases[1].perSecond : c.perSecond;
        EXPECT_NEAR(floor.GetPerSecondIncome(false), plain, 1e-6 * plain) << c.level;
    }
}

// In the priced rows the cost is 10^(n+1) x 2 x (3 x G + 1), where G belongs to the carriage
// before. Carriage 3 follows one with G 2, which gives 1e4 x 2 x 7 = 140000.
TEST_F(FloorInfoTest, UnlockCostUsesThePreviousRowAndTheWorldsStartingLine) {
    struct Case {
        int n, world;
        double cost;
        bool freeCost;
    };
    const std::vector<Case> cases = {
        {1, 100, 0.0, true},        // carriage 1 is always free
        {2, 100, 8000.0, false},    // 1e3 x 2 x (3 x 1 + 1)
        {3, 100, 140000.0, false},  // 1e4 x 2 x (3 x 2 + 1): G of carriage 2
        {11, 100, 8e12, false},     // another line's first carriage: 1e12 x 2 x 4
        {31, 100, 1.4e33, false},   // 1e32 x 2 x (3 x 2 + 1), G of carriage 30
        {31, 104, 0.0, true},       // first carriage of world 104's starting line
        {32, 104, 8e33, false},     // 1e33 x 2 x 4
        {41, 100, 0.0, false},      // no row 40: free
        {11, 104, 8e12, false},
    };
    for (const Case& c : cases) {
        Wipe();
        // The world has to be stored before the boot because it decides which line is the starting
        // one. Carriage 31 costs 1.4e33 in world 100 and nothing in world 104, while carriage 11
        // costs the same in both.
        LocalSave::SetInt("CUR_WORLD_ID_KEY", c.world);
        BootModel();
        const FloorInfo& floor = Floor(c.n);
        EXPECT_DOUBLE_EQ(floor.GetUnlockCost(), c.cost) << c.n << " in " << c.world;
        // A price of 0 and IsFreeCost are separate answers: carriage 41 costs 0 because it has no
        // previous row, yet it does not count as free.
        EXPECT_EQ(floor.IsFreeCost(), c.freeCost) << c.n << " in " << c.world;
    }
}

// The upgrade price is 10^n x 4 x G x 3 x level x 4^prestige. The seat price puts 3 x seats in
// place of the level, so it is 360 for carriage 1 at level 0 and at level 1 alike. Seats do not
// enter the upgrade price: the 2 in carriage 2's product is its G.
TEST_F(FloorInfoTest, UpgradeCostAndSeatPriceScaleWithLevelSeatsPrestigeAndCEOs) {
    struct Case {
        int n, level, sits, prestige;
        bool ceos;  // UpgradePrice1 +0.25, UpgradePrice2 +0.5, FactorySpend +0.125
        double upgrade, seat;
    };
    const std::vector<Case> cases = {
        {1, 0, 1, 0, false, 0.0, 360.0},        // seat: 10 x 4 x 1 x 3 x 1 x 3
        {1, 1, 1, 0, false, 120.0, 360.0},      // 10 x 4 x 1 x 3 x 1
        {2, 3, 2, 0, false, 7200.0, 14400.0},   // 100 x 4 x 2 x 3 x 3; seat 100 x 4 x 2 x 3 x 2 x 3
        {1, 2, 1, 1, false, 960.0, 1440.0},     // x 4 for one rebuild
        {1, 1, 1, 0, true, 165.0, 495.0},       // x (1 + 0.25 + 0.125)
        {5, 1, 1, 0, true, 1.65e6, 4.95e6},     // position 5: first price group
        {6, 1, 1, 0, true, 3.9e7, 1.17e8},      // 1e6 x 4 x 2 x 3 x (1 + 0.5 + 0.125)
        {10, 1, 1, 0, true, 1.95e11, 5.85e11},  // n mod 10 = 0 counts as the second group
    };
    for (const Case& c : cases) {
        Wipe();
        Store(c.n, c.level, c.prestige, c.sits);
        // The CEO bonuses are added together before they multiply the price: 120 x (1 + 0.25 +
        // 0.125) = 165, where multiplying them one after the other would give 168.75. Positions 1
        // to 5 take the first price bonus and 6 to 10 the second, never both.
        if (c.ceos) {
            LocalSave::SetInt("CEOLv_4", 1);
            LocalSave::SetInt("CEOLv_5", 1);
            LocalSave::SetInt("CEOLv_6", 1);
        }
        BootModel();
        const FloorInfo& floor = Floor(c.n);
        EXPECT_DOUBLE_EQ(floor.GetUpgradeCost(), c.upgrade) << c.n << " level " << c.level;
        EXPECT_DOUBLE_EQ(floor.GetUnlockSitPrice(), c.seat) << c.n << " level " << c.level;
    }
}

// Each CEO lengthens one kind of permit and must leave the other alone. Carriage 2 goes from 2 to
// 2 x 1.25 = 2.5 minutes, and carriage 11 from 4 to 4 x 1.5 = 6.
TEST_F(FloorInfoTest, PermitLengthTakesTheCEOTimeOfItsKind) {
    struct Case {
        int n;
        bool factorTime, floorTime;  // +0.5 for a line's first carriage, +0.25 for the others
        float minutes;
    };
    const std::vector<Case> cases = {
        {2, false, false, 2.0f},  {2, true, false, 2.0f},  {2, false, true, 2.5f},
        {11, false, false, 4.0f}, {11, true, false, 6.0f}, {11, false, true, 4.0f},
    };
    for (const Case& c : cases) {
        Wipe();
        LocalSave::SetInt("CEOLv_2", c.factorTime ? 1 : 0);
        LocalSave::SetInt("CEOLv_3", c.floorTime ? 1 : 0);
        BootModel();
        EXPECT_FLOAT_EQ(Floor(c.n).TotalUnlockTime, c.minutes) << c.n;
    }
}

// Follows one carriage from Lock through WaitCutDown and CompleteCutDown to Unlock. TryUnlock
// returns true only when the carriage opens, so the first call returns false although it takes the
// money.
TEST_F(FloorInfoTest, APermitCostsTheUnlockPriceTwice) {
    Store(1, 1);
    BootModel();
    // Enough for two payments of 8000 with 4000 left over, so each charge shows up separately in
    // the balance.
    Currency().SetGold(20000);
    FloorInfo& floor = Floor(2);
    MsgRecorder view(SendType::RefreshFloorView);
    MsgRecorder unlock(SendType::FloorUnlock);

    EXPECT_FALSE(floor.TryUnlock());  // pays 8000 and starts the countdown
    EXPECT_EQ(Currency().Gold(), 12000.0);
    EXPECT_EQ(floor.State, FloorState::WaitCutDown);
    EXPECT_EQ(floor.UnlockTime(), NoonStamp());
    // The start stamp is stored at once, under the carriage number and then the line number, so
    // that a countdown can resume after a restart.
    EXPECT_EQ(LocalSave::GetString("FLOOR_UNLOCK_TIME_2_1"), std::to_string(NoonStamp()));
    EXPECT_EQ(view.count(), 1u);
    EXPECT_EQ(floor.Level(), 0);
    EXPECT_FALSE(FactoryMgr::Instance().IsLastFloorCanUnlock());  // countdown started

    ClockAt(45);
    EXPECT_FLOAT_EQ(floor.GetUnlockTimeProgress(), 0.375f);  // 45 / 120
    MsgRecorder tick(SendType::CheckUnlockTimeChange);
    // Two half-second updates add up to one check: the elapsed time is carried over between calls,
    // not dropped when a call is shorter than a second.
    FactoryMgr::Instance().Update(0.5f);
    EXPECT_EQ(tick.count(), 0u);  // checks once a second
    FactoryMgr::Instance().Update(0.5f);
    EXPECT_EQ(tick.count(), 1u);

    ClockAt(120);
    // The clock is already past the end, but the state changes in this update, when the one-second
    // check runs.
    FactoryMgr::Instance().Update(1.0f);
    EXPECT_EQ(floor.State, FloorState::CompleteCutDown);
    EXPECT_EQ(view.count(), 2u);
    // For a carriage that is not first in its line, the end of the permit takes no money. The
    // second payment waits for the next TryUnlock.
    EXPECT_EQ(Currency().Gold(), 12000.0);

    EXPECT_TRUE(floor.TryUnlock());  // pays 8000 again
    EXPECT_EQ(Currency().Gold(), 4000.0);
    EXPECT_EQ(floor.Level(), 1);
    EXPECT_EQ(floor.State, FloorState::Unlock);
    // Opening the carriage clears the stamp in memory and in storage, so the next boot finds no
    // countdown to resume.
    EXPECT_EQ(floor.UnlockTime(), 0);
    EXPECT_EQ(LocalSave::GetString("FLOOR_UNLOCK_TIME_2_1"), "0");
    EXPECT_EQ(unlock.count(), 1u);
    EXPECT_FALSE(floor.TryUnlock());  // already in service
}

// Guards the two ways to pay twice by mistake: buying again during the countdown and skipping a
// permit that is already over.
TEST_F(FloorInfoTest, WhileAPermitRunsItIsNeitherBoughtAgainNorSkippedTwice) {
    Store(1, 1);
    BootModel();
    Currency().SetGold(20000);
    Currency().SetDiamond(100);
    FloorInfo& floor = Floor(2);  // a 2-minute permit, 8000 a payment
    ASSERT_FALSE(floor.TryUnlock());
    ClockAt(45);
    // A second purchase while it counts down would unlock at once, bypassing the permit.
    EXPECT_FALSE(floor.TryUnlock());
    EXPECT_EQ(Currency().Gold(), 12000.0);
    EXPECT_EQ(floor.Level(), 0);
    EXPECT_EQ(floor.State, FloorState::WaitCutDown);

    // 75 of the 120 seconds are left, which is 1.25 minutes. One whole minute is counted, so the
    // price is 10 diamonds and 100 falls to 90.
    EXPECT_TRUE(floor.TrySkipUnlockTime(UnLockType::Diamond));  // 5 x 1 + 5
    EXPECT_EQ(Currency().Diamond(), 90.0);
    EXPECT_EQ(floor.State, FloorState::CompleteCutDown);
    // The permit has run: a further skip takes nothing and does nothing.
    EXPECT_FALSE(floor.TrySkipUnlockTime(UnLockType::Diamond));
    EXPECT_FALSE(floor.TrySkipUnlockTime(UnLockType::AD));
    EXPECT_EQ(Currency().Diamond(), 90.0);
    EXPECT_EQ(floor.State, FloorState::CompleteCutDown);
    // The skip paid for the waiting time, not for the carriage, so this later carriage still owes
    // its second 8000.
    EXPECT_TRUE(floor.TryUnlock());  // the second payment
    EXPECT_EQ(Currency().Gold(), 4000.0);
    EXPECT_FALSE(floor.TrySkipUnlockTime(UnLockType::Diamond));
    EXPECT_EQ(Currency().Diamond(), 90.0);
}

TEST_F(FloorInfoTest, ASkippedFirstCarriageCannotBeSkippedIntoAPaidUpgrade) {
    BootModel();
    Currency().SetGold(8e12);
    Currency().SetDiamond(100);
    FloorInfo& floor = Floor(11);  // a 4-minute permit
    ASSERT_FALSE(floor.TryUnlock());
    EXPECT_TRUE(floor.TrySkipUnlockTime(UnLockType::Diamond));  // 5 x 4 + 5
    EXPECT_EQ(floor.Level(), 1);
    EXPECT_EQ(Currency().Diamond(), 75.0);
    EXPECT_EQ(floor.UnlockTime(), 0);  // no permit left behind
    EXPECT_EQ(LocalSave::GetString("FLOOR_UNLOCK_TIME_11_2"), "0");
    Currency().SetGold(1e15);
    EXPECT_FALSE(floor.TrySkipUnlockTime(UnLockType::Diamond));
    EXPECT_EQ(Currency().Diamond(), 75.0);
    EXPECT_EQ(Currency().Gold(), 1e15);
    EXPECT_EQ(floor.Level(), 1);
}

// Unlike later carriages, a line's first one takes its second payment by itself in the update that
// finds the permit over, with no further TryUnlock.
TEST_F(FloorInfoTest, ALinesFirstCarriageUnlocksItselfWhenItsPermitEndsAndCashSuffices) {
    BootModel();
    Currency().SetGold(8e12);
    FloorInfo& floor = Floor(11);
    EXPECT_FALSE(floor.TryUnlock());
    EXPECT_EQ(Currency().Gold(), 0.0);
    ClockAt(240);
    // Created after the purchase so that the view refresh sent when a countdown starts is not
    // counted.
    MsgRecorder view(SendType::RefreshFloorView);
    FactoryMgr::Instance().Update(1.0f);
    EXPECT_EQ(floor.State, FloorState::WaitCutDown);  // the second payment is not affordable
    // The view is refreshed even when the payment fails, while the state stays at WaitCutDown, so
    // the next one-second check tries again.
    EXPECT_EQ(view.count(), 1u);
    Currency().SetGold(8e12);
    FactoryMgr::Instance().Update(1.0f);
    EXPECT_EQ(floor.State, FloorState::Unlock);
    EXPECT_EQ(floor.Level(), 1);
    EXPECT_EQ(Currency().Gold(), 0.0);
    EXPECT_EQ(view.count(), 2u);
}

// The price is 5 diamonds for each whole minute left, plus 5. At 438 s, 762 s remain, which is
// 12.7 minutes: 5 x 12 + 5 = 65. Once less than a minute is left, or the permit is over, the fixed
// 5 remains.
TEST_F(FloorInfoTest, SkipCostCountsWholeRemainingMinutes) {
    struct Case {
        double elapsed;
        float progress;
        double diamonds;
    };
    // Carriage 12 has a 20-minute permit.
    const std::vector<Case> cases = {
        {0, 0.0f, 105.0},     // 5 x 20 + 5
        {438, 0.365f, 65.0},  // 12.7 minutes left
        {1188, 0.99f, 5.0},   // 0.2 minutes left
        {1300, 1.0f, 5.0},    // over
        {-100, 0.0f, 105.0},  // clock set back: no progress, never negative
    };
    BootModel();
    Currency().SetGold(1e15);
    FloorInfo& floor = Floor(12);
    ASSERT_FALSE(floor.TryUnlock());
    // The cases share one boot and one countdown. This works because they only move the clock and
    // read values, and no update runs that could end the permit. With the clock set back by 100 s,
    // the remaining time is held at 20 minutes; otherwise the price would be 5 x 21 + 5 = 110.
    for (const Case& c : cases) {
        ClockAt(c.elapsed);
        EXPECT_FLOAT_EQ(floor.GetUnlockTimeProgress(), c.progress) << c.elapsed;
        EXPECT_DOUBLE_EQ(floor.GetSkipUnlockTimeCost(), c.diamonds) << c.elapsed;
    }
}

TEST_F(FloorInfoTest, SkipByDiamondsEndsTheCountdownOfALaterCarriage) {
    BootModel();
    Currency().SetGold(1e15);
    FloorInfo& floor = Floor(12);
    EXPECT_FALSE(floor.TrySkipUnlockTime(UnLockType::Diamond));  // no countdown yet
    ASSERT_FALSE(floor.TryUnlock());
    // One diamond short of the price, to pin the limit: a refused skip must leave both the balance
    // and the countdown as they were.
    Currency().SetDiamond(104);
    EXPECT_FALSE(floor.TrySkipUnlockTime(UnLockType::Diamond));  // 105 needed
    EXPECT_EQ(Currency().Diamond(), 104.0);
    EXPECT_EQ(floor.State, FloorState::WaitCutDown);

    Currency().SetDiamond(200);
    MsgRecorder upgrade(SendType::FloorUpgrade);
    MsgRecorder view(SendType::RefreshFloorView);
    EXPECT_TRUE(floor.TrySkipUnlockTime(UnLockType::Diamond));
    EXPECT_EQ(Currency().Diamond(), 95.0);
    EXPECT_EQ(floor.State, FloorState::CompleteCutDown);
    // The skip moves the start stamp back by the full permit, 20 x 60 = 1200 s, so the progress
    // worked out from the stamp agrees with the new state.
    EXPECT_EQ(floor.UnlockTime(), NoonStamp() - 1200);
    EXPECT_EQ(floor.Level(), 0);
    ASSERT_EQ(upgrade.count(), 1u);
    // The message carries a reference to this very carriage, not a copy. It is sent although the
    // level is still 0.
    EXPECT_EQ(upgrade.last()[0].AsRef<FloorInfo>(), &floor);
    EXPECT_EQ(view.count(), 1u);
}

// The skip has to set the completed state itself. If it back-dated the stamp and left the rest to
// the progress check, a permit with a fraction of a second would stay unfinished after being paid
// for.
TEST_F(FloorInfoTest, APaidSkipCompletesAPermitOfAFractionalLength) {
    BootModel();
    Currency().SetGold(1e15);
    FloorInfo& floor = Floor(12);
    ASSERT_FALSE(floor.TryUnlock());
    // 60.25 s: the back-dated stamp is whole seconds, so the progress stops at 60 / 60.25.
    floor.TotalUnlockTime = 60.25f / 60.0f;
    MsgRecorder tick(SendType::CheckUnlockTimeChange);
    EXPECT_TRUE(floor.TrySkipUnlockTime(UnLockType::AD));
    EXPECT_EQ(floor.UnlockTime(), NoonStamp() - 60);
    EXPECT_LT(floor.GetUnlockTimeProgress(), 1.0f);
    EXPECT_EQ(floor.State, FloorState::CompleteCutDown);
    EXPECT_EQ(tick.count(), 0u);
}

// The balance is 0 before and after the skip, so the advert stands in for the second payment as
// well as for the waiting time.
TEST_F(FloorInfoTest, SkipByAdvertUnlocksALinesFirstCarriageWithoutTheSecondPayment) {
    BootModel();
    Currency().SetGold(8e12);
    FloorInfo& floor = Floor(11);
    ASSERT_FALSE(floor.TryUnlock());
    EXPECT_EQ(Currency().Gold(), 0.0);
    MsgRecorder unlock(SendType::FloorUnlock);
    EXPECT_TRUE(floor.TrySkipUnlockTime(UnLockType::AD));
    EXPECT_EQ(floor.State, FloorState::Unlock);
    EXPECT_EQ(floor.Level(), 1);
    EXPECT_EQ(Currency().Gold(), 0.0);
    EXPECT_EQ(unlock.count(), 1u);
}

// Pins the order of messages, events and adverts during an unlock, because listeners may depend on
// what has already been sent. The list has to be updated together with any change to that order.
TEST_F(FloorInfoTest, AFirstUnlockAnnouncesRecordsAndAsksForAnAdvertInOrder) {
    for (SendType t :
         {SendType::GoldChange, SendType::MissionValueAdd, SendType::TrySetTotalSecondIncome,
          SendType::FloorUpgrade, SendType::ShowNextWorld, SendType::UnlockFloorSuccess,
          SendType::ShowNewFloor, SendType::ShowRate, SendType::FloorUnlock}) {
        Journal(t);
    }
    BootModel();
    // Carriage 1 is free, so the whole 8000 is still there for carriage 2 further down.
    Currency().SetGold(8000);
    // Drops what the boot and SetGold recorded, so that index 0 is the first entry of the unlock
    // itself.
    journal.clear();
    ASSERT_TRUE(Floor(1).TryUnlock());
    EXPECT_EQ(JournalNames(),
              (std::vector<std::string>{
                  "msg:GoldChange", "msg:MissionValueAdd",  // spends 0
                  "msg:TrySetTotalSecondIncome", "msg:FloorUpgrade", "msg:ShowNextWorld",
                  "msg:UnlockFloorSuccess", "msg:MissionValueAdd", "event:FactoryUnlock",
                  "msg:ShowNewFloor", "msg:MissionValueAdd", "msg:MissionValueAdd",
                  "event:FloorUnlock", "level_Total_Count", "msg:ShowRate", "msg:FloorUnlock"}));
    // The indexes below are positions in the list above, counted from 0. A message added or
    // removed earlier in the sequence shifts them.
    EXPECT_EQ(journal[6].values[0].AsEnum<MissionType>(), MissionType::UnlockFactory);
    EXPECT_EQ(journal[6].values[1].AsDouble(), 1.0);
    EXPECT_EQ(journal[6].values[2].AsInt(), 1);
    EXPECT_EQ(journal[7].values[0].AsInt(), 1);  // the line
    EXPECT_EQ(journal[9].values[0].AsEnum<MissionType>(), MissionType::ReachFloorAny);
    // ReachFloorAny passes 0 where ReachFloor passes the line, since it counts carriages across
    // lines.
    EXPECT_EQ(journal[9].values[2].AsInt(), 0);
    EXPECT_EQ(journal[10].values[0].AsEnum<MissionType>(), MissionType::ReachFloor);
    EXPECT_EQ(journal[11].values[0].AsInt(), 1);  // the carriage
    EXPECT_EQ(journal[13].values[0].AsInt(), 1);  // ShowRate: carriage, new level
    EXPECT_EQ(journal[13].values[1].AsInt(), 1);
    EXPECT_TRUE(FactoryMgr::Instance().ShowNextWorld());

    // The second carriage: no line events, no rating prompt, an interstitial; the next button
    // is already shown.
    journal.clear();
    // With true, a single payment opens the carriage at once: the countdown is left out and 8000
    // falls to 0.
    ASSERT_TRUE(Floor(2).TryUnlock(true));
    EXPECT_EQ(Currency().Gold(), 0.0);
    EXPECT_EQ(JournalNames(),
              (std::vector<std::string>{
                  "msg:GoldChange", "msg:MissionValueAdd", "msg:TrySetTotalSecondIncome",
                  "msg:FloorUpgrade", "msg:UnlockFloorSuccess", "msg:ShowNewFloor",
                  "msg:MissionValueAdd", "msg:MissionValueAdd", "event:FloorUnlock",
                  "level_Total_Count", "interstitial", "msg:FloorUnlock"}));
    EXPECT_EQ(journal[6].values[1].AsDouble(), 2.0);  // ReachFloorAny: n
    EXPECT_EQ(journal[7].values[1].AsDouble(), 2.0);  // ReachFloor: position
    EXPECT_EQ(journal[7].values[2].AsInt(), 1);       // and line
}

// The next-world button depends on the carriage's G, not just on the unlock: with G 0 neither the
// flag nor its message appears, while FloorUnlock is still sent.
TEST_F(FloorInfoTest, UnlockingACarriageOfNoGrindLeavesTheNextButtonHidden) {
    LocalSave::SetInt("CUR_WORLD_ID_KEY", 101);
    LocalSave::SetInt("CURRENT_FACTORY_ID_KEY", 3);
    BootModel();
    MsgRecorder next(SendType::ShowNextWorld);
    MsgRecorder unlock(SendType::FloorUnlock);
    ASSERT_TRUE(Floor(21).TryUnlock());  // G 0, free as the world's first carriage
    EXPECT_FALSE(FactoryMgr::Instance().ShowNextWorld());
    EXPECT_EQ(next.count(), 0u);
    EXPECT_EQ(unlock.count(), 1u);
}

// Level 25 is the top. The step from 24 is still sold, and at 25 the call returns false and takes
// nothing, however much cash there is.
TEST_F(FloorInfoTest, UpgradeStopsAtLevel25) {
    struct Case {
        int level;
        bool canUpgrade, isMax;
        double gold;
    };
    const std::vector<Case> cases = {
        {24, true, false, 1e9 - 2880},  // 10 x 4 x 1 x 3 x 24
        {25, false, true, 1e9},
    };
    for (const Case& c : cases) {
        Wipe();
        Store(1, c.level);
        BootModel();
        Currency().SetGold(1e9);
        FloorInfo& floor = Floor(1);
        EXPECT_EQ(floor.CanUpgrade(), c.canUpgrade);
        EXPECT_EQ(floor.CanUnlock(), c.level <= 24);
        EXPECT_EQ(floor.IsMax(), c.isMax);
        EXPECT_EQ(floor.TryUpgrade(), c.canUpgrade);
        EXPECT_EQ(Currency().Gold(), c.gold);
    }
}

// A refusal can come from a short balance or from the carriage being locked. Cash equal to the
// price is enough, and it leaves exactly 0.
TEST_F(FloorInfoTest, TryUpgradeRefusesALockedCarriageAndWhenCashIsShort) {
    Store(2, 1);
    BootModel();
    Currency().SetGold(199);
    EXPECT_FALSE(Floor(2).TryUpgrade());  // costs 100 x 4 x 2 x 3 x 1 = 2400
    EXPECT_FALSE(Floor(3).TryUpgrade());  // locked
    Currency().SetGold(2400);
    EXPECT_TRUE(Floor(2).TryUpgrade());
    EXPECT_EQ(Floor(2).Level(), 2);
    EXPECT_EQ(LocalSave::GetInt("FLOOR_LEVEL_2_1"), 2);
    EXPECT_EQ(Currency().Gold(), 0.0);
}

// A carriage can be rebuilt as many times as its position in the line: once at position 1, three
// times at position 3. CanReset also needs level 25, so carriage 1 at level 24 can do neither: it
// is not at its limit, and it is not ready.
TEST_F(FloorInfoTest, PrestigeRulesFollowThePosition) {
    struct Case {
        int n, level, prestige;
        bool canReset, prestigeMax;
    };
    const std::vector<Case> cases = {
        {1, 25, 0, true, false}, {1, 25, 1, false, true}, {1, 24, 0, false, false},
        {3, 25, 2, true, false}, {3, 25, 3, false, true}, {10, 25, 9, true, false},
    };
    for (const Case& c : cases) {
        Wipe();
        Store(c.n, c.level, c.prestige);
        BootModel();
        EXPECT_EQ(Floor(c.n).CanReset(), c.canReset) << c.n << "/" << c.prestige;
        EXPECT_EQ(Floor(c.n).IsPrestigeMax(), c.prestigeMax) << c.n << "/" << c.prestige;
    }
}

TEST_F(FloorInfoTest, ARebuildRestartsAtLevel1WithFourTimesTheIncome) {
    Journal(SendType::BuildFloor);
    Journal(SendType::FloorPrestigeUpgrade);
    Store(1, 25);
    BootModel();
    FloorInfo& floor = Floor(1);
    floor.Build();
    EXPECT_TRUE(floor.Building());
    EXPECT_TRUE(LocalSave::GetBool("BUILD_FLOOR_1_1"));
    EXPECT_EQ(floor.GetShowStep(), 1);
    floor.BuildFinish();
    EXPECT_FALSE(LocalSave::GetBool("BUILD_FLOOR_1_1"));
    EXPECT_EQ(floor.PrestigeLv(), 1);
    EXPECT_EQ(floor.Level(), 1);
    EXPECT_DOUBLE_EQ(floor.gain(), 400.0);            // 100 x 4
    EXPECT_DOUBLE_EQ(floor.GetUpgradeCost(), 480.0);  // 120 x 4
    EXPECT_DOUBLE_EQ(floor.GetUnlockSitPrice(), 1440.0);
    // Four riders paying three fares each over the lone carriage's 53.51 s cycle.
    EXPECT_NEAR(FactoryMgr::Instance().FactorysPerSecondIncome, 12 * 400 / 53.50667, 1e-3);
    EXPECT_EQ(JournalNames(),
              (std::vector<std::string>{"msg:BuildFloor", "msg:FloorPrestigeUpgrade",
                                        "event:PrestigeUp"}));
    EXPECT_EQ(journal[2].values[0].AsInt(), 1);
    EXPECT_EQ(journal[2].values[1].AsInt(), 1);
}

TEST_F(FloorInfoTest, ARebuildCutShortByAStopFinishesAtTheNextStart) {
    Store(3, 25, 1);
    LocalSave::SetBool("BUILD_FLOOR_3_1", true);
    BootModel();
    const FloorInfo& floor = Floor(3);
    EXPECT_FALSE(floor.Building());
    EXPECT_EQ(floor.PrestigeLv(), 2);
    EXPECT_EQ(floor.Level(), 1);
    EXPECT_EQ(LocalSave::GetInt("FLOOR_LEVEL_3_1"), 1);
    EXPECT_DOUBLE_EQ(floor.gain(), 160000.0);  // 100 x 10 x 10 x 16
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].name, "event:PrestigeUp");
}

// Steps begin at levels 0, 5, 10, 15 and 25, and the progress is the share of the current step
// already done. Level 14 gives (14 - 10) / 5 = 0.8 and level 16 gives (16 - 15) / 10 = 0.1. At 25
// there is no further step, so the progress stays full.
TEST_F(FloorInfoTest, DisplayStepAndItsProgress) {
    struct Case {
        int level;
        int step;
        float progress;
    };
    const std::vector<Case> cases = {
        {0, 1, 0.0f},  {4, 1, 0.8f},  {5, 2, 0.0f},  {14, 3, 0.8f},
        {15, 4, 0.0f}, {16, 4, 0.1f}, {24, 4, 0.9f}, {25, 5, 1.0f},
    };
    for (const Case& c : cases) {
        Wipe();
        Store(1, c.level);
        BootModel();
        EXPECT_EQ(Floor(1).GetShowStep(), c.step) << c.level;
        EXPECT_FLOAT_EQ(Floor(1).GetStepProgress(), c.progress) << c.level;
    }
}

TEST_F(FloorInfoTest, PositionsInTheLine) {
    struct Case {
        int n, floorID, index;
        bool freeFloor;
    };
    const std::vector<Case> cases = {
        {1, 1, 0, true},    {10, 10, 9, false}, {11, 1, 0, true},
        {30, 10, 9, false}, {32, 2, 1, false},
    };
    BootModel();
    for (const Case& c : cases) {
        EXPECT_EQ(Floor(c.n).GetFloorID(), c.floorID) << c.n;
        EXPECT_EQ(Floor(c.n).GetFloorIndex(), c.index) << c.n;
        // IsFreeFloor means first in its line, which is not the same as costing nothing: carriage
        // 11 is true here, but has a price of 8e12 in world 100.
        EXPECT_EQ(Floor(c.n).IsFreeFloor(), c.freeFloor) << c.n;
    }
}

TEST_F(FloorInfoTest, ResearchForOtherCarriagesAndLines) {
    // Line 1's common research: ConveyorSpeed +0.25 and Efficiency +0.5 a level.
    LocalSave::SetInt("3_1_UpgradeLv", 2);
    LocalSave::SetInt("4_1_UpgradeLv", 1);
    BootModel();
    EXPECT_FLOAT_EQ(Floor(1).ConveyorSpeedMul, 1.5f);
    EXPECT_FLOAT_EQ(Floor(3).efficiencyMul, 1.5f);
    EXPECT_FLOAT_EQ(Floor(4).efficiencyMul, 1.0f);  // positions 4 to 10 stay at 1
    EXPECT_FLOAT_EQ(Floor(4).ConveyorSpeedMul, 1.5f);
    // Line 2's research is none; line 1 keeps its own while another line is shown.
    FactoryMgr::Instance().SetCurFactoryID(2);
    EXPECT_FLOAT_EQ(Floor(1).ConveyorSpeedMul, 1.5f);
    EXPECT_FLOAT_EQ(Floor(3).efficiencyMul, 1.5f);
    EXPECT_FLOAT_EQ(Floor(11).ConveyorSpeedMul, 1.0f);
    EXPECT_FLOAT_EQ(Floor(13).efficiencyMul, 1.0f);
}

TEST_F(FloorInfoTest, APassengerPaysTheGainAndCountsItTowardEarnMissions) {
    Store(1, 1);
    Store(11, 1);
    BootModel();
    MsgRecorder earn(SendType::FloorEarnCoin);
    MsgRecorder mission(SendType::MissionValueAdd);
    Floor(1).AddCoin();
    EXPECT_EQ(Currency().Gold(), 100.0);
    ASSERT_EQ(earn.count(), 1u);
    EXPECT_EQ(earn.last()[0].AsInt(), 1);
    EXPECT_EQ(earn.last()[1].AsDouble(), 100.0);
    Floor(11).AddCoin();  // not the current line: paid, not announced
    EXPECT_EQ(Currency().Gold(), 1e12 + 100.0);
    EXPECT_EQ(earn.count(), 1u);
    ASSERT_EQ(mission.count(), 2u);
    EXPECT_EQ(mission.last()[0].AsEnum<MissionType>(), MissionType::Earn);
    EXPECT_EQ(mission.last()[1].AsDouble(), 1e12);
}

TEST_F(FloorInfoTest, BoughtBoostsRaiseWhatAPassengerPays) {
    Store(1, 1);
    BootModel();
    BoostMgr::Instance().AddBoost(1);  // x2
    ASSERT_EQ(BoostMgr::Instance().GetTotalMul(), 2.0f);
    MsgRecorder earn(SendType::FloorEarnCoin);
    Floor(1).AddCoin();
    EXPECT_EQ(Currency().Gold(), 200.0);
    ASSERT_EQ(earn.count(), 1u);
    EXPECT_EQ(earn.last()[1].AsDouble(), 100.0);  // the gain: its text adds the boosts' marker
    EXPECT_DOUBLE_EQ(Floor(1).gain(), 100.0);     // the carriage's own figure is unchanged
    // The speed boost makes each fare worth half as much again while it runs.
    FactoryMgr::Instance().OpenBoost();
    Floor(1).AddCoin();
    EXPECT_EQ(Currency().Gold(), 500.0);
}

TEST_F(FloorInfoTest, ACarriageWithoutALineCreditsNothing) {
    BootModel();
    const RefFloor* row = RefFloor::cacheMap.Find(1);
    LogCapture capture;
    // A real row with a null line, so the missing line is the one thing wrong. AddCoin must log
    // the error and return without paying.
    FloorInfo orphan(nullptr, row);
    orphan.AddCoin();
    EXPECT_TRUE(capture.Has(LogLevel::Error, "Factory Info is null!"));
    EXPECT_EQ(Currency().Gold(), 0.0);
}

// Starts with the level, prestige, seats and stamp all away from their defaults, so that each one
// has to be reset. Seats go back to 1, not 0, because a carriage has at least one.
TEST_F(FloorInfoTest, ResetLocksTheCarriageAndClearsItsKeys) {
    Store(2, 7, 1, 3);
    LocalSave::SetString("FLOOR_UNLOCK_TIME_2_1", "123");
    BootModel();
    MsgRecorder sits(SendType::RefreshFloorSitView);
    FloorInfo& floor = Floor(2);
    floor.Reset();
    EXPECT_EQ(floor.State, FloorState::Lock);
    EXPECT_EQ(floor.Level(), 0);
    EXPECT_EQ(floor.PrestigeLv(), 0);
    EXPECT_EQ(floor.SitCount(), 1);
    EXPECT_EQ(floor.UnlockTime(), 0);
    EXPECT_EQ(floor.gain(), 0.0);
    EXPECT_EQ(floor.CurStepLevel, 1);
    EXPECT_EQ(LocalSave::GetInt("FLOOR_LEVEL_2_1"), 0);
    EXPECT_EQ(LocalSave::GetInt("FLOOR_SIT_COUNT_2_1"), 1);
    EXPECT_EQ(LocalSave::GetString("FLOOR_UNLOCK_TIME_2_1"), "0");
    EXPECT_EQ(sits.count(), 1u);
}

TEST_F(FloorInfoTest, ATamperedPermitStampReadsAsNoCountdown) {
    // The text begins with a valid number. It has to be rejected as a whole, not read as 12, which
    // would start a countdown from a very old stamp.
    LocalSave::SetString("FLOOR_UNLOCK_TIME_12_2", "12abc");
    LocalSave::SetString("FLOOR_UNLOCK_TIME_2_1", std::to_string(NoonStamp() - 30));
    // Created before the boot because the stamps are parsed, and the error is logged, during
    // loading.
    LogCapture capture;
    BootModel();
    EXPECT_TRUE(capture.Has(LogLevel::Error, "12abc Error:"));
    EXPECT_EQ(Floor(12).UnlockTime(), 0);
    EXPECT_EQ(Floor(12).State, FloorState::Lock);
    EXPECT_FLOAT_EQ(Floor(12).GetUnlockTimeProgress(), 0.0f);
    // A countdown interrupted by a stop resumes from its stored start.
    EXPECT_EQ(Floor(2).State, FloorState::WaitCutDown);
    EXPECT_FLOAT_EQ(Floor(2).GetUnlockTimeProgress(), 0.25f);  // 30 of 120 s
}

// Each stored value is brought to the nearest limit: level 0 to 25, prestige 0 to the carriage's
// position, and at least one seat.
TEST_F(FloorInfoTest, TamperedLevelsPrestigeAndSeatsAreBroughtIntoRange) {
    Store(1, 999, 77, -5);  // position 1: one rebuild at most
    Store(3, -4, -1, 0);
    Store(12, 25, 2, 3);  // position 2, fully rebuilt: all in range
    LogCapture capture;
    BootModel();
    EXPECT_EQ(Floor(1).Level(), 25);
    EXPECT_EQ(Floor(1).PrestigeLv(), 1);
    EXPECT_EQ(Floor(1).SitCount(), 1);
    EXPECT_EQ(Floor(3).Level(), 0);
    EXPECT_EQ(Floor(3).PrestigeLv(), 0);
    EXPECT_EQ(Floor(3).State, FloorState::Lock);
    // A level left at -4 would make the price negative, and an upgrade would then hand out money.
    EXPECT_GE(Floor(3).GetUpgradeCost(), 0.0);
    EXPECT_EQ(Floor(12).Level(), 25);
    EXPECT_EQ(Floor(12).PrestigeLv(), 2);
    EXPECT_EQ(Floor(12).SitCount(), 3);
    // Three values of carriage 1 and three of carriage 3 are out of range, each logged once.
    // Carriage 12 sits on its upper limits for level and prestige and must log nothing.
    EXPECT_EQ(capture.Count(LogLevel::Error), 6);
    EXPECT_TRUE(
        capture.Has(LogLevel::Error, "Stored FLOOR_LEVEL_1_1 999 is out of range, using 25"));
}

TEST_F(FloorInfoTest, FullyRebuiltLastCarriageOfTheLastWorldStartsTheWorldReset) {
    LocalSave::SetInt("CUR_WORLD_ID_KEY", 104);
    LocalSave::SetInt("CURRENT_FACTORY_ID_KEY", 4);
    Store(31, 1);
    Store(41, 1);
    Store(42, 3);
    // One level below the top with no rebuild left, so the single upgrade below takes the carriage
    // to its final state.
    Store(32, 24, 2);  // position 2: two rebuilds is the most
    Journal(SendType::TryResetWorld);
    BootModel();
    Currency().SetGold(1e40);
    ASSERT_TRUE(Floor(32).TryUpgrade());
    // Stops the test before journal[0] is read if nothing was recorded, since indexing an empty
    // vector is undefined.
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal[0].name, "msg:TryResetWorld");
}

}  // namespace
}  // namespace catline
