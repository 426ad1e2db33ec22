// The research window: rows priced and bought through their buttons (one level, ten, as many
// as affordable), the free level for an advert, the Epic tab in diamonds, the remembered tab and
// the scroll back to the top.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/ScrollRect.h"
#include "framework/tools/ToolMgr.h"
#include "ui/upgrade/UpgradeView.h"
#include "ui/upgrade/UpgradeWindow.h"

namespace catline {
namespace {

constexpr const char* kUpgradeWin = "Win_UpgradeWindow/Root/BG";

// The tests set the balance by hand after StartEarning, which leaves what remains of its 1e6 cash,
// then run a frame before reading or tapping a row.
class UpgradeWindowTest : public testing::HudFixture {
protected:
    // Opens the window and runs ten frames of 0.05 s, so checks and taps come after its opening.
    // The economy steps in those frames too, so balances a test relies on are set after this call.
    UpgradeWindow& Open() {
        WindowMgr::Instance().OpenWindow("UpgradeWindow");
        StepFor(0.5f, 0.05f);
        UpgradeWindow* window = UpgradeWindow::Instance();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    // The path of the paid button of the first row of a tab ("Common" or "Epic").
    static std::string Row(const std::string& tab, int index = 1) {
        // Gives the row itself; callers append the part they want, such as "/BG/Btns/btnUpgrade".
        // The index counts from 1 while Item counts from 0, so Row("Common", 2) shows
        // Item(UpgradeType::Common, 1).
        return std::string(kUpgradeWin) + "/" + tab + "/panel/upgrades/upgrade_" +
               std::to_string(index);
    }
    // Refers to the manager's own object, not a copy, so Lv() read after a tap gives the level
    // just bought. The position must lie inside the type's list.
    static UpgradeInfo& Item(UpgradeType type, int position = 0) {
        return *UpgradeMgr::Instance().GetTypeList(type)[static_cast<size_t>(position)];
    }
};

TEST_F(UpgradeWindowTest, APaidRowIsBoughtThroughItsButtonAndGreysOutWhenUnaffordable) {
    StartEarning();
    UpgradeWindow& window = Open();
    UpgradeInfo& first = Item(UpgradeType::Common);
    const double cost = first.GetCost();
    // One more than the price: the purchase leaves exactly 1, too little for the next level, so
    // the same row turns grey further down.
    CurrencyMgr::Instance().SetGold(cost + 1.0);
    StepFor(0.1f);
    const std::string row = Row("Common");
    EXPECT_EQ(TextAt(row + "/BG/txtName"), first.refUpgrade->Name);
    EXPECT_EQ(TextAt(row + "/BG/txtLv"), "LV 0");
    EXPECT_EQ(TextAt(row + "/BG/fillBg/Text"), " ");
    EXPECT_EQ(TextAt(row + "/BG/Btns/btnUpgrade/txtCount"), ToolMgr::Instance().ACNum(cost));
    EXPECT_FALSE(Shown(row + "/BG/Btns/btnUpgrade/unactive"));
    EXPECT_FALSE(Shown(row + "/BG/Btns/btnAds"));

    ASSERT_TRUE(Tap(row + "/BG/Btns/btnUpgrade"));
    EXPECT_EQ(first.Lv(), 1);
    // An exact balance also requires that the frame run after SetGold pays nothing into the
    // wallet.
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), 1.0);
    EXPECT_EQ(TextAt(row + "/BG/txtLv"), "LV 1");
    EXPECT_EQ(TextAt(row + "/BG/fillBg/Text"), first.GetProfitStr(0));
    // Now unaffordable: grey, and the free level for an advert is offered.
    EXPECT_TRUE(Shown(row + "/BG/Btns/btnUpgrade/unactive"));
    EXPECT_TRUE(Shown(row + "/BG/Btns/btnAds"));
    EXPECT_EQ(TextAt(row + "/BG/Btns/btnAds/Text"), "level+1");
    // Tap succeeds on the greyed button as well, so the refusal shows in the unchanged level and
    // not in the result of Tap.
    ASSERT_TRUE(Tap(row + "/BG/Btns/btnUpgrade"));  // taps take no effect
    EXPECT_EQ(first.Lv(), 1);
    EXPECT_EQ(window.upgradeType, UpgradeType::Common);
}

TEST_F(UpgradeWindowTest, TheFreeLevelComesOnlyWithTheAdvertAndOnlyOnce) {
    StartEarning();
    Open();
    // The advert button appears only while the paid level is unaffordable, so the cash has to go
    // first.
    CurrencyMgr::Instance().SetGold(0.0);
    StepFor(0.1f);
    UpgradeInfo& first = Item(UpgradeType::Common);
    const std::string free = Row("Common") + "/BG/Btns/btnAds";
    ASSERT_TRUE(Shown(free));

    engine::LogCapture log;
    ASSERT_TRUE(Tap(free));  // no ticket, no advert ready
    EXPECT_EQ(first.Lv(), 0);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "UpgradeView: advert FreeUpgrade failed"));

    // A single ticket, so the 0 left at the end means one ticket was spent for the one level
    // gained.
    CurrencyMgr::Instance().SetNotAdsTicket(1);
    StepFor(3.0f);  // the message of the failed advert goes
    ASSERT_TRUE(Tap(free));
    EXPECT_EQ(first.Lv(), 1);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), 0.0) << "free means free";
    EXPECT_EQ(CurrencyMgr::Instance().NotAdsTicket(), 0);
}

