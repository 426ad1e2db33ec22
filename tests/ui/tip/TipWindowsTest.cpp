// The tip column of the HUD and the three tip windows from the shipped layouts and tables: the
// cash gift after 130 s paid once (or ten times for an advert), the treasure chest sold, the
// guide tips that lead somewhere, tips given back however their windows close, wrong input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/LocalSave.h"
#include "model/shop/ShopMgr.h"
#include "model/spin/SpinMgr.h"
#include "model/tip/TipMgr.h"
#include "support/MsgRecorder.h"
#include "ui/hud/HudFixture.h"
#include "ui/tip/GoldItemWindow.h"
#include "ui/tip/TipGiftWindow.h"
#include "ui/tip/TipGuideWindow.h"

namespace catline {
namespace {

constexpr const char* kColumn = "Win_MainWindow/Root/Top/LeftPanel/Tip";
constexpr const char* kGift = "Win_TipGiftWindow/Root/BG";
constexpr const char* kGuide = "Win_TipGuideWindow/Root/BG";
constexpr const char* kChest = "Win_GoldItemWindow/Root";

class TipWindowsTest : public testing::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        SpinMgr::Instance().Init();
        ShopMgr::Instance().Init();
        TipMgr::Instance().Init();
        OpenHud();
        StartEarning();
        CurrencyMgr::Instance().SetGold(0);
        income = FactoryMgr::Instance().GetRewardPerSecondIncome();
        ASSERT_GT(income, 0.0);
    }
    // Play with the tip timers running as the game's frame runs them.
    void Play(float seconds) {
        const float step = 0.1f;
        for (float t = 0; t < seconds - 1e-4f; t += step) {
            Step(step);
            TipMgr::Instance().Update(step);
        }
    }
    static TipGift& Gifts() { return TipMgr::Instance().tipGift; }
    // The path of the column's button that shows this icon, or "" when none does.
    static std::string ButtonWith(const std::string& icon) {
        engine::GameObject* column = Find(kColumn);
        for (engine::Transform* child : column->transform().children()) {
            const std::string path = std::string(kColumn) + "/" + child->gameObject().name();
            if (!child->gameObject().activeSelf()) continue;
            auto* image = Find(path + "/BtnInformation/Image")->GetComponent<engine::Image>();
            if (image->sprite() && image->sprite()->name == icon) return path + "/BtnInformation";
        }
        return "";
    }
    // r in income x r x share, which must be a whole number from 10 to 29.
    int Draw(double reward, double share) const {
        const double r = reward / (income * share);
        EXPECT_NEAR(r, std::round(r), 1e-6) << reward;
        // The bounds hold for the whole draw: the quotient itself may land a hair below 10.
        const int draw = static_cast<int>(std::lround(r));
        EXPECT_GE(draw, 10) << r;
        EXPECT_LE(draw, 29) << r;
        return draw;
    }

    double income = 0.0;
};

