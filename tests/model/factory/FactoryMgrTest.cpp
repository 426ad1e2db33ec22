/*
 * Exercises the manager of the lines: the current line and world, the timed effects, the stashes,
 * the permit countdowns, offline pay and world completion. A test writes the save first, because
 * BootModel builds the model from it, and then drives the manager through direct calls, messages
 * sent with Send, or Update frames. Results are read back from getters, from the local save and
 * from MsgRecorder, which is created after boot so that it counts just the messages of the step
 * under test. Loops over cases end or begin with Wipe or DestroyAll, so that each case boots from
 * its own stored state.
 */
#include <gtest/gtest.h>

#include <cmath>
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

// Frame time and clock time are separate here: Run moves the first, ClockAt the second. The speed
// boost, automatic collection and the crew member run on frames, while permits finish by the clock
// and still need a frame to notice it.
class FactoryMgrTest : public testing::LineFixture {
protected:
    // Runs the per-frame step for `seconds` in half-second frames.
    static void Run(float seconds) {
        // Half a second is exact in binary, so the number of frames never drifts: Run(656.5f)
        // makes 1313 updates and Run(0.5f) makes exactly one. The tests that check the last frame
        // of an effect rely on this.
        for (float t = 0.0f; t < seconds; t += 0.5f) Factories().Update(0.5f);
    }
};

TEST_F(FactoryMgrTest, ANewGameStartsOnLine1OfWorld100WithEveryEffectOff) {
    BootModel();
    FactoryMgr& mgr = Factories();
    EXPECT_EQ(mgr.CurFactoryID(), 1);
    EXPECT_EQ(mgr.CurWorldID(), 100);
    ASSERT_NE(mgr.GetRefWorld(), nullptr);
    EXPECT_EQ(mgr.GetRefWorld()->Index, 100);
    EXPECT_FALSE(mgr.BoostOpen || mgr.AutoCollect || mgr.IsCrewMember);
    EXPECT_FALSE(mgr.ShowNextWorld() || mgr.GuideLineClick());
    EXPECT_FALSE(mgr.HasIncome());
    EXPECT_EQ(mgr.GetBoostSpeedMul(), 1.0f);
    EXPECT_EQ(mgr.GetPointCount(), 2);
    EXPECT_EQ(mgr.GetCurrentFactory()->FactoryID, 1);
    EXPECT_EQ(mgr.GetUnlcokFloorCount(), 0);
    ASSERT_NE(mgr.GetCurrentMap(), nullptr);
    EXPECT_EQ(mgr.GetCurrentMap()->MapName, "Line_1");
    EXPECT_EQ(mgr.RefWorldDic().at(5)->Index, 104);  // keyed by WorldID
}

TEST_F(FactoryMgrTest, SavedPlaceAndPropertyWrites) {
    StoreWorld(101, 3);
    LocalSave::SetBool("SHOW_NEXT_WORLD", true);
    BootModel();
    FactoryMgr& mgr = Factories();
    EXPECT_EQ(mgr.CurFactoryID(), 3);
    EXPECT_EQ(mgr.GetRefWorld()->StartFactory, 3);
    EXPECT_TRUE(mgr.ShowNextWorld());

    MsgRecorder change(SendType::FactoryChange);
    MsgRecorder next(SendType::ShowNextWorld);
    MsgRecorder guide(SendType::FinishGuideLine);
    mgr.SetCurFactoryID(2);
    mgr.SetCurWorldID(100);
    mgr.SetShowNextWorld(false);
    mgr.SetGuideLineClick(true);
    EXPECT_EQ(LocalSave::GetInt("CURRENT_FACTORY_ID_KEY"), 2);
    EXPECT_EQ(LocalSave::GetInt("CUR_WORLD_ID_KEY"), 100);
    // The default passed here is true, so a false can only come from the store; a missing key
    // would fail the check.
    EXPECT_FALSE(LocalSave::GetBool("SHOW_NEXT_WORLD", true));
    EXPECT_TRUE(LocalSave::GetBool("GUIDE_LINE_CLICK"));
    EXPECT_EQ(change.count(), 1u);  // the world write sends nothing
    EXPECT_EQ(next.count(), 1u);
    EXPECT_EQ(guide.count(), 1u);
}

