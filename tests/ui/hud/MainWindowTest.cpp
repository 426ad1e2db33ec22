// The main HUD: menu buttons revealed by the first income, the running-bonus timers, the
// collect button and the flying reward with its window (and the faults mended in it).
#include <gtest/gtest.h>

#include <cmath>

#include "HudFixture.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweener.h"
#include "framework/bus/Send.h"
#include "framework/tools/ToolMgr.h"
#include "scene/camera/CameraViewMgr.h"
#include "support/MsgRecorder.h"
#include "ui/main/FlyRewardProxy.h"
#include "ui/main/FlyRewardWindow.h"

namespace catline {
namespace {

constexpr const char* kTop = "Win_MainWindow/Root/Top";
constexpr const char* kBottom = "Win_MainWindow/Root/Bottom";
// These children of kBottom stay hidden until the first income. btnCollect sits beside them but is
// left out of the list, because it is shown from the start.
const std::string kMenu[] = {"btnShop", "btnMisson", "btnUpgrade", "btnAchievement"};

class MainWindowTest : public testing::HudFixture {};

TEST_F(MainWindowTest, MenuButtonsAppearWithTheFirstIncomeAndNeverHideAgain) {
    OpenHud();
    Step();
    EXPECT_FALSE(Shown(kTop));
    for (const std::string& name : kMenu) EXPECT_FALSE(Shown(std::string(kBottom) + "/" + name));
    EXPECT_TRUE(Shown(std::string(kBottom) + "/btnCollect"));

    StartEarning();
    Step();
    EXPECT_TRUE(Shown(kTop));
    for (const std::string& name : kMenu) EXPECT_TRUE(Shown(std::string(kBottom) + "/" + name));

    // Income falling to 0 later hides nothing.
    FactoryMgr::Instance().FactorysPerSecondIncome = 0.0;
    Send::SendMsg(SendType::FloorUnlock);
    Step();
    EXPECT_TRUE(Shown(kTop));
    EXPECT_TRUE(Shown(std::string(kBottom) + "/btnUpgrade"));
    // Without a train view that reports its trail the speed lines stay hidden.
    FactoryMgr::Instance().OpenBoost();
    Step();
    EXPECT_FALSE(Shown("Win_MainWindow/Root/Speed Line"));
}

TEST_F(MainWindowTest, TheNewCarriageButtonShowsWhenTheNextCarriageIsAffordableAndTheCameraIsAway) {
    OpenHud();
    StartEarning();
    const std::string button = std::string(kTop) + "/btnNewFloor";
    CameraViewMgr& camera = CameraViewMgr::Instance();
    camera.highest = 0.0f;
    camera.targetPos.z = 20.0f;  // far from the last carriage
    camera.UpdateCloset();
    Step();
    EXPECT_TRUE(Shown(button));
    testing::MsgRecorder move(SendType::CameraToLastLockFloor);
    ASSERT_TRUE(Tap(button));
    EXPECT_EQ(move.count(), 1u);

    camera.targetPos.z = 0.0f;  // at the last carriage
    camera.UpdateCloset();
    EXPECT_FALSE(Shown(button));
    camera.targetPos.z = 20.0f;
    camera.UpdateCloset();
    EXPECT_TRUE(Shown(button));
    CurrencyMgr::Instance().SetGold(0.0);
    EXPECT_FALSE(Shown(button)) << "not affordable";
}

TEST_F(MainWindowTest, BonusTimersShowWhileTheirBonusRunsAndCountDown) {
    OpenHud();
    StartEarning();
    Step();
    const std::string panel = std::string(kTop) + "/LeftPanel/TimeProgress";
    EXPECT_FALSE(Shown(panel + "/Boost"));
    FactoryMgr::Instance().OpenBoost();
    Step();
    ASSERT_TRUE(Shown(panel + "/Boost"));
    EXPECT_EQ(TextAt(panel + "/Boost/Text"), "03:00");
    StepFor(2.05f);
    EXPECT_EQ(TextAt(panel + "/Boost/Text"), "02:57");
    auto* rect = Find(panel)->GetComponent<engine::RectTransform>();
    const float row = 64.0f + 8.0f;  // the layout's grid cell and gap
    EXPECT_FLOAT_EQ(rect->sizeDelta.y, row);

    // The crew member stacks under the boost; each leaves when its bonus ends.
    FactoryMgr::Instance().StartCrewMember();
    Step();
    EXPECT_TRUE(Shown(panel + "/CrewMember"));
    EXPECT_FLOAT_EQ(rect->sizeDelta.y, 2 * row);
    Step();  // the grid lays the column out
    auto* crew = Find(panel + "/CrewMember")->GetComponent<engine::RectTransform>();
    const float below = crew->anchoredPosition.y;
    StepFor(181.0f, 0.25f);
    EXPECT_FALSE(Shown(panel + "/Boost"));
    EXPECT_TRUE(Shown(panel + "/CrewMember"));
    EXPECT_FLOAT_EQ(rect->sizeDelta.y, row);
    EXPECT_FLOAT_EQ(crew->anchoredPosition.y, below + row) << "moved up into the free row";
}

TEST_F(MainWindowTest, CollectTakesTheStashPlaysTheBurstOnlyWithCashAndAlwaysAnnounces) {
    OpenHud();
    StartEarning();
    testing::MsgRecorder collect(SendType::FactoryCoinCollect);
    testing::MsgRecorder change(SendType::FactoryCoinChange);
    FactoryInfo* line = FactoryMgr::Instance().GetCurrentFactory();
    const std::string burst = std::string(kBottom) + "/btnCollect/FX_box_ui";

    ASSERT_TRUE(Tap(std::string(kBottom) + "/btnCollect"));
    EXPECT_EQ(collect.count(), 1u);
    EXPECT_EQ(change.count(), 1u);
    EXPECT_FALSE(Shown(burst));

    line->SetCoin(1500.0);
    Send::SendMsg(SendType::FactoryCoinChange, {line->FactoryID});
    EXPECT_EQ(TextAt(std::string(kBottom) + "/btnCollect/txtGold"),
              ToolMgr::Instance().ACNum(1500.0));
    const double before = CurrencyMgr::Instance().Gold();
    ASSERT_TRUE(Tap(std::string(kBottom) + "/btnCollect"));
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), before + 1500.0);
    EXPECT_TRUE(Shown(burst));
    EXPECT_EQ(TextAt(std::string(kBottom) + "/btnCollect/txtGold"), "0");
}