TEST_F(TipWindowsTest, TheCashGiftComesAfter130SecondsAndPaysItsRewardOnceOrTenTimesForAnAdvert) {
    Play(129.0f);
    EXPECT_EQ(ButtonWith("chest_16"), "") << "not before 130 s";
    Play(1.5f);
    const std::string button = ButtonWith("chest_16");
    ASSERT_NE(button, "");
    EXPECT_EQ(Gifts().curShowCount, 1);

    // Tapped: the button goes, the gift stays out until its window closes.
    ASSERT_TRUE(Tap(button));
    EXPECT_EQ(ButtonWith("chest_16"), "");
    EXPECT_EQ(Gifts().curShowCount, 1);
    TipGiftWindow* window = TipGiftWindow::Instance();
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("TipGiftWindow"));
    const double reward = window->reward;
    const int r = Draw(reward, static_cast<double>(0.3f));
    EXPECT_DOUBLE_EQ(reward, income * r * static_cast<double>(0.3f));
    EXPECT_EQ(TextAt(std::string(kGift) + "/title"), "RANDOM GIFT");
    EXPECT_EQ(TextAt(std::string(kGift) + "/txtDesc"), "A happy passenger left you a tip!");
    EXPECT_EQ(TextAt(std::string(kGift) + "/txtCount"), ToolMgr::Instance().ACNum(reward));
    EXPECT_EQ(TextAt(std::string(kGift) + "/btnAD/txtCount"),
              ToolMgr::Instance().ACNum(reward * 10));
    EXPECT_EQ(TextAt(std::string(kGift) + "/btnAD/layout/Text"), "x10");
    // The plain collect button shows after two seconds.
    EXPECT_FALSE(Shown(std::string(kGift) + "/btnOK"));
    Run(2.1f);
    ASSERT_TRUE(Tap(std::string(kGift) + "/btnOK"));
    Press(std::string(kGift) + "/btnOK");  // a second tap while it closes pays nothing more
    Run(0.5f);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), std::round(reward));
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("TipGiftWindow"));
    EXPECT_EQ(Gifts().curShowCount, 0) << "back in its group";

    // The next gift, for an advert (an ad-skip ticket here): ten times, never both.
    Gifts().firstGift = true;  // the next interval asks for cash for sure
    Play(121.0f);
    ASSERT_NE(ButtonWith("chest_16"), "");
    ASSERT_TRUE(Tap(ButtonWith("chest_16")));
    const double second = window->reward;
    Draw(second, static_cast<double>(0.3f));
    EXPECT_TRUE(Shown(std::string(kGift) + "/btnOK")) << "from the second opening at once";
    const double before = CurrencyMgr::Instance().Gold();
    CurrencyMgr::Instance().SetNotAdsTicket(1);
    ASSERT_TRUE(Tap(std::string(kGift) + "/btnAD"));
    Run(0.5f);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold() - before, std::round(second * 10.0));
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("TipGiftWindow"));
}

TEST_F(TipWindowsTest, AGiftClosedWithoutCollectingIsGivenBackAndPaysNothing) {
    Play(130.5f);
    ASSERT_TRUE(Tap(ButtonWith("chest_16")));
    ASSERT_TRUE(Tap(std::string(kGift) + "/btnClose"));
    Run(0.5f);
    EXPECT_EQ(Gifts().curShowCount, 0);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), 0.0);
    // Given back by the back key as well.
    Gifts().firstGift = true;
    Play(120.5f);
    ASSERT_TRUE(Tap(ButtonWith("chest_16")));
    EXPECT_TRUE(WindowMgr::Instance().CloseTopWindow());
    Run(0.5f);
    ASSERT_NE(ButtonWith("Upgrade_Treasure"), "") << "the chest of 180 s is out meanwhile";
    EXPECT_EQ(Gifts().curShowCount, 1) << "only the chest is still out";
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), 0.0);
}

TEST_F(TipWindowsTest, TheTreasureChestComesAt180SecondsAndSellsForThreeTimesItsDraw) {
    Play(180.5f);
    const std::string chest = ButtonWith("Upgrade_Treasure");
    ASSERT_NE(chest, "") << "the first line has a map: the treasure icon";
    // With the cash gift still out both gift tips are out, and the column holds both.
    EXPECT_EQ(Gifts().curShowCount, 2);
    const auto* grid = Find(kColumn)->GetComponent<engine::GridLayoutGroup>();
    EXPECT_FLOAT_EQ(Find(kColumn)->GetComponent<engine::RectTransform>()->sizeDelta.y,
                    static_cast<float>(TipMgr::Instance().tipGuide.curShowCount + 2) *
                        (grid->cellSize.y + grid->spacing.y));
    ASSERT_TRUE(Tap(chest));
    GoldItemWindow* window = GoldItemWindow::Instance();
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("GoldItemWindow"));
    const double reward = window->reward;
    EXPECT_DOUBLE_EQ(reward, income * Draw(reward, 3.0) * 3.0);
    EXPECT_EQ(TextAt(std::string(kChest) + "/title/txtTitle"), "TREASURE CHEST!");
    EXPECT_EQ(TextAt(std::string(kChest) + "/txtCount"), ToolMgr::Instance().ACNum(reward));
    ASSERT_TRUE(Tap(std::string(kChest) + "/btnOK"));
    Run(0.5f);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), std::round(reward));
    EXPECT_EQ(Gifts().curShowCount, 1) << "the chest is back, the cash gift still out";
}