TEST_F(FactoryMgrTest, ATamperedPlaceFallsBackToTheStartOfTheFirstWorld) {
    struct Case {
        int world, line, wantWorld, wantLine;
        bool logged;
    };
    const Case cases[] = {
        {-7, 99999, 100, 1, true},  // neither exists
        {100, 0, 100, 1, true},     // no line 0
        {101, 3, 101, 3, false},    // a real place stays
        {105, 3, 105, 3, false},    // beyond the last world: the world reset's business
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.world) + "/" + std::to_string(c.line));
        StoreWorld(c.world, c.line);
        LogCapture capture;
        BootModel();
        EXPECT_EQ(Factories().CurWorldID(), c.wantWorld);
        EXPECT_EQ(Factories().CurFactoryID(), c.wantLine);
        // The corrected line is also written back, so the stored 99999 reads 1 after boot and the
        // next start finds a valid place.
        EXPECT_EQ(LocalSave::GetInt("CURRENT_FACTORY_ID_KEY"), c.wantLine);
        EXPECT_EQ(capture.Has(LogLevel::Error, "does not exist"), c.logged);
        // The singletons must go before the next pass, or BootModel would not start from the place
        // stored for that case.
        SingletonRegistry::DestroyAll();
    }
}

TEST_F(FactoryMgrTest, NeighbouringLines) {
    struct Case {
        int world, line;
        bool firstCarriageUnlocked;
        int next, previous;
    };
    // 0 stands for no neighbour. Going forward needs both a further line within the world and an
    // unlocked first carriage on the current line; going back is bounded by the world alone.
    const std::vector<Case> cases = {
        {100, 1, false, 0, 0},  // the next line waits for this line's first carriage
        {100, 1, true, 2, 0},  {100, 2, true, 0, 1},  // the world's last line
        {101, 3, true, 0, 0},                         // a world of one line
        {103, 4, true, 5, 3},  // no world row: every line, up to the number of lines
        {103, 5, true, 0, 4},  {103, 1, true, 2, 0},
    };
    for (const Case& c : cases) {
        Wipe();
        StoreWorld(c.world, c.line);
        const int first = c.line == 4 ? 31 : c.line == 5 ? 41 : (c.line - 1) * 10 + 1;
        Store(first, c.firstCarriageUnlocked ? 1 : 0);
        BootModel();
        FactoryMgr& mgr = Factories();
        EXPECT_EQ(mgr.GetNextFactoryID(true), c.next) << c.world << "/" << c.line;
        EXPECT_EQ(mgr.GetNextFactoryID(false), c.previous) << c.world << "/" << c.line;
        EXPECT_EQ(mgr.IsShowNextWorld(), c.next != 0);
        EXPECT_EQ(mgr.IsShowPreWorld(), c.previous != 0);
        // The lookup by neighbour is tried only when there is one, since id 0 belongs to no line.
        if (c.next != 0) {
            EXPECT_EQ(mgr.GetNextFactory(true)->FactoryID, c.next);
        }
    }
}

TEST_F(FactoryMgrTest, AMissingLineIsNullWithALogLine) {
    BootModel();
    LogCapture capture;
    EXPECT_EQ(Factories().GetFacotryInfoFromID(7), nullptr);
    EXPECT_TRUE(capture.Has(LogLevel::Error, "FactoryInfo is null: 7"));
    EXPECT_EQ(Factories().GetMapFromID(7), nullptr);
}

TEST_F(FactoryMgrTest, TheSpeedBoostRunsThreeMinutesPlusResearchAndRestartsOnASecondStart) {
    struct Case {
        int boostResearchLv;  // common research 6 of line 1: +2 minutes a level
        float seconds;
    };
    for (const Case& c : std::vector<Case>{{0, 180.0f}, {1, 300.0f}}) {
        Wipe();
        LocalSave::SetInt("6_1_UpgradeLv", c.boostResearchLv);
        BootModel();
        MsgRecorder boost(SendType::SpeedBoostOpen);
        // The start is requested by message, as in play: the manager handles OpenBoost, sets the
        // timer and answers with SpeedBoostOpen, whose first value tells start from end.
        Send::SendMsg(SendType::OpenBoost);
        ASSERT_EQ(boost.count(), 1u);
        EXPECT_TRUE(boost.last()[0].AsBool());
        EXPECT_EQ(Factories().GetBoostSpeedMul(), 2.0f);
        EXPECT_EQ(Factories().GetBoostTime(), static_cast<int>(c.seconds));
        Run(10.0f);
        EXPECT_EQ(Factories().GetBoostTime(), static_cast<int>(c.seconds) - 10);
        Send::SendMsg(SendType::OpenBoost);  // back to the full length
        EXPECT_EQ(boost.count(), 2u);
        EXPECT_TRUE(boost.last()[0].AsBool());
        // The second start must replace the time left, not add to it. With 180 s, 359 frames leave
        // half a second and the boost is still open; the 360th frame closes it. Had the remaining
        // 170 s been added, it would stay open.
        Run(c.seconds - 0.5f);
        EXPECT_TRUE(Factories().BoostOpen);
        Run(0.5f);
        EXPECT_FALSE(Factories().BoostOpen);
        ASSERT_EQ(boost.count(), 3u);
        EXPECT_FALSE(boost.last()[0].AsBool());
        EXPECT_EQ(Factories().GetBoostSpeedMul(), 1.0f);
    }
}