TEST_F(MainWindowTest, ResearchAndCeoButtonsWearARedDotWhileSomethingIsAffordable) {
    OpenHud();
    StartEarning();
    Step();
    const std::string research = std::string(kBottom) + "/btnUpgrade/redDot";
    const std::string ceo = std::string(kTop) + "/LeftPanel/CEO/Ceo00/BtnCeo/redDot";
    EXPECT_TRUE(Shown(research));
    EXPECT_TRUE(Shown(ceo));  // the first hire is free

    // No step runs from here to the end, so the dots must follow the currency changes and the hire
    // directly. The free hire has to be used up as well, or the CEO dot would stay lit with no
    // money at all.
    CurrencyMgr::Instance().SetGold(0.0);
    CEOMgr::Instance().RandomHire();
    EXPECT_FALSE(Shown(research));
    EXPECT_FALSE(Shown(ceo));  // the next hire and the first level cost diamonds
    CurrencyMgr::Instance().AddDiamond(1000.0);
    EXPECT_TRUE(Shown(ceo));
}

// ---- The flying reward ----

class FlyRewardTest : public testing::HudFixture {
protected:
    // Needs OpenHud first, because the proxy is reached through the open main window.
    FlyRewardProxy& Fly() { return *MainWindow::Instance()->flyRewardProxy; }
    bool OfferShown() { return Shown("Win_MainWindow/Root/FlyReward"); }
};

TEST_F(FlyRewardTest, AnOfferFliesInAfterAMinuteOfIncomeAndLeavesAfterThirty) {
    OpenHud();
    // Two minutes is twice the normal wait. The check 59.5 s after StartEarning then shows that
    // this idle time was not credited to the first offer.
    StepFor(120.0f, 0.25f);
    EXPECT_FALSE(OfferShown()) << "no income, no offer";

    StartEarning();
    StepFor(59.5f, 0.25f);
    EXPECT_FALSE(OfferShown());
    StepFor(1.0f, 0.25f);
    ASSERT_TRUE(OfferShown());
    EXPECT_TRUE(BoostMgr::Instance().IsShowFly);

    StepFor(29.5f, 0.25f);
    EXPECT_TRUE(OfferShown());
    // Covers what is left of the 30 s and the flight out of view, which has to end before the
    // offer is hidden. The finer 0.1 s step follows that move more closely.
    StepFor(3.0f, 0.1f);
    EXPECT_FALSE(OfferShown()) << "flown away after 30 s";
    EXPECT_FALSE(BoostMgr::Instance().IsShowFly);
    EXPECT_EQ(engine::Tweener::Main().ActiveCount(), 0u) << "no tween left behind";
    // The next offer is due a minute after it hid (about a second ago).
    StepFor(58.0f, 0.25f);
    EXPECT_FALSE(OfferShown());
    // Counted from the hiding, about 1 + 58 = 59 s had passed at the check above, just under the
    // minute. Two more seconds make it about 61.
    StepFor(2.0f, 0.25f);
    EXPECT_TRUE(OfferShown());
}