TEST_F(UpgradeWindowTest, TenAtOnceAndMaxArePricedBeforeTheTapAndCostWhatSingleLevelsWould) {
    StartEarning();
    UpgradeWindow& window = Open();
    UpgradeInfo& first = Item(UpgradeType::Common);
    // What ten single purchases cost, level by level.
    double ten = 0.0;
    // GetCostAt takes the level a purchase starts from: 0 to 9 are the ten steps from level 0 to
    // level 10.
    for (int lv = 0; lv < 10; ++lv) ten += first.GetCostAt(lv, 0.0f);
    // With a top level of 10, one x10 purchase finishes the row, which is why "over" replaces the
    // button below.
    ASSERT_EQ(first.refUpgrade->Max, 10);
    CurrencyMgr::Instance().SetGold(ten + 5.0);

    // Each call moves one place along x1, x10, max and back to x1, so the later calls in this test
    // depend on how many came before.
    window.ChangeBuyAmount();  // x10
    ASSERT_EQ(window.buyAmount, BuyAmount::Ten);
    StepFor(0.1f);
    const std::string btn = Row("Common") + "/BG/Btns/btnUpgrade";
    EXPECT_EQ(TextAt(std::string(kUpgradeWin) + "/btnAmount/Text"), "x10");
    EXPECT_EQ(TextAt(btn + "/txtCount"), ToolMgr::Instance().ACNum(ten));
    EXPECT_EQ(TextAt(btn + "/txtAmount"), "x10");
    ASSERT_TRUE(Tap(btn));
    EXPECT_EQ(first.Lv(), 10);
    EXPECT_NEAR(CurrencyMgr::Instance().Gold(), 5.0, 1.0);
    EXPECT_TRUE(Shown(Row("Common") + "/BG/over"));
    EXPECT_FALSE(Shown(btn));

    // Max: as many levels of the second row as the cash covers.
    UpgradeInfo& second = Item(UpgradeType::Common, 1);
    const double three =
        second.GetCostAt(0, 0.0f) + second.GetCostAt(1, 0.0f) + second.GetCostAt(2, 0.0f);
    // One short of a fourth level. With prices of 10, 20, 30 and 40, three levels cost 60 and the
    // cash would be 99, where four need 100.
    CurrencyMgr::Instance().SetGold(three + second.GetCostAt(3, 0.0f) - 1.0);
    window.ChangeBuyAmount();  // max
    StepFor(0.1f);
    // Planned before the tap, because the result depends on the row's level and the cash, and the
    // tap changes both. The label and the level bought must then agree with it.
    const UpgradeBuyPlan plan = PlanUpgrade(second, BuyAmount::Max, CurrencyMgr::Instance().Gold());
    EXPECT_EQ(plan.levels, 3);
    EXPECT_DOUBLE_EQ(plan.cost, three);
    EXPECT_EQ(TextAt(Row("Common", 2) + "/BG/Btns/btnUpgrade/txtAmount"), "x3");
    ASSERT_TRUE(Tap(Row("Common", 2) + "/BG/Btns/btnUpgrade"));
    EXPECT_EQ(second.Lv(), 3);

    // An unaffordable ten shows its price greyed and buys nothing.
    window.ChangeBuyAmount();  // x1
    window.ChangeBuyAmount();  // x10
    // Enough for one level but not for ten: x10 must refuse outright and not buy the part that is
    // affordable.
    CurrencyMgr::Instance().SetGold(second.GetCost());
    StepFor(0.1f);
    EXPECT_TRUE(Shown(Row("Common", 2) + "/BG/Btns/btnUpgrade/unactive"));
    ASSERT_TRUE(Tap(Row("Common", 2) + "/BG/Btns/btnUpgrade"));
    EXPECT_EQ(second.Lv(), 3);
}

