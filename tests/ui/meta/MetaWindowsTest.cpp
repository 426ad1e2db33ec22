// The mission, achievement, rebuild, rating and game-clear windows from the shipped layouts and
// tables: what they show, what their buttons pay and change, the HUD badges that follow, and
// windows opened without what they need.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "model/offline/ResetWorldMgr.h"
#include "model/rate/RateMgr.h"
#include "ui/achievement/AchievementWindow.h"
#include "ui/hud/HudFixture.h"
#include "ui/mission/MissionWindow.h"
#include "ui/reset/ResetFloorWindow.h"

namespace catline {
namespace {

constexpr const char* kMissions = "Win_MissionWindow/Root/BG/missions/";
constexpr const char* kAchievements =
    "Win_AchievementWindow/Root/BG/achievementBg/Scroll/achievements/";
constexpr const char* kMissionBadge = "Win_MainWindow/Root/Bottom/btnMisson/tip";
constexpr const char* kAchievementBadge = "Win_MainWindow/Root/Bottom/btnAchievement/tip";

class MetaWindowsTest : public testing::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        RateMgr::Instance().Init();
        Send::RegisterMsg(SendType::SetTimeGo,
                          BroadcastCallBack::Of<&MetaWindowsTest::OnTimeGo>(this));
        Send::RegisterMsg(SendType::NewWorld,
                          BroadcastCallBack::Of<&MetaWindowsTest::OnNewWorld>(this));
    }
    void TearDown() override {
        Send::UnregisterMsg(SendType::SetTimeGo,
                            BroadcastCallBack::Of<&MetaWindowsTest::OnTimeGo>(this));
        Send::UnregisterMsg(SendType::NewWorld,
                            BroadcastCallBack::Of<&MetaWindowsTest::OnNewWorld>(this));
        HudFixture::TearDown();
    }
    void OnTimeGo(MsgArgs args) { timeGo = args[0].AsBool(); }
    void OnNewWorld(MsgArgs) { ++newWorlds; }

    static std::string Row(int slot) { return kMissions + ("mission_" + std::to_string(slot)); }
    static bool IsOpen(const char* name) { return WindowMgr::Instance().IsOpen(name); }
    static FloorInfo& Carriage(int id) {
        return *FactoryMgr::Instance().GetCurrentFactory()->GetFloorInfoFromID(id);
    }
    // Unlocks carriages 1 to `last` of line 1 with the cash they cost.
    static void UnlockUpTo(int last) {
        CurrencyMgr::Instance().AddCoin(1e9);
        for (int id = 1; id <= last; ++id) ASSERT_TRUE(Carriage(id).TryUnlock(false, false)) << id;
    }
    static void Passengers(int count) {
        for (int i = 0; i < count; ++i) {
            Send::SendMsg(SendType::AddAchievement, {MsgValue(AchievementType::Product),
                                                     MsgValue(0), MsgValue(1), MsgValue(1)});
        }
    }

    bool timeGo = true;
    int newWorlds = 0;
};

TEST_F(MetaWindowsTest, AMissionRowShowsItsGoalAndAClaimPaysSlidesOutAndComesBackRefilled) {
    OpenHud();
    WindowMgr::Instance().OpenWindow("MissionWindow");
    Step();
    EXPECT_FALSE(timeGo);  // the line's clock stops while the missions are shown
    EXPECT_EQ(TextAt(Row(0) + "/BG/Text"), "Unlock carriage 2 on line 1");
    EXPECT_EQ(TextAt(Row(0) + "/BG/btnCollect/txtCount"), "3");
    EXPECT_EQ(TextAt(Row(0) + "/BG/fillBg/Text"), "0/2");
    EXPECT_TRUE(Shown(Row(0) + "/BG/btnCollect/btnCollectUnactive"));
    EXPECT_TRUE(Shown(Row(2)));
    EXPECT_FALSE(Shown(kMissions + std::string("mission")));  // the template stays hidden
    Press(Row(0) + "/BG/btnCollect");                         // not claimable: no effect
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0.0);

    // Unlocking up to the second carriage of line 1: claimable, the badge says 1.
    UnlockUpTo(2);
    Step();
    EXPECT_EQ(TextAt(Row(0) + "/BG/fillBg/Text"), "2/2");
    EXPECT_FALSE(Shown(Row(0) + "/BG/btnCollect/btnCollectUnactive"));
    EXPECT_TRUE(Shown(kMissionBadge));
    EXPECT_EQ(TextAt(std::string(kMissionBadge) + "/Text"), "1");

    ASSERT_TRUE(Tap(Row(0) + "/BG/btnCollect"));
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 3.0);
    MissionWindow* window = MissionWindow::Instance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->inAnim);
    // While the row slides out it keeps the claimed goal, and nothing closes the window.
    EXPECT_EQ(TextAt(Row(0) + "/BG/Text"), "Unlock carriage 2 on line 1");
    EXPECT_TRUE(Press("Win_MissionWindow/Root/BG/btnClose"));
    EXPECT_FALSE(WindowMgr::Instance().CloseTopWindow());
    Step();
    EXPECT_TRUE(IsOpen("MissionWindow"));
    Press(Row(0) + "/BG/btnCollect");  // a second tap during the slide pays nothing
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 3.0);
    StepFor(0.6f);
    EXPECT_FALSE(window->inAnim);
    // Refilled with the next carriage goal, progress already made counted, sliding back in.
    EXPECT_EQ(TextAt(Row(0) + "/BG/Text"), "Unlock carriage 3 on line 1");
    EXPECT_EQ(TextAt(Row(0) + "/BG/fillBg/Text"), "2/3");
    EXPECT_FALSE(Shown(kMissionBadge));
    StepFor(0.6f);
    const auto* bg = Find(Row(0) + "/BG")->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(bg->anchoredPosition.x, 0.0f);

    EXPECT_TRUE(Press("Win_MissionWindow/Root/BG/btnClose"));
    StepFor(0.5f);
    EXPECT_FALSE(IsOpen("MissionWindow"));
    EXPECT_TRUE(timeGo);
}