TEST_F(FlyRewardTest, HopsAlternateSidesAndPathsZigZag) {
    OpenHud();
    StartEarning();
    // Asks for the offer at once instead of waiting out the minute of income.
    Send::SendMsg(SendType::ShowFlyReward);
    StepFor(2.05f, 0.05f);  // the entry move ends, the first hop starts
    // Each hop mirrors the side of the last one and never aims at the point it left.
    int lastDir = Fly().dir;
    engine::Vec3 lastPoint = Fly().repePos;
    // Three hops fit before the offer leaves at 30 s.
    for (int hop = 0; hop < 3; ++hop) {
        // Each 7 s wait must contain one hop: with two, dir would flip twice and equal lastDir
        // again. In total 2.05 + 3 * 7 = 23.05 s pass, well inside the 30 s.
        StepFor(7.0f, 0.05f);
        EXPECT_EQ(Fly().dir, -lastDir) << "hop " << hop;
        const engine::Vec3 d = Fly().repePos - lastPoint;
        // Compares the squared distance, so 1e-6 means the two points lie more than 0.001 apart.
        EXPECT_GT(d.x * d.x + d.y * d.y + d.z * d.z, 1e-6f) << "hop " << hop;
        lastDir = Fly().dir;
        lastPoint = Fly().repePos;
    }

    // With a single point there is no room for a zigzag, and the path is just the target.
    const auto one = FlyRewardProxy::GetMovePath({1, 2, 99}, {5, 6, 99}, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_FLOAT_EQ(one[0].x, 5.0f);
    // Here x advances by (5 - 1) / 5 = 0.8 a point, while y stays around 2 + 0.1 * (6 - 2) = 2.4
    // until the last point jumps to the target. The first point keeps the start's z of 50, the
    // later ones checked have the target's 99.
    const auto five = FlyRewardProxy::GetMovePath({1, 2, 50}, {5, 6, 99}, 5);
    ASSERT_EQ(five.size(), 5u);
    EXPECT_FLOAT_EQ(five[0].y, 2.4f);
    EXPECT_FLOAT_EQ(five[0].z, 50.0f);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FLOAT_EQ(five[i].z, 99.0f);
        EXPECT_NEAR(five[i].x, 1.0f + 0.8f * static_cast<float>(i), 1e-5f);
        const float offset = five[i].y - 2.4f;
        // The offsets vary within a range, so bounds are checked instead of values: odd points lie
        // 0.05 to 0.15 above the base line, even ones as far below. The 1e-5 absorbs float
        // rounding from subtracting 2.4f.
        if (i % 2 == 1) {
            EXPECT_TRUE(offset >= 0.05f - 1e-5f && offset <= 0.15f + 1e-5f) << offset;
        } else {
            EXPECT_TRUE(offset <= -0.05f + 1e-5f && offset >= -0.15f - 1e-5f) << offset;
        }
    }
    EXPECT_FLOAT_EQ(five[4].y, 6.0f);
}

TEST_F(FlyRewardTest, AnOfferPendingAtNoIncomeIsWithdrawnInsteadOfPilingUpTweens) {
    OpenHud();
    StartEarning();
    StepFor(60.5f, 0.25f);
    ASSERT_TRUE(OfferShown());
    // A world reset with the offer pending: no income, the offer still flagged.
    Fly().Hide();
    BoostMgr::Instance().IsShowFly = true;
    FactoryMgr::Instance().FactorysPerSecondIncome = 0.0;
    FactoryMgr::Instance().FactorysBaseSecondIncome = 0.0;
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_FALSE(OfferShown());
    EXPECT_FALSE(BoostMgr::Instance().IsShowFly) << "the offer is withdrawn";
    EXPECT_EQ(engine::Tweener::Main().ActiveCount(), 0u);
}

