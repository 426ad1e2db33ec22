/*
 * Checks how achievements count passengers, pay out when claimed, and survive saving, restarting
 * and a world reset. Progress goes in as AddAchievement messages on the bus, and the tests read it
 * back from the manager's per-line data, the carriage fare and LocalSave. Stored values that a
 * test wants loaded have to be written before Boot, because the managers pick them up while
 * starting. Restart rebuilds the managers over the same store, so whatever was not saved is lost.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/save/LocalSave.h"
#include "model/MetaFixture.h"
#include "model/offline/ResetWorldMgr.h"
#include "support/MsgRecorder.h"

namespace catline {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::MsgRecorder;

// Keys name the row, then the line. Rows: 1 carries 100 passengers for x1.5, 2 carries 200 for x2 (Difficulty 1); world 100
// holds lines 1 and 2.
class AchievementMgrTest : public testing::MetaFixture {
protected:
    static AchievementMgr& Achievements() { return AchievementMgr::Instance(); }
    static AchievementData& Data(int line, int row) {
        return *Achievements().GetInfo(line)->dataList[static_cast<size_t>(row - 1)];
    }
    // Sends one message per passenger instead of one message with a total, so a goal can be
    // crossed in the middle of a call.
    static void Passengers(int line, int count) {
        for (int i = 0; i < count; ++i) {
            Send::SendMsg(SendType::AddAchievement,
                          {MsgValue(AchievementType::Product), MsgValue(0), MsgValue(1),
                           MsgValue(line)});
        }
    }
    static FloorInfo& Floor1() {
        return *FactoryMgr::Instance().GetFacotryInfoFromID(1)->GetFloorInfoFromID(1);
    }
};

TEST_F(AchievementMgrTest, GoalsGrowByATenthPerLineAndCountingStopsAtTheGoal) {
    Boot();
    EXPECT_EQ(Data(1, 1).GetCondition(), 100);
    // The second line asks a tenth more: 100 x 1.1 = 110, and 200 x 1.1 = 220 for row 2.
    EXPECT_EQ(Data(2, 1).GetCondition(), 110);
    EXPECT_EQ(Data(2, 2).GetCondition(), 220);
    EXPECT_EQ(Achievements().GetInfo(3), nullptr);  // no line 3 in world 100
    MsgRecorder reached(SendType::AchievementCanComplete);
    Passengers(1, 99);
    EXPECT_FALSE(Data(1, 1).CanComplete());
    EXPECT_EQ(reached.count(), 0u);
    // The first of these five reaches row 1's goal of 100. The other four neither raise it nor
    // announce it again, while row 2 goes on to 104 of 200, a progress of 0.52.
    Passengers(1, 5);
    EXPECT_TRUE(Data(1, 1).CanComplete());
    EXPECT_EQ(Data(1, 1).CurValue, 100);
    EXPECT_EQ(Data(1, 2).CurValue, 104);
    EXPECT_EQ(reached.count(), 1u);
    EXPECT_FLOAT_EQ(Data(1, 2).GetProgress(), 0.52f);
    EXPECT_EQ(Data(2, 1).CurValue, 0);  // other lines count their own
    Passengers(9, 3);                   // a line without achievements is ignored
    EXPECT_EQ(Achievements().GetCanCompleteCount(), 1);
}

TEST_F(AchievementMgrTest, ClaimingRaisesTheLinesFaresToTheSumOfItsClaimedRewards) {
    LocalSave::SetInt("FLOOR_LEVEL_1_1", 1);
    Boot();
    // Level 1 of carriage 1: 10 x 10 = 100 a passenger.
    EXPECT_EQ(Floor1().gain(), 100.0);
    MsgRecorder profit(SendType::AchievementProfitChange);
    MsgRecorder gain(SendType::RefreshAllFloorGain);
    EXPECT_FALSE(Achievements().Complete(Data(1, 1)));  // not reached: nothing
    // 200 passengers fill both rows at once, so one achievement is still claimable after the first
    // claim.
    Passengers(1, 200);
    ASSERT_TRUE(Achievements().Complete(Data(1, 1)));
    EXPECT_EQ(Floor1().gain(), 150.0);
    EXPECT_FLOAT_EQ(Achievements().GetProfitMul(1), 1.5f);
    EXPECT_EQ(Achievements().GetCanCompleteCount(), 1);
    ASSERT_TRUE(Achievements().Complete(Data(1, 2)));
    EXPECT_EQ(Floor1().gain(), 350.0);  // 1.5 + 2 = 3.5
    EXPECT_EQ(profit.count(), 2u);
    EXPECT_EQ(gain.count(), 2u);
    EXPECT_FALSE(Achievements().Complete(Data(1, 2)));  // once only
    EXPECT_EQ(LocalSave::GetInt("AchievementState_2_1"), 3);
    EXPECT_FLOAT_EQ(Achievements().GetProfit(2), 0.0f);
}

TEST_F(AchievementMgrTest, AWorldResetZeroesProgressAndTakesTheFactorAwayAtOnce) {
    LocalSave::SetInt("FLOOR_LEVEL_1_1", 1);
    Boot();
    // Fills row 1 and leaves row 2 at 150 of 200, so the reset meets both a claimed and a running
    // achievement.
    Passengers(1, 150);
    Achievements().Complete(Data(1, 1));
    ResetWorldMgr::Instance().Reset();
    EXPECT_EQ(Data(1, 1).CurValue, 0);
    EXPECT_EQ(Data(1, 1).State, AchievementState::Doing);
    EXPECT_EQ(Data(1, 2).CurValue, 0);
    EXPECT_EQ(LocalSave::GetInt("AchievementCurValue_2_1"), 0);
    EXPECT_FLOAT_EQ(Achievements().GetProfit(1), 0.0f);
    // The line starts the new cycle at the plain fare, not at the old x1.5.
    Floor1().SetLevel(1);
    Floor1().RefreshProfit();
    // With nothing claimed the sum of rewards is 0, yet the fare factor falls back to 1, so the
    // fare is 100 and not 0.
    EXPECT_EQ(Floor1().achieveProfit, 1.0f);
    EXPECT_EQ(Floor1().gain(), 100.0);
}

TEST_F(AchievementMgrTest, ProgressIsStoredOnSaveGameAndByTheAutosaveAndReadBack) {
    Boot();
    Passengers(1, 40);
    EXPECT_FALSE(LocalSave::HasKey("AchievementCurValue_1_1"));  // in memory until a save
    Send::SendMsg(SendType::SaveGame);
    EXPECT_EQ(LocalSave::GetInt("AchievementCurValue_1_1"), 40);
    Passengers(1, 2);
    Achievements().SaveData();  // what the periodic autosave calls
    EXPECT_EQ(LocalSave::GetInt("AchievementCurValue_1_1"), 42);
    EXPECT_EQ(LocalSave::GetInt("AchievementCurValue_2_1"), 42);  // row 2 of line 1
    // No save comes between the last SaveData and here, so the 42 can only come from the store.
    Restart();
    EXPECT_EQ(Data(1, 1).CurValue, 42);
    EXPECT_EQ(Data(2, 1).CurValue, 0);
}

TEST_F(AchievementMgrTest, DamagedStoredValuesRestartThatAchievementOnly) {
    // State 7 is invalid, and it takes the count of 60 stored beside it down too, although that
    // number alone is below the goal.
    LocalSave::SetInt("AchievementState_1_1", 7);
    LocalSave::SetInt("AchievementCurValue_1_1", 60);
    LocalSave::SetString("AchievementCurValue_2_1", "many");
    LocalSave::SetInt("AchievementState_2_2", 3);  // claimed, kept
    LocalSave::SetInt("AchievementCurValue_1_2", 12);
    // Has to exist before Boot, since the errors are logged while the managers load.
    LogCapture capture;
    Boot();
    EXPECT_TRUE(capture.Has(LogLevel::Error, "Stored AchievementState_1_1 7 is not valid"));
    EXPECT_TRUE(capture.Has(LogLevel::Error, "Stored AchievementCurValue_2_1 \"many\""));
    EXPECT_EQ(Data(1, 1).CurValue, 0);
    EXPECT_EQ(Data(1, 1).State, AchievementState::Doing);
    EXPECT_EQ(Data(1, 2).CurValue, 0);
    EXPECT_EQ(Data(2, 1).CurValue, 12);
    EXPECT_EQ(Data(2, 2).State, AchievementState::Complete);
    EXPECT_FLOAT_EQ(Achievements().GetProfit(2), 2.0f);
}

}  // namespace
}  // namespace catline