TEST_F(MetaWindowsTest, AchievementClaimsRaiseTheLinesProfitAndThePanelSaysTheNewMultiplier) {
    OpenHud();
    UnlockUpTo(1);
    Step();
    const double gain = Carriage(1).gain();
    WindowMgr::Instance().OpenWindow("AchievementWindow");
    StepFor(0.3f);
    const std::string first = kAchievements + std::string("achievement_1");
    const std::string second = kAchievements + std::string("achievement_2");
    EXPECT_EQ(TextAt("Win_AchievementWindow/Root/BG/txtProfit"), "Passenger profit now X1");
    EXPECT_EQ(TextAt(first + "/BG/Top/txtReward"), "Reward: Passenger profit X1.5");
    EXPECT_EQ(TextAt(first + "/BG/txtDesc"), "Carry 50 passengers");
    EXPECT_TRUE(Shown(first + "/BG/btnGet/unActive"));
    EXPECT_FALSE(Shown(first + "/BG/imgComplete"));

    // Passengers counted while the list is open move its bars; counting stops at the goal.
    Passengers(60);
    Step();
    EXPECT_EQ(TextAt(first + "/BG/fillBg/Text"), "50/50");
    EXPECT_EQ(TextAt(second + "/BG/fillBg/Text"), "60/200");
    EXPECT_FALSE(Shown(first + "/BG/btnGet/unActive"));
    EXPECT_TRUE(Shown(kAchievementBadge));
    Press(second + "/BG/btnGet");  // below its goal: no effect
    EXPECT_TRUE(Shown(second + "/BG/btnGet/unActive"));

    ASSERT_TRUE(Tap(first + "/BG/btnGet"));
    Step();
    EXPECT_TRUE(Shown("Win_AchievementWindow/Root/Complete"));
    EXPECT_EQ(TextAt("Win_AchievementWindow/Root/Complete/txtTip"), "Passenger profit now X1.5");
    EXPECT_TRUE(Shown(first + "/BG/imgComplete"));
    EXPECT_FALSE(Shown(first + "/BG/btnGet"));
    EXPECT_FALSE(Shown(kAchievementBadge));
    EXPECT_DOUBLE_EQ(Carriage(1).gain(), gain * 1.5);
    ASSERT_TRUE(Tap("Win_AchievementWindow/Root/Complete/btnOK"));
    EXPECT_FALSE(Shown("Win_AchievementWindow/Root/Complete"));

    // The second claim: the line's fares are now worth the sum of both rewards, 3 times.
    Passengers(140);
    Step();
    ASSERT_TRUE(Tap(second + "/BG/btnGet"));
    EXPECT_EQ(TextAt("Win_AchievementWindow/Root/Complete/txtTip"), "Passenger profit now X3");
    EXPECT_EQ(TextAt("Win_AchievementWindow/Root/BG/txtProfit"), "Passenger profit now X3");
    EXPECT_DOUBLE_EQ(Carriage(1).gain(), gain * 3.0);
    // A claimed row cannot be claimed again.
    EXPECT_FALSE(Shown(second + "/BG/btnGet"));
}