TEST_F(FlyRewardTest, CoinOfferIsFiveMinutesOfIncomeRaisedByFreeCashResearch) {
    OpenHud();
    StartEarning();
    FactoryMgr::Instance().BoostOpen = false;
    FactoryMgr::Instance().FactorysPerSecondIncome = 30.0;  // as if boosted: not what is paid
    FactoryMgr::Instance().FactorysBaseSecondIncome = 10.0;
    // Draws until a Coin offer comes up (Coin and Boost are equally likely).
    for (int i = 0; i < 64; ++i) {
        Fly().Show();
        if (Fly().curRewardType == FlyRewardType::Coin) break;
    }
    ASSERT_EQ(Fly().curRewardType, FlyRewardType::Coin);
    EXPECT_DOUBLE_EQ(Fly().reward, 3000.0);

    UpgradeInfo* freeCash = nullptr;
    for (UpgradeInfo* item : UpgradeMgr::Instance().GetTypeList(UpgradeType::Common)) {
        if (item->refUpgrade->ProfitType == ProfitType::FreeCash) freeCash = item;
    }
    ASSERT_NE(freeCash, nullptr);
    // Lucky Balloons: 0.2 a level.
    freeCash->SetLv(2);
    const float profit = UpgradeMgr::Instance().GetProfit(ProfitType::FreeCash);
    do {
        Fly().Show();
    } while (Fly().curRewardType != FlyRewardType::Coin);
    EXPECT_DOUBLE_EQ(Fly().reward, 3000.0 * static_cast<double>(1.0f + profit));
    EXPECT_NEAR(Fly().reward, 4200.0, 1e-3);

    // While the speed boost runs only cash is offered.
    FactoryMgr::Instance().OpenBoost();
    for (int i = 0; i < 20; ++i) {
        Fly().Show();
        EXPECT_EQ(Fly().curRewardType, FlyRewardType::Coin);
    }
}

TEST_F(FlyRewardTest, TakingTheCashWithATicketPaysOnceAndTheCloseButtonPaysNothing) {
    OpenHud();
    StartEarning();
    testing::MsgRecorder flyCoin(SendType::ShowFlyCoin);
    testing::MsgRecorder clock(SendType::SetTimeGo);
    FlyRewardWindow::OpenWindow(FlyRewardType::Coin, 4321.0);
    Step();
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("FlyRewardWindow"));
    const std::string bg = "Win_FlyRewardWindow/Root/BG";
    EXPECT_EQ(TextAt(bg + "/BG/txtCount"), ToolMgr::Instance().ACNum(4321.0));
    EXPECT_TRUE(Shown(bg + "/btnCollect"));
    EXPECT_FALSE(Shown(bg + "/btnBoost"));
    EXPECT_FALSE(Shown(bg + "/Text (1)"));
    ASSERT_EQ(clock.count(), 1u);
    EXPECT_FALSE(clock.last()[0].AsBool());

    // No ticket and no advert ready: nothing granted, the window stays.
    engine::LogCapture log;
    const double cash = CurrencyMgr::Instance().Gold();
    ASSERT_TRUE(Tap(bg + "/btnCollect"));
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), cash);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "FlyRewardWindow: advert fly_coin failed"));
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("FlyRewardWindow"));

    CurrencyMgr::Instance().SetNotAdsTicket(2);
    ASSERT_TRUE(Tap(bg + "/btnCollect"));
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), cash + 4321.0);
    EXPECT_EQ(CurrencyMgr::Instance().NotAdsTicket(), 1);
    EXPECT_EQ(flyCoin.count(), 1u);
    EXPECT_EQ(flyCoin.last()[2].AsInt(), FlyRewardWindow::kFlyCoinCount);
    StepFor(1.0f);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("FlyRewardWindow"));
    EXPECT_TRUE(clock.last()[0].AsBool());

    // A late second report of the same offer pays nothing.
    FlyRewardWindow::Instance()->GrantReward();
    // ... and the close button of a new offer neither.
    FlyRewardWindow::OpenWindow(FlyRewardType::Boost);
    StepFor(3.0f);  // it grows in, and the advert's message of before goes
    EXPECT_TRUE(Shown(bg + "/btnBoost"));
    EXPECT_EQ(TextAt(bg + "/Text (1)"), "SPEED UP YOUR TRAIN FOR 3 MIN!");
    ASSERT_TRUE(Tap(bg + "/btnClose"));
    StepFor(1.0f);
    EXPECT_FALSE(FactoryMgr::Instance().BoostOpen);
    EXPECT_EQ(CurrencyMgr::Instance().NotAdsTicket(), 1);
}

TEST_F(FlyRewardTest, TappingTheOfferHidesItAndOpensItsWindow) {
    OpenHud();
    StartEarning();
    StepFor(60.5f, 0.25f);
    ASSERT_TRUE(OfferShown());
    ASSERT_TRUE(Tap("Win_MainWindow/Root/FlyReward/Button"));
    EXPECT_FALSE(OfferShown());
    EXPECT_FALSE(BoostMgr::Instance().IsShowFly);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("FlyRewardWindow"));
    EXPECT_EQ(FlyRewardWindow::Instance()->curRewardType, Fly().curRewardType);

    // The Boost offer, taken with a ticket, starts the speed boost.
    CurrencyMgr::Instance().SetNotAdsTicket(1);
    FlyRewardWindow::OpenWindow(FlyRewardType::Boost);
    Step();
    ASSERT_TRUE(Tap("Win_FlyRewardWindow/Root/BG/btnBoost"));
    EXPECT_TRUE(FactoryMgr::Instance().BoostOpen);
}

}  // namespace
}  // namespace catline
