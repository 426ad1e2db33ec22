/*
 * Checks how shop rows are grouped, priced, paid for and granted, using the fixture's small item
 * table. Each test calls Boot() first and then sets the balances or income it needs, because Buy
 * takes its price from the same CurrencyMgr that a time-warp row pays into. Outcomes are read back
 * from those balances, the boost timer, recorded messages and the captured log. A refused purchase
 * has to leave the balances as they were.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "framework/save/LocalSave.h"
#include "model/MetaFixture.h"
#include "support/MsgRecorder.h"

namespace catline {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::MsgRecorder;

// Items: 1 one hour for 50 diamonds, 2 one minute for 1000 cash, 3 a free x2 boost, 4 a task
// row, 5 an advert row, 6 a boost row naming no boost, 7 an x4 boost for 150 diamonds.
class ShopMgrTest : public testing::MetaFixture {
protected:
    static ShopMgr& Shop() { return ShopMgr::Instance(); }
    // The id must be in the table: GetItemInfo gives null for an unknown one such as 42, and this
    // dereferences the result.
    static ShopItemInfo& Item(int id) { return *Shop().GetItemInfo(id); }
    static CurrencyMgr& Currency() { return CurrencyMgr::Instance(); }
};

TEST_F(ShopMgrTest, ItemsAreGroupedByKindInTableOrder) {
    Boot();
    ASSERT_EQ(Shop().GetTypeList(ItemType::TimeWarp).size(), 4u);
    EXPECT_EQ(Shop().GetTypeList(ItemType::TimeWarp)[1].refShop->ItemId, 2);
    EXPECT_EQ(Shop().GetTypeList(ItemType::Boost).size(), 3u);
    EXPECT_EQ(Shop().GetItemInfo(42), nullptr);
    EXPECT_EQ(Item(1).itemState, ShopItemState::Lock);
    EXPECT_FALSE(ShopMgr::NeedsConfirm(Item(1)));
    EXPECT_TRUE(ShopMgr::NeedsConfirm(Item(7)));
}

TEST_F(ShopMgrTest, AnHourBoughtWithDiamondsPaysExactlyAnHourOfIncome) {
    Boot();
    Currency().SetDiamond(50.0);
    SetIncome(25.0);
    // One hour is 3600 s, so 25 x 3600 = 90000, the same sum that Buy adds to the cash below.
    EXPECT_EQ(Item(1).GetTimeWarpAmount(), 90000.0);
    MsgRecorder bought(SendType::UnLockItemSuccess);
    ASSERT_TRUE(Shop().Buy(Item(1)));
    EXPECT_EQ(Currency().Diamond(), 0.0);
    EXPECT_EQ(Currency().Gold(), 90000.0);
    EXPECT_EQ(bought.count(), 1u);
    LogCapture capture;
    EXPECT_FALSE(Shop().Buy(Item(1)));  // no diamonds left: nothing spent or granted
    EXPECT_EQ(Currency().Gold(), 90000.0);
}

TEST_F(ShopMgrTest, CashRowsTakeTheirPriceAndCountAsSpending) {
    Boot();
    SetIncome(100.0);
    Currency().SetGold(1500.0);
    MsgRecorder mission(SendType::MissionValueAdd);
    ASSERT_TRUE(Shop().Buy(Item(2)));
    // 1500 - 1000 + 100 x 60.
    EXPECT_EQ(Currency().Gold(), 6500.0);
    ASSERT_GE(mission.count(), 1u);
    EXPECT_EQ(mission.calls[0][0].AsEnum<MissionType>(), MissionType::Spend);
    EXPECT_EQ(mission.calls[0][1].AsDouble(), 1000.0);
    // One short of the price of 1000, so this pins the lower edge of what is affordable.
    Currency().SetGold(999.0);
    EXPECT_FALSE(Shop().Buy(Item(2)));
    EXPECT_EQ(Currency().Gold(), 999.0);
}

TEST_F(ShopMgrTest, BoostRowsExtendTheirTimer) {
    Boot();
    Currency().SetDiamond(200.0);
    ASSERT_TRUE(Shop().Buy(Item(7)));  // x4 row 2: 150 s
    EXPECT_EQ(Currency().Diamond(), 50.0);
    const BoostTimer* timer = BoostMgr::Instance().GetTimer(BoostType::Boost_x4);
    ASSERT_NE(timer, nullptr);
    // TotalTime() is the moment the boost ends, not its length: bought at noon, 150 s runs out at
    // noon + 150.
    EXPECT_EQ(timer->TotalTime(), NoonStamp() + 150);
    EXPECT_TRUE(timer->inUse);
    ASSERT_TRUE(Shop().Buy(Item(3)));  // free row: no price
    EXPECT_EQ(Currency().Diamond(), 50.0);
}

TEST_F(ShopMgrTest, RowsTheGameCannotSellAreRefusedWithoutTakingAnything) {
    Boot();
    Currency().SetDiamond(500.0);
    Currency().SetGold(500.0);
    // One capture spans all the refusals, which works because each expected message differs, so an
    // earlier one cannot satisfy a later check.
    LogCapture capture;
    EXPECT_FALSE(Shop().Buy(Item(4)));
    EXPECT_TRUE(capture.Has(LogLevel::Error, "taskinfo is null:7"));
    EXPECT_FALSE(Shop().Buy(Item(5)));
    EXPECT_TRUE(capture.Has(LogLevel::Error, "not define type:AD"));
    EXPECT_FALSE(Shop().Buy(Item(6)));
    EXPECT_TRUE(capture.Has(LogLevel::Error, "BoostInfo is null!"));
    EXPECT_FALSE(Shop().TryUnLockItem(42));
    EXPECT_TRUE(capture.Has(LogLevel::Error, "iteminfo is null:42"));
    EXPECT_FALSE(Shop().TryUnLockItem(6));
    EXPECT_TRUE(capture.Has(LogLevel::Error, "Condition is Fail:6"));
    EXPECT_EQ(Currency().Diamond(), 500.0);
    EXPECT_EQ(Currency().Gold(), 500.0);
}

}  // namespace
}  // namespace catline