TEST_F(FactoryMgrTest, StartingAndEndingTheSpeedBoostRecomputeEveryIncome) {
    Store(1, 1);  // a gain of 100
    BootModel();
    Send::SendMsg(SendType::OpenBoost);
    // Twice the station's speed and half as much again a fare: x3.
    const double plain = LoneIncome(100);
    EXPECT_NEAR(Line(1).FloorsPerSecondIncome, 3 * plain, 1e-6 * plain);
    EXPECT_NEAR(Factories().FactorysPerSecondIncome, 3 * plain, 1e-6 * plain);
    // Rewards and offline time are priced without the boost.
    EXPECT_NEAR(Factories().GetRewardPerSecondIncome(), plain, 1e-6 * plain);
    // An hour at about 22.427 a second is 80737, and a tenth of it rounds to 8074. Priced with the
    // running boost it would be about 24221.
    Send::SendMsg(SendType::OfflineTimeGain, {MsgValue(int64_t{3600})});
    EXPECT_EQ(Currency().Gold(), std::round(3600 * plain * 0.1f));  // a tenth, not x3

    // Enough for the first upgrade of carriage 1, which costs 120.
    Currency().SetGold(1000);
    ASSERT_TRUE(Floor(1).TryUpgrade());  // level 2: a gain of 170
    const double level2 = LoneIncome(170);
    EXPECT_NEAR(Factories().FactorysPerSecondIncome, 3 * level2, 1e-6 * level2);
    // Without research the boost lasts 180 s, so this run ends it on its last frame. The income
    // must then be computed afresh from level 2: restoring a figure kept from the start of the
    // boost would bring back level 1.
    Run(180.0f);
    ASSERT_FALSE(Factories().BoostOpen);
    // The upgrade made during the boost keeps no x3 after it.
    EXPECT_NEAR(Line(1).FloorsPerSecondIncome, level2, 1e-6 * level2);
    EXPECT_NEAR(Factories().FactorysPerSecondIncome, level2, 1e-6 * level2);
    EXPECT_NEAR(Factories().GetRewardPerSecondIncome(), level2, 1e-6 * level2);
}

TEST_F(FactoryMgrTest, TheOtherLinesOfTheWorldFillTheirStashesEveryFrame) {
    Store(1, 1);   // 22.43 a second (LoneIncome)
    Store(11, 1);  // line 2
    Store(21, 1);  // line 3, world 101: does not run
    LocalSave::SetInt("CURRENT_FACTORY_ID_KEY", 2);
    BootModel();
    MsgRecorder coin(SendType::FactoryCoinChange);
    Factories().Update(0.1f);
    EXPECT_EQ(Line(1).Coin(), 2.0);  // 2.24: the fraction waits for the next frames
    Factories().Update(0.1f);
    EXPECT_EQ(Line(1).Coin(), 4.0);
    // Ten frames of 2.243 add up to 22.43, held as 22. If each frame dropped its fraction, the
    // stash would have only 20.
    for (int i = 0; i < 8; ++i) Factories().Update(0.1f);
    EXPECT_EQ(Line(1).Coin(), 22.0);
    EXPECT_EQ(Line(2).Coin(), 0.0);  // the current line earns through its passengers
    EXPECT_EQ(Line(3).Coin(), 0.0);
    EXPECT_EQ(coin.count(), 0u);  // other lines change silently

    // Bought boosts raise the filling like every fare.
    BoostMgr::Instance().AddBoost(2);  // x4
    ASSERT_EQ(BoostMgr::Instance().GetTotalMul(), 4.0f);
    for (int i = 0; i < 10; ++i) Factories().Update(0.1f);
    EXPECT_EQ(Line(1).Coin(), 112.0);  // 22.43 + 4 x 22.43

    // Stored with every save (the autosave as well), and collected into cash.
    Factories().SaveStashes();
    EXPECT_EQ(LocalSave::GetString("Factory_FACTORY_COIN_KEY1"), "112");
    Line(1).CollectCoin();
    EXPECT_EQ(Currency().Gold(), 112.0);
}