// Works on PlanUpgrade and BuyUpgrade directly, without opening the window.
TEST_F(UpgradeWindowTest, ResearchCostLevelsArePricedWithTheDiscountTheyBringThemselves) {
    StartEarning();
    UpgradeInfo* grants = nullptr;
    for (UpgradeInfo* item : UpgradeMgr::Instance().GetTypeList(UpgradeType::Common)) {
        if (item->refUpgrade->ProfitType == ProfitType::ResearchCost) grants = item;
    }
    ASSERT_NE(grants, nullptr);
    // The huge budget keeps cash from limiting the plan, so only the amount asked for and the
    // row's top level do.
    const UpgradeBuyPlan plan = PlanUpgrade(*grants, BuyAmount::Ten, 1e30);
    // Exactly the planned price: a plan that came out too low would stop the purchase short of
    // Max, and one too high would leave cash over.
    CurrencyMgr::Instance().SetGold(plan.cost);
    EXPECT_EQ(BuyUpgrade(*grants, BuyAmount::Ten), grants->refUpgrade->Max);
    // The tolerance scales with the price, since rounding in a sum of doubles grows with its size.
    EXPECT_NEAR(CurrencyMgr::Instance().Gold(), 0.0, 1e-6 * plan.cost);
}

TEST_F(UpgradeWindowTest, EpicResearchSpendsDiamondsAndTheTabIsKeptBetweenOpenings) {
    StartEarning();
    UpgradeWindow& window = Open();
    ASSERT_TRUE(Tap(std::string(kUpgradeWin) + "/btnEpic"));
    EXPECT_EQ(window.upgradeType, UpgradeType::Epic);
    EXPECT_TRUE(Shown(std::string(kUpgradeWin) + "/Epic"));
    EXPECT_FALSE(Shown(std::string(kUpgradeWin) + "/Common"));

    UpgradeInfo& epic = Item(UpgradeType::Epic);
    // Exactly one level's price in diamonds, so the purchase must end at 0, while the cash noted
    // next must not move.
    CurrencyMgr::Instance().SetDiamond(epic.GetCost());
    const double cash = CurrencyMgr::Instance().Gold();
    StepFor(0.1f);
    ASSERT_TRUE(Tap(Row("Epic") + "/BG/Btns/btnUpgrade"));
    EXPECT_EQ(epic.Lv(), 1);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), 0.0);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), cash);
    EXPECT_FALSE(Shown(Row("Epic") + "/BG/Btns/btnAds")) << "no free epic levels";

    // Scrolled down, closed and reopened: the Epic tab again, at its top.
    auto* scroll =
        Find(std::string(kUpgradeWin) + "/Epic/panel")->GetComponent<engine::ScrollRect>();
    scroll->MoveContent({0, 400});
    StepFor(0.1f);
    // Proves the list really moved; without this the check for offset 0 after reopening would pass
    // even if nothing scrolled back.
    EXPECT_GT(scroll->ScrollOffset().y, 100.0f);
    ASSERT_TRUE(Tap(std::string(kUpgradeWin) + "/btnClose"));
    StepFor(0.5f);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("UpgradeWindow"));
    Open();
    // The window and scroll pointers date from before the close, so these checks rely on the
    // closed window being kept and shown again.
    EXPECT_EQ(window.upgradeType, UpgradeType::Epic);
    EXPECT_TRUE(Shown(std::string(kUpgradeWin) + "/Epic"));
    EXPECT_NEAR(scroll->ScrollOffset().y, 0.0f, 0.5f);
}

TEST_F(UpgradeWindowTest, ARowWhoseIconIsMissingLogsAndStillWorks) {
    StartEarning();
    UpgradeInfo& first = Item(UpgradeType::Common);
    // The copy changes only the icon and index, so name, prices and top level stay those of the
    // real row.
    RefUpgrade broken = *first.refUpgrade;
    broken.Icon = "no_such_icon";
    broken.Index = 9999;  // another row: its static texts are written again
    const RefUpgrade* original = first.refUpgrade;
    // Swapped in before Open, as is the log capture, because the missing sprite is reported while
    // the window opens.
    first.refUpgrade = &broken;
    engine::LogCapture log;
    Open();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Sprite is null SampleUI/no_such_icon"));
    CurrencyMgr::Instance().SetGold(first.GetCost());
    StepFor(0.1f);
    ASSERT_TRUE(Tap(Row("Common") + "/BG/Btns/btnUpgrade"));
    EXPECT_EQ(first.Lv(), 1);
    // The item belongs to the manager and outlives this test, while the copy is a local, so the
    // pointer goes back to the table's row.
    first.refUpgrade = original;
}

}  // namespace
}  // namespace catline
