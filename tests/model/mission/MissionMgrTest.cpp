#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/save/LocalSave.h"
#include "framework/tools/ToolMgr.h"
#include "model/MetaFixture.h"
#include "support/MsgRecorder.h"

namespace catline {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::MsgRecorder;

// Scripted rows: 1 and 2 ReachFloor on line 1 (2 and 5 carriages), 3 UnlockFactory (2 lines),
// 4 ReachFloor on line 2, 5 ReachFloorAny (carriage 12).
class MissionMgrTest : public testing::MetaFixture {
protected:
    static MissionMgr& Missions() { return MissionMgr::Instance(); }
    static MissionInfo& Slot(int i) { return *Missions().GetMissionInfo(i); }
    static std::vector<int> SlotIds() {
        std::vector<int> ids;
        for (const auto& slot : Missions().CurMissionList()) ids.push_back(slot->DataID);
        return ids;
    }
    static void Progress(MissionType type, double amount, int line) {
        Send::SendMsg(SendType::MissionValueAdd,
                      {MsgValue(type), MsgValue(amount), MsgValue(line)});
    }
};

TEST_F(MissionMgrTest, ANewSaveFillsEverySlotWithTheFirstIdleRowOfATypeNoSlotHolds) {
    Boot();
    // Row 2 waits while row 1 of the same type is held; rows 3 and 5 come out at once.
    EXPECT_EQ(SlotIds(), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(Missions().GetMissionData(1)->State(), MissionState::Doing);
    EXPECT_EQ(Missions().GetMissionData(2)->State(), MissionState::Idle);
    EXPECT_EQ(LocalSave::GetInt("MissionState_3"), 1);
    EXPECT_EQ(LocalSave::GetInt("MissionDataID_2"), 5);
    EXPECT_EQ(Slot(0).TargetValue, 2.0);
    EXPECT_EQ(Slot(0).Reward, 3);
    EXPECT_EQ(Slot(0).GetDesc(), "Unlock carriage {1} on line {0}");
    EXPECT_EQ(Missions().CompleteCount(), 0);
}

TEST_F(MissionMgrTest, ReachingTheSecondCarriageMakesTheFirstClaimableAndAClaimRefillsTheSlot) {
    Boot();
    MsgRecorder tip(SendType::MissionTip);
    MsgRecorder complete(SendType::MissionComplete);
    Progress(MissionType::ReachFloor, 2.0, 1);
    EXPECT_EQ(LocalSave::GetString("ReachFloor_1"), "2");
    EXPECT_TRUE(Slot(0).CanComplete());
    EXPECT_EQ(Missions().CompleteCount(), 1);
    EXPECT_EQ(tip.count(), 1u);
    // A lower figure later does not lower the statistic.
    Progress(MissionType::ReachFloor, 1.0, 1);
    EXPECT_EQ(LocalSave::GetString("ReachFloor_1"), "2");

    EXPECT_FALSE(Missions().TryComplete(1));  // not claimable: nothing happens
    ASSERT_TRUE(Missions().TryComplete(0));
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 3.0);
    EXPECT_EQ(Missions().GetMissionData(1)->State(), MissionState::Complete);
    // The slot takes row 2 (5 carriages on line 1), which counts the 2 reached already.
    EXPECT_EQ(SlotIds(), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(Slot(0).CurValue, 2.0);
    EXPECT_EQ(Missions().CompleteCount(), 0);
    ASSERT_EQ(complete.count(), 1u);
    EXPECT_EQ(complete.last()[0].AsInt(), 0);
    EXPECT_EQ(tip.count(), 2u);
    EXPECT_FALSE(Missions().TryComplete(0));
}

TEST_F(MissionMgrTest, RandomMissionsAreSizedToTheIncomeAndPlayTimeOnlyWithoutIncome) {
    Boot();
    // Claim rows until the table runs dry, so slots fall back on random missions.
    Progress(MissionType::ReachFloor, 10.0, 1);
    Progress(MissionType::ReachFloor, 10.0, 2);
    Progress(MissionType::UnlockFactory, 1.0, 1);
    Progress(MissionType::UnlockFactory, 2.0, 2);
    Progress(MissionType::ReachFloorAny, 12.0, 0);
    ToolMgr::Seed(7);
    // Zero income: the only random type is PlayTime, so only one slot gets one.
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 3; ++i) Missions().TryComplete(i);
    }
    int playTime = 0;
    int empty = 0;
    for (const auto& slot : Missions().CurMissionList()) {
        if (slot->MissionType == MissionType::PlayTime) ++playTime;
        if (slot->IsEmpty()) ++empty;
    }
    EXPECT_EQ(playTime, 1);
    EXPECT_EQ(empty, 2);

