// The shop and the currency bar's close button: the bar shows it while the shop is open and
// gives the clock back however the shop closes (its button, the back key, from elsewhere).
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "model/shop/ShopMgr.h"
#include "ui/hud/HudFixture.h"
#include "ui/windows/TopDataWindow.h"

namespace catline {
namespace {

constexpr const char* kBarClose = "Win_TopDataWindow/Root/up/btnClose";
constexpr const char* kBarClock = "Win_TopDataWindow/Root/up/Time";

class ShopBarCloseTest : public testing::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        ShopMgr::Instance().Init();
        WindowMgr::Instance().OpenWindow("TopDataWindow");
        UiFrame();
    }
    void OpenShop() {
        WindowMgr::Instance().OpenWindow("ShopWindow");
        Run(0.4f);
        ASSERT_TRUE(WindowMgr::Instance().IsOpen("ShopWindow"));
        EXPECT_TRUE(Shown(kBarClose));
        EXPECT_FALSE(Shown(kBarClock));
        EXPECT_EQ(TopDataWindow::Instance()->closeWindowName, "ShopWindow");
    }
    void ExpectBarClear() {
        EXPECT_FALSE(WindowMgr::Instance().IsOpen("ShopWindow"));
        EXPECT_FALSE(Shown(kBarClose));
        EXPECT_TRUE(Shown(kBarClock));
        EXPECT_TRUE(TopDataWindow::Instance()->closeWindowName.empty());
    }
};

TEST_F(ShopBarCloseTest, TheBarGetsItsClockBackHoweverTheShopCloses) {
    OpenShop();
    ASSERT_TRUE(Tap(kBarClose));
    Run(0.4f);
    ExpectBarClear();

    OpenShop();
    EXPECT_TRUE(WindowMgr::Instance().CloseTopWindow()) << "the back key";
    Run(0.4f);
    ExpectBarClear();
    EXPECT_FALSE(Press(kBarClose)) << "no dead close button is left behind";

    OpenShop();
    WindowMgr::Instance().CloseWindow("ShopWindow");
    Run(0.4f);
    ExpectBarClear();
}

TEST_F(ShopBarCloseTest, AnEmptyNameClearsTheBarAndTheClockStaysHiddenUnderTheCloseButton) {
    OpenShop();
    // A window opening over the shop asks for the clock back: the close button keeps its place.
    Send::SendMsg(SendType::SetTimeGo, {true});
    EXPECT_FALSE(Shown(kBarClock));
    EXPECT_TRUE(Shown(kBarClose));
    Send::SendMsg(SendType::ShowTopClose, {MsgValue(std::string())});
    EXPECT_FALSE(Shown(kBarClose));
    EXPECT_TRUE(Shown(kBarClock));
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("ShopWindow")) << "clearing closes nothing";
}

TEST_F(ShopBarCloseTest, EveryRowCanBeScrolledIntoViewAndEachOpeningStartsAtTheTop) {
    OpenShop();
    auto* scroll = Find("Win_ShopWindow/Root/Scroll")->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    const auto* viewport =
        Find("Win_ShopWindow/Root/Scroll")->GetComponent<engine::RectTransform>();
    const size_t boosts = ShopMgr::Instance().GetTypeList(ItemType::Boost).size();
    ASSERT_GT(boosts, 0u);
    const std::string last =
        "Win_ShopWindow/Root/Scroll/groups/Boost/plane/item" + std::to_string(boosts);
    const auto* row = Find(last)->GetComponent<engine::RectTransform>();
    // The shipped list is longer than the panel: its last row starts below it, then scrolls in.
    EXPECT_LT(row->worldRect().yMin, viewport->worldRect().yMin);
    scroll->SetNormalizedPosition({0.0f, 0.0f});
    UiFrame();
    EXPECT_GE(row->worldRect().yMin, viewport->worldRect().yMin - 0.5f);
    EXPECT_LE(row->worldRect().yMax, viewport->worldRect().yMax + 0.5f);
    // Closed and opened again: back at the top.
    ASSERT_TRUE(Tap(kBarClose));
    Run(0.4f);
    OpenShop();
    EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f, 1e-3f);
}

TEST_F(ShopBarCloseTest, ARowNamingAMissingBoostIsLoggedKeepsItsLayoutAndSellsNothing) {
    // Row 5 ("x2 1h") now names boost row 99, which does not exist.
    std::vector<RefShop> rows;
    for (const auto& [id, row] : RefShop::cacheMap) rows.push_back(row);
    RefShop::cacheMap.Clear();
    for (RefShop row : rows) {
        if (row.ItemId == 5) row.Value = 99;
        RefShop::cacheMap.Set(row.ItemId, row);
    }
    ShopMgr::Instance().Init();
    CurrencyMgr::Instance().SetDiamond(500);
    engine::LogCapture log;
    OpenShop();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "BoostInfo is null!"));
    const std::string row = "Win_ShopWindow/Root/Scroll/groups/Boost/plane/item1/BG";
    EXPECT_EQ(TextAt(row + "/txtCount"), "") << "the row keeps its layout texts";
    ASSERT_TRUE(Tap(row + "/btnBuy"));
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), 500.0) << "nothing is taken";
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("MsgTipWindow")) << "no false shortage message";
    EXPECT_EQ(BoostMgr::Instance().GetBoostMulDes(), "");
    // The next row still sells.
    ASSERT_TRUE(Tap("Win_ShopWindow/Root/Scroll/groups/Boost/plane/item2/BG/btnBuy"));
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), 475.0);
}

}  // namespace
}  // namespace catline