TEST_F(FactoryMgrTest, AStoredCountdownRunsOnAfterAStart) {
    // The permit of carriage 12 lasts 20 minutes, or 1200 s. Started 1190 s before noon, it has 10
    // s left when the model boots.
    LocalSave::SetString("FLOOR_UNLOCK_TIME_12_2", std::to_string(NoonStamp() - 1190));
    BootModel();
    Currency().SetGold(1e30);
    ASSERT_EQ(Floor(12).State, FloorState::WaitCutDown);
    // A second of frames passes but the clock stands still, so the permit must go on waiting.
    Run(1.0f);
    EXPECT_EQ(Floor(12).State, FloorState::WaitCutDown);
    ClockAt(10);
    Run(1.0f);
    EXPECT_EQ(Floor(12).State, FloorState::CompleteCutDown);
    // A countdown started in play is stepped too.
    ASSERT_FALSE(Floor(11).TryUnlock());  // 4 minutes
    // This permit started at second 10 and takes 240 s, so it is due at 250.
    ClockAt(250);
    Run(1.0f);
    EXPECT_EQ(Floor(11).State, FloorState::Unlock);  // a line's first carriage unlocks itself
}

TEST_F(FactoryMgrTest, AutomaticCollectionCollectsEverySecondOfTheCurrentWorld) {
    LocalSave::SetInt("5_1_UpgradeLv", 1);  // +1 minute
    LocalSave::SetString("Factory_FACTORY_COIN_KEY1", "10");
    LocalSave::SetString("Factory_FACTORY_COIN_KEY2", "20");
    LocalSave::SetString("Factory_FACTORY_COIN_KEY3", "40");  // world 101: not collected
    BootModel();
    MsgRecorder open(SendType::AutoCollectOpen);
    MsgRecorder coin(SendType::FactoryCoinChange);
    Send::SendMsg(SendType::OpenAutoCollect);
    EXPECT_EQ(Currency().Gold(), 30.0);  // collected at once
    ASSERT_EQ(open.count(), 1u);
    EXPECT_TRUE(open.last()[0].AsBool());
    EXPECT_EQ(coin.last()[0].AsInt(), 1);
    // Ten minutes plus one from research: 600 + 60 = 660 s.
    EXPECT_EQ(Factories().GetCollectTime(), 660);
    // The collection made at the start has already sent messages, so they are counted apart from
    // those of the next three seconds.
    const size_t atStart = coin.count();
    Run(3.0f);
    EXPECT_EQ(coin.count() - atStart,
              6u);  // TotalCollect sends one per second: the line's own write and the manager's
    // With the 3 s already run this makes 659.5 of 660 s, one frame short of the end.
    Run(656.5f);
    EXPECT_TRUE(Factories().AutoCollect);
    Run(0.5f);
    EXPECT_FALSE(Factories().AutoCollect);
    EXPECT_FALSE(open.last()[0].AsBool());
    EXPECT_EQ(Line(3).Coin(), 40.0);
}

TEST_F(FactoryMgrTest, TheCrewMemberRunsFiveMinutes) {
    BootModel();
    MsgRecorder crew(SendType::CrewMemberOpen);
    Send::SendMsg(SendType::CrewMember);
    ASSERT_EQ(crew.count(), 1u);
    EXPECT_TRUE(crew.last()[0].AsBool());
    Run(100.0f);
    EXPECT_EQ(Factories().GetCrewMemberTime(), 200);
    Run(200.0f);
    EXPECT_FALSE(Factories().IsCrewMember);
    EXPECT_FALSE(crew.last()[0].AsBool());
    EXPECT_EQ(Factories().GetCrewMemberTime(), 0);  // until started again
    // Once the effect has ended, further frames must not announce the end again: the count stays
    // at one start and one end.
    Run(10.0f);
    EXPECT_EQ(crew.count(), 2u);
}