TEST_F(MetaWindowsTest, TheRebuildWindowShowsTheStagesAndTheAdvertStartsTheRebuild) {
    OpenHud();
    UnlockUpTo(2);
    FloorInfo& floor = Carriage(2);
    floor.SetPrestigeLv(1);
    while (floor.Level() < FloorInfo::MAX_LEVEL) ASSERT_TRUE(floor.TryUpgrade());
    ASSERT_TRUE(floor.CanReset());
    WindowMgr::Instance().OpenWindow("ResetFloorWindow", {MsgValue(&floor)});
    StepFor(0.4f);
    ASSERT_TRUE(IsOpen("ResetFloorWindow"));
    EXPECT_EQ(TextAt("Win_ResetFloorWindow/Root/BG/txtCurStage"), "Stage 1 - MAX");
    EXPECT_EQ(TextAt("Win_ResetFloorWindow/Root/BG/BG/txtNextStage"), "Stage 2");
    EXPECT_EQ(TextAt("Win_ResetFloorWindow/Root/BG/BG/txtProfit"), "Profit x4");
    const auto* icon =
        Find("Win_ResetFloorWindow/Root/BG/BG/imgIcon")->GetComponent<engine::Image>();
    EXPECT_EQ(icon->sprite()->name, "ranking2");

    // No advert ready and no ticket: nothing starts, the window stays.
    Press("Win_ResetFloorWindow/Root/BG/Buttons/btnAD");
    StepFor(0.4f);
    EXPECT_FALSE(floor.Building());
    EXPECT_TRUE(IsOpen("ResetFloorWindow"));
    // A ticket pays for the advert: the rebuild starts (the station finishes it) and it closes.
    CurrencyMgr::Instance().SetNotAdsTicket(1);
    ASSERT_TRUE(Tap("Win_ResetFloorWindow/Root/BG/Buttons/btnAD"));
    EXPECT_TRUE(floor.Building());
    EXPECT_EQ(floor.PrestigeLv(), 1);
    StepFor(0.4f);
    EXPECT_FALSE(IsOpen("ResetFloorWindow"));
    floor.BuildFinish();
    EXPECT_EQ(floor.PrestigeLv(), 2);
    EXPECT_EQ(floor.Level(), 1);
}

TEST_F(MetaWindowsTest, TheRebuildWindowWithoutACarriageThatCanBeRebuiltDoesNotStay) {
    UnlockUpTo(1);
    // Nothing, no such carriage, a carriage below the top level, not a carriage at all.
    const std::vector<std::vector<MsgValue>> cases = {
        {}, {MsgValue(int32_t{999})}, {MsgValue(int32_t{1})}, {MsgValue("one")}};
    for (const std::vector<MsgValue>& args : cases) {
        WindowMgr::Instance().OpenWindow("ResetFloorWindow", MsgArgs(args.data(), args.size()));
        StepFor(0.4f);
        EXPECT_FALSE(IsOpen("ResetFloorWindow"));
    }
    EXPECT_FALSE(Carriage(1).Building());
}

TEST_F(MetaWindowsTest, TheRatingQuestionIsAskedOnceWhateverTheAnswer) {
    struct Case {
        const char* answer;  // the button, or null for the back key
        bool storeFlow;
    };
    for (const Case c : {Case{"btnYes", true}, Case{"btnNo", false}, Case{nullptr, false}}) {
        SCOPED_TRACE(c.answer ? c.answer : "back key");
        LocalSave::SetBool(RateMgr::RATE_ANSWERED_KEY, false);
        RateMgr::Instance().Init();
        int flows = 0;
        RateMgr::SetStoreRating([&flows] { ++flows; });
        Send::SendMsg(SendType::ShowRate, {MsgValue(int32_t{1}), MsgValue(int32_t{14})});
        StepFor(0.4f);
        EXPECT_FALSE(IsOpen("RateWindow"));
        Send::SendMsg(SendType::ShowRate, {MsgValue(int32_t{1}), MsgValue(int32_t{15})});
        StepFor(0.4f);
        ASSERT_TRUE(IsOpen("RateWindow"));
        if (c.answer) {
            ASSERT_TRUE(Tap(std::string("Win_RateWindow/Root/BG/") + c.answer));
        } else {
            ASSERT_TRUE(WindowMgr::Instance().CloseTopWindow());
        }
        StepFor(0.4f);
        EXPECT_FALSE(IsOpen("RateWindow"));
        EXPECT_EQ(flows, c.storeFlow ? 1 : 0);
        EXPECT_TRUE(LocalSave::GetBool(RateMgr::RATE_ANSWERED_KEY));
        Send::SendMsg(SendType::ShowRate, {MsgValue(int32_t{1}), MsgValue(int32_t{15})});
        StepFor(0.4f);
        EXPECT_FALSE(IsOpen("RateWindow"));
        RateMgr::Instance().Clear();
        RateMgr::SetStoreRating({});
    }
}

TEST_F(MetaWindowsTest, GameClearsButtonEntersTheFirstLineOfTheNewCycleOnce) {
    OpenHud();
    UnlockUpTo(2);
    CurrencyMgr::Instance().AddDiamond(40);
    ResetWorldMgr::Instance().Reset();
    StepFor(0.4f);
    ASSERT_TRUE(IsOpen("GameClearWindow"));
    EXPECT_FALSE(WindowMgr::Instance().CloseTopWindow());  // the back key does not skip it
    EXPECT_TRUE(Shown("Win_MainWindow/Root/Bottom/btnCollect/imgResetWorld"));
    EXPECT_EQ(TextAt("Win_MainWindow/Root/Bottom/btnCollect/imgResetWorld/Text"), "1");
    ASSERT_TRUE(Tap("Win_GameClearWindow/Root/BG/btnYes"));
    Press("Win_GameClearWindow/Root/BG/btnYes");
    StepFor(0.4f);
    EXPECT_FALSE(IsOpen("GameClearWindow"));
    EXPECT_EQ(newWorlds, 1);
    EXPECT_EQ(FactoryMgr::Instance().CurFactoryID(), 1);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 0.0);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 40.0);
    EXPECT_FALSE(Carriage(1).IsUnlock());
}

}  // namespace
}  // namespace catline
