/*
 * Plays the end of world 100 and checks when a new cycle begins. The tests write carriage levels
 * into the save first, so that Boot finds them, and then read the managers and the save back.
 * StartBattle sets off the completion test, and the reset it causes has finished by the time the
 * call returns.
 */
#include <gtest/gtest.h>

#include "framework/save/LocalSave.h"
#include "framework/window/WindowMgr.h"
#include "model/MetaFixture.h"

namespace catline {
namespace {

// World 100 holds lines 1 (carriages 1-10) and 2 (11-13).
class GameClearTest : public testing::MetaFixture {
protected:
    static void StoreLevel(int floorID, int line, int level) {
        LocalSave::SetInt("FLOOR_LEVEL_" + std::to_string(floorID) + "_" + std::to_string(line),
                          level);
    }
    static bool ClearWindowAsked() {
        return WindowMgr::Instance().allList.count("GameClearWindow") != 0;
    }
};

TEST_F(GameClearTest, FinishingEveryLineOfTheFirstWorldStartsANewCycleKeepingDiamonds) {
    StoreLevel(1, 1, 25);
    // Level 1 in the last carriage is enough to finish a line: carriages 2-9 and 12 have no stored
    // level here, yet both lines count as complete.
    StoreLevel(10, 1, 1);
    StoreLevel(11, 2, 3);
    StoreLevel(13, 2, 1);
    LocalSave::SetString("Gold", "5000");
    LocalSave::SetString("Diamond", "70");
    LocalSave::SetString("ReachFloor_1", "10");
    LocalSave::SetInt("AchievementState_1_1", 3);
    LocalSave::SetInt("AchievementCurValue_1_1", 100);
    Boot();
    // Read before the reset, so that the 1.0f below shows the bonus was lost and not merely never
    // loaded.
    EXPECT_FLOAT_EQ(AchievementMgr::Instance().GetProfitMul(1), 1.5f);
    ResetWorldMgr::Instance().StartBattle();  // the completion test when play starts
    EXPECT_TRUE(ClearWindowAsked());
    EXPECT_EQ(ResetWorldMgr::Instance().ResetWorldLevel(), 1);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 0.0);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 70.0);
    EXPECT_EQ(LocalSave::GetString("ReachFloor_1"), "0");
    EXPECT_EQ(MissionMgr::Instance().GetMissionInfo(0)->DataID, 1);
    EXPECT_FLOAT_EQ(AchievementMgr::Instance().GetProfitMul(1), 1.0f);
    FactoryInfo& line1 = *FactoryMgr::Instance().GetFacotryInfoFromID(1);
    EXPECT_FALSE(line1.IsUnlock());
    // The carriage holds its own profit multiplier, which has to follow the cleared achievements.
    EXPECT_EQ(line1.GetFloorInfoFromID(1)->achieveProfit, 1.0f);
    // The window's button enters the first line of the new cycle.
    FactoryMgr::Instance().EnterResetWorld();
    EXPECT_EQ(FactoryMgr::Instance().CurFactoryID(), 1);
    EXPECT_EQ(FactoryMgr::Instance().CurWorldID(), 100);
}

TEST_F(GameClearTest, AnUnfinishedLineKeepsTheCycleGoing) {
    StoreLevel(10, 1, 1);
    StoreLevel(11, 2, 1);
    Boot();
    EXPECT_FALSE(FactoryMgr::Instance().CheckAllComplete());
    EXPECT_FALSE(ClearWindowAsked());
}

}  // namespace
}  // namespace catline