TEST_F(FactoryMgrTest, OnlyTheLinesOfTheCurrentWorldStep) {
    BootModel();
    Currency().SetGold(1e30);
    ASSERT_FALSE(Floor(22).TryUnlock());  // 1-minute permit, line 3 of world 101
    ASSERT_FALSE(Floor(12).TryUnlock());  // 20 minutes, line 2 of world 100
    // Both permits are due by now, the 1-minute one long ago. Carriage 22 still waits because its
    // line is in world 101 and gets no step, so its state is not updated.
    ClockAt(1200);
    Run(1.0f);
    EXPECT_EQ(Floor(12).State, FloorState::CompleteCutDown);
    EXPECT_EQ(Floor(22).State, FloorState::WaitCutDown);
}

TEST_F(FactoryMgrTest, LastCarriageToBuy) {
    struct Case {
        double gold;
        bool startPermit;
        bool canUnlock;
    };
    // The 16000 of the last case is twice the price, so the refusal there comes from the running
    // permit and not from a lack of gold.
    const std::vector<Case> cases = {
        {7999, false, false},  // carriage 2 costs 8000
        {8000, false, true},
        {16000, true, false},  // a permit already runs
    };
    for (const Case& c : cases) {
        Wipe();
        Store(1, 1);
        BootModel();
        Currency().SetGold(c.gold);
        if (c.startPermit) {
            ASSERT_FALSE(Floor(2).TryUnlock());
        }
        EXPECT_EQ(Factories().IsLastFloorCanUnlock(), c.canUnlock) << c.gold;
        // A running permit does not count as an unlocked carriage, so the count is 1 in all three
        // cases.
        EXPECT_EQ(Factories().GetUnlcokFloorCount(), 1);
    }
}

TEST_F(FactoryMgrTest, WorldCompletion) {
    struct Case {
        int world;
        bool line5Finished;
        bool complete;
    };
    const std::vector<Case> cases = {
        {100, true, false}, {103, true, false}, {104, false, false},
        {104, true, true},  {105, false, true}, {120, false, true},
    };
    for (const Case& c : cases) {
        Wipe();
        StoreWorld(c.world, 4);
        Store(32, 1);  // line 4's last carriage
        Store(42, c.line5Finished ? 1 : 0);
        BootModel();
        MsgRecorder reset(SendType::TryResetWorld);
        // Not through the reset manager: this checks the test alone.
        ResetWorldMgr::Instance().ClearMsg();
        EXPECT_EQ(Factories().CheckAllComplete(), c.complete) << c.world;
        // The check also acts: a complete result sends TryResetWorld once, an incomplete one sends
        // nothing.
        EXPECT_EQ(reset.count(), c.complete ? 1u : 0u) << c.world;
    }
}

TEST_F(FactoryMgrTest, AMissingLineOfTheLastWorldNeverCompletes) {
    RefWorld last = *RefWorld::cacheMap.Find(104);
    last.EndFactory = 6;
    RefWorld::cacheMap.Set(104, last);
    StoreWorld(104, 4);
    Store(32, 1);
    Store(42, 1);
    BootModel();
    LogCapture capture;
    EXPECT_FALSE(Factories().CheckAllComplete());
    EXPECT_TRUE(capture.Has(LogLevel::Error, "factoryInfo is null : 6"));
}

TEST_F(FactoryMgrTest, ResetAndReEntry) {
    StoreWorld(104, 5);
    Store(41, 3);
    LocalSave::SetBool("SHOW_NEXT_WORLD", true);
    BootModel();
    MsgRecorder change(SendType::FactoryChange);
    // Reset moves the place and stores it without a FactoryChange, and leaves the ShowNextWorld
    // flag as it was. The announcement is left to EnterResetWorld.
    Factories().Reset();
    EXPECT_EQ(Factories().CurFactoryID(), 1);
    EXPECT_EQ(LocalSave::GetInt("CURRENT_FACTORY_ID_KEY"), 1);
    EXPECT_EQ(Factories().CurWorldID(), 100);
    EXPECT_EQ(LocalSave::GetInt("CUR_WORLD_ID_KEY"), 100);
    EXPECT_EQ(change.count(), 0u);
    EXPECT_EQ(Floor(41).Level(), 0);
    EXPECT_TRUE(Factories().ShowNextWorld());

    MsgRecorder world(SendType::WorldChange);
    Factories().EnterResetWorld();
    ASSERT_EQ(world.count(), 1u);
    // The message carries 1, not the world index 100.
    EXPECT_EQ(world.last()[0].AsInt(), 1);
    // This recorder has listened since before Reset, so its single message comes from
    // EnterResetWorld.
    EXPECT_EQ(change.count(), 1u);
    EXPECT_EQ(Factories().GetRefWorld()->Index, 100);
    EXPECT_EQ(Factories().GetPointCount(), 2);
}