    // With 100 a second, an empty slot gets Earn or Spend: k ten-minute blocks plus one.
    SetIncome(100.0);
    Missions().RefreshMissionTip();
    for (int i = 0; i < 3; ++i) {
        if (Slot(i).IsEmpty()) Missions().SetMissionInfo(Slot(i));
    }
    std::vector<MissionType> types;
    for (const auto& slot : Missions().CurMissionList()) {
        types.push_back(slot->MissionType);
        if (slot->MissionType == MissionType::PlayTime) continue;
        const double k = slot->TargetValue / (100.0 * 600.0) - 1.0;
        EXPECT_TRUE(k == 1 || k == 2 || k == 3 || k == 4) << slot->TargetValue;
        EXPECT_EQ(slot->Reward, static_cast<int>(k) + 2);
        EXPECT_EQ(slot->DataID, 0);
    }
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<MissionType>{MissionType::PlayTime, MissionType::Earn,
                                              MissionType::Spend}));
    // Fares, rewards and spending move them.
    for (int i = 0; i < 3; ++i) {
        if (Slot(i).MissionType != MissionType::Earn) continue;
        CurrencyMgr::Instance().AddCoin(1000.4);
        EXPECT_EQ(Slot(i).CurValue, 1000.0);
        EXPECT_EQ(LocalSave::GetString("MissionCur_" + std::to_string(i)), "1000");
    }
}

TEST_F(MissionMgrTest, ARestartKeepsEverySlotItsProgressAndTheStatistics) {
    Boot();
    Progress(MissionType::UnlockFactory, 1.0, 1);
    Progress(MissionType::ReachFloorAny, 7.0, 0);
    Missions().TryComplete(0);  // not claimable: stays
    SetIncome(50.0);
    const std::vector<int> before = SlotIds();
    Restart();
    EXPECT_EQ(SlotIds(), before);
    EXPECT_EQ(Slot(1).CurValue, 1.0);  // UnlockFactory read back from its statistic
    EXPECT_EQ(Slot(2).CurValue, 7.0);
    EXPECT_EQ(LocalSave::GetString("UnlockFactory"), "1");
    EXPECT_EQ(Missions().GetMissionData(2)->State(), MissionState::Idle);
}

TEST_F(MissionMgrTest, DamagedSlotsStartAfreshAndLeaveTheRestOfTheSaveAlone) {
    struct Case {
        const char* key;
        std::string text;  // stored as text when `number` is false
        int number;
        bool asText;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"MissionDataID_0", "", 99, false, "names mission 99 that no longer exists"},
        {"MissionDataID_0", "abc", 0, true, "Stored MissionDataID_0 \"abc\" is not valid"},
        {"MissionTarget_0", "lots", 0, true, "Stored MissionTarget_0 \"lots\" is not valid"},
        {"MissionTarget_0", "-5", 0, true, "Stored MissionTarget_0 \"-5\" is not valid"},
        {"MissionType_0", "", 7, false, "Stored MissionType_0 7 is not valid"},
        {"MissionReward_0", "", -3, false, "Stored MissionReward_0 -3 is not valid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + std::string(" ") + c.text + std::to_string(c.number));
        engine::Prefs::Install(nullptr);
        // Slot 0 holds a random Earn mission, slot 1 a scripted one.
        LocalSave::SetInt("MissionType_0", 200);
        LocalSave::SetString("MissionTarget_0", "5000");
        LocalSave::SetString("MissionCur_0", "10");
        LocalSave::SetInt("MissionReward_0", 4);
        LocalSave::SetInt("MissionDataID_1", 4);
        LocalSave::SetInt("MissionState_4", 1);
        LocalSave::SetString("ReachFloor_2", "1");
        if (c.asText) {
            LocalSave::SetString(c.key, c.text);
        } else {
            LocalSave::SetInt(c.key, c.number);
        }
        LogCapture capture;
        Boot();
        EXPECT_TRUE(capture.Has(LogLevel::Error, c.logged));
        // Slot 0 was refilled with the first row of a type slot 1 does not hold; slot 1 kept
        // its mission and progress.
        EXPECT_EQ(SlotIds()[0], 3);
        EXPECT_EQ(SlotIds()[1], 4);
        EXPECT_EQ(Slot(1).CurValue, 1.0);
        SingletonRegistry::DestroyAll();
    }
}

TEST_F(MissionMgrTest, AStoredStateOutOfRangeOrALostHandOutPutsTheRowBackToIdle) {
    LocalSave::SetInt("MissionState_1", 9);  // damaged
    LocalSave::SetInt("MissionState_2", 1);  // Doing, yet no slot names it
    LogCapture capture;
    Boot();
    EXPECT_TRUE(capture.Has(LogLevel::Error, "Stored MissionState_1 9 is not valid"));
    EXPECT_EQ(SlotIds(), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(Missions().GetMissionData(2)->State(), MissionState::Idle);
}

TEST_F(MissionMgrTest, AWorldResetClearsStatisticsAndSlotsAndStartsTheTableAgain) {
    Boot();
    Progress(MissionType::ReachFloor, 2.0, 1);
    Progress(MissionType::ReachFloor, 4.0, 2);
    Missions().TryComplete(0);
    Missions().Reset();
    EXPECT_EQ(LocalSave::GetString("ReachFloor_1"), "0");
    EXPECT_EQ(LocalSave::GetString("ReachFloor_2"), "0");
    EXPECT_EQ(Missions().GetMissionData(1)->State(), MissionState::Doing);
    EXPECT_EQ(SlotIds(), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(Slot(0).CurValue, 0.0);
    EXPECT_EQ(Missions().CompleteCount(), 0);
}

}  // namespace
}  // namespace catline