TEST_F(TipWindowsTest, TheBackKeyOnTheTreasureChestSellsItAsItsButtonDoes) {
    Play(180.5f);
    const std::string chest = ButtonWith("Upgrade_Treasure");
    ASSERT_NE(chest, "");
    ASSERT_TRUE(Tap(chest));
    Run(0.5f);
    const double reward = GoldItemWindow::Instance()->reward;
    ASSERT_GT(reward, 0.0);
    EXPECT_TRUE(WindowMgr::Instance().CloseTopWindow()) << "the back key";
    Run(0.5f);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("GoldItemWindow"));
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), std::round(reward));
    EXPECT_EQ(Gifts().curShowCount, 1) << "the chest is back";
}

TEST_F(TipWindowsTest, GuideTipsLeadWhereTheyPointAndTheirTapIsStored) {
    TipGuide& guides = TipMgr::Instance().tipGuide;
    // The spin guide, ready now.
    TipGuideInfo* spin = nullptr;
    for (auto& tip : guides.infoList) {
        auto* guide = static_cast<TipGuideInfo*>(tip.get());
        if (guide->GuideType() == TipGuideType::Spin) spin = guide;
    }
    ASSERT_NE(spin, nullptr);
    spin->Use();
    TipGroup::ShowTip(*spin);
    ASSERT_TRUE(Tap(ButtonWith("tip!03")));
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("TipGuideWindow"));
    EXPECT_EQ(TextAt(std::string(kGuide) + "/txtDesc"), "Spin the wheel for a prize!");
    EXPECT_EQ(TextAt(std::string(kGuide) + "/btnOK/Text"), "GO");
    EXPECT_EQ(Find(std::string(kGuide) + "/icon")->GetComponent<engine::Image>()->sprite()->name,
              "guide_spin");
    EXPECT_EQ(spin->ShowCount(), 1);
    EXPECT_FALSE(spin->IsShow());
    EXPECT_EQ(LocalSave::GetInt("TIP_GUIDE_KEY_" + std::to_string(spin->refTipGuide->Index)), 1);
    ASSERT_TRUE(Tap(std::string(kGuide) + "/btnOK"));
    Run(0.5f);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("SpinWindow"));
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("TipGuideWindow"));
    EXPECT_EQ(guides.curShowCount, 0) << "back in its group";
    EXPECT_FLOAT_EQ(spin->curTime, spin->refTipGuide->Time) << "counting down again";
}

TEST_F(TipWindowsTest, WrongTipsAreRefusedWithALogLineAndAGiftWithoutAWindowGoesBackAtOnce) {
    engine::LogCapture log;
    TipInfo* guide = TipMgr::Instance().tipGuide.infoList.front().get();
    TipGiftWindow::Instance()->OpenWindow(guide);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "tipGiftInfo cant be null"));
    GoldItemWindow::Instance()->OpenWindow(nullptr);
    TipGuideWindow::Instance()->SetData(Gifts().infoList.front().get());
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "tipGuideInfo cant be null"));
    WindowMgr::Instance().OpenWindow("TipGuideWindow");
    Run(0.5f);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "TipGuideInfo is null!"));
    EXPECT_EQ(WindowMgr::Instance().OpenWindowNames(), (std::vector<std::string>{"MainWindow"}));

    // A gift row of type None would open nothing: its tap gives it back.
    RefTipGift none;
    none.Index = 99;
    none.TipGiftType = TipGiftType::None;
    TipGiftInfo tip(&Gifts(), &none);
    Gifts().ChangeShowCount(1);
    TipGroup::ShowTip(tip);
    std::string button;
    for (engine::Transform* child : Find(kColumn)->transform().children()) {
        if (child->gameObject().activeSelf()) {
            button = std::string(kColumn) + "/" + child->gameObject().name() + "/BtnInformation";
        }
    }
    ASSERT_TRUE(Tap(button));
    EXPECT_EQ(Gifts().curShowCount, 0);
    EXPECT_EQ(WindowMgr::Instance().OpenWindowNames(), (std::vector<std::string>{"MainWindow"}));
}

}  // namespace
}  // namespace catline