TEST_F(FactoryMgrTest, CEOAndResearchChangesReachEveryCarriage) {
    Store(1, 1);
    Store(3, 1);
    BootModel();
    EXPECT_DOUBLE_EQ(Floor(1).gain(), 100.0);
    CEOMgr::Instance().GetInfo(1)->Upgrade(true);           // Profits +0.1: sends CEOUpgrade
    // The trailing digits show that 1 + 0.1f is added in float, giving 1.10000002384. Added in
    // double it would give 110.000000149, which EXPECT_DOUBLE_EQ rejects.
    EXPECT_DOUBLE_EQ(Floor(1).gain(), 110.00000238418579);  // 100 x (1 + 0.1f)
    // The item is found by its Index, so the test does not depend on the order of the list.
    for (auto& item : UpgradeMgr::Instance().GetTypeList(UpgradeType::Epic)) {
        if (item->refUpgrade->Index == 2) item->Upgrade(true);  // Revenue +0.25: ResearchRefresh
    }
    EXPECT_DOUBLE_EQ(Floor(3).gain(), 13750.000298023224);  // 100 x 10 x (1 + 0.1f) x 10 x 1.25
}

TEST_F(FactoryMgrTest, BonusChangesReachTheLineIncomesAtOnce) {
    Store(1, 1);
    Store(3, 1);
    BootModel();
    auto lineIncome = [] { return Floor(1).GetPerSecondIncome() + Floor(3).GetPerSecondIncome(); };
    const double before = Factories().FactorysPerSecondIncome;
    CEOMgr::Instance().GetInfo(1)->Upgrade(true);
    EXPECT_GT(Factories().FactorysPerSecondIncome, before);
    EXPECT_DOUBLE_EQ(Factories().GetCurrentFactory()->FloorsPerSecondIncome, lineIncome());
    for (auto& item : UpgradeMgr::Instance().GetTypeList(UpgradeType::Epic)) {
        if (item->refUpgrade->Index == 2) item->Upgrade(true);
    }
    EXPECT_DOUBLE_EQ(Factories().GetCurrentFactory()->FloorsPerSecondIncome, lineIncome());
    EXPECT_DOUBLE_EQ(Factories().FactorysPerSecondIncome, lineIncome());
}

TEST_F(FactoryMgrTest, OfflineTimeReachesEveryLine) {
    Store(1, 1);   // a gain of 100
    Store(21, 1);  // world 101: a gain of 1e20 x 10 x 10
    BootModel();
    MsgRecorder gold(SendType::GoldChange);
    Send::SendMsg(SendType::OfflineTimeGain, {MsgValue(int64_t{300})});
    EXPECT_EQ(gold.count(), 1u);  // every line priced, credited once
    // The last factor is 0.1f widened to double. A plain 0.1 would be off by about 1.5e-8 of the
    // amount, more than the 1e-9 allowed below.
    const double owed = 300.0 * (LoneIncome(1e22) + LoneIncome(100)) * 0.10000000149011612;
    EXPECT_NEAR(Currency().Gold(), owed, 1e-9 * owed);
    LogCapture capture;
    const double before = Currency().Gold();
    // The handler expects an int64_t. A plain int is refused with a log line and credits nothing,
    // even though the number itself would fit.
    Send::SendMsg(SendType::OfflineTimeGain, {MsgValue(300)});  // an int: a sender's mistake
    EXPECT_EQ(Currency().Gold(), before);
    EXPECT_TRUE(capture.Has(LogLevel::Error, "OfflineTimeGain"));
}

TEST_F(FactoryMgrTest, ClearUnregistersTheHandlers) {
    BootModel();
    // After Clear the manager no longer hears OpenBoost, so the message below neither opens the
    // boost nor causes an answer.
    Factories().Clear();
    MsgRecorder boost(SendType::SpeedBoostOpen);
    Send::SendMsg(SendType::OpenBoost);
    EXPECT_EQ(boost.count(), 0u);
    EXPECT_FALSE(Factories().BoostOpen);
}

}  // namespace
}  // namespace catline
