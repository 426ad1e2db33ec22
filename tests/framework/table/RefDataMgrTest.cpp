/*
 * Checks the loading of the game's tables and the rows that come out of it. LoadTables fills a
 * static cacheMap in each row class, and the tests then look rows up with GetRef and compare them
 * with the fixture files. A test that checks load messages has to open its LogCapture before it
 * calls LoadTables. Two tests at the end skip the files and load a few lines of text into a table
 * of their own, to pin down duplicate keys and line numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/core/CoDelegator.h"
#include "framework/table/RefAchievement.h"
#include "framework/table/RefBoost.h"
#include "framework/table/RefCEO.h"
#include "framework/table/RefCEOSkill.h"
#include "framework/table/RefFloor.h"
#include "framework/table/RefLanguage.h"
#include "framework/table/RefMap.h"
#include "framework/table/RefMission.h"
#include "framework/table/RefProduct.h"
#include "framework/table/RefShop.h"
#include "framework/table/RefSpin.h"
#include "framework/table/RefTipGift.h"
#include "framework/table/RefTipGuide.h"
#include "framework/table/RefUnits.h"
#include "framework/table/RefUpgrade.h"
#include "framework/table/RefWorld.h"
#include "support/FreshGame.h"
#include "support/MsgRecorder.h"

namespace catline {
namespace {

using engine::LogCapture;
using engine::LogLevel;

class RefDataMgrTest : public testing::FreshGame {};

TEST_F(RefDataMgrTest, LoadsEveryTableInTheFixedOrderAndGoesOnPastAMissingOne) {
    LogCapture capture;
    LoadTables();

    std::vector<std::string> order;
    for (const auto& line : capture.Lines()) {
        const std::string& text = line.text;
        // The prefix is 11 characters long, so the name starts at index 11. In "LoadTable:<floor>
        // end" the '>' is at 16, and 16 - 11 gives the 5 letters of floor. A second message with
        // this prefix for one table would break the expected order.
        if (text.rfind("LoadTable:<", 0) == 0)
            order.push_back(text.substr(11, text.find('>') - 11));
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{"floor", "product", "units", "world", "map", "ceo",
                                        "ceoskill", "boost", "shop", "mission", "spin", "upgrade",
                                        "achievement", "tipgift", "tipguide", "language"}));
    EXPECT_TRUE(capture.HasExact(LogLevel::Info, "RefDataMgr Init Start!!!"));
    EXPECT_TRUE(capture.HasExact(LogLevel::Info, "RefDataMgr Init End!!!"));
    // The fixture folder has no tipguide table.
    EXPECT_TRUE(capture.HasExact(LogLevel::Error, "Failed Load_RefData from refdata/tipguide"));
    // A table that fails to load still logs its end line, with a count of 0, and language after it
    // loads as usual.
    EXPECT_TRUE(capture.HasExact(LogLevel::Info, "LoadTable:<tipguide> end !!! cnt:0"));
    EXPECT_TRUE(RefTipGuide::cacheMap.empty());
    EXPECT_TRUE(capture.HasExact(LogLevel::Info, "LoadTable:<language> end !!! cnt:4"));
    EXPECT_EQ(RefDataMgr::pendings, 0);
}

TEST_F(RefDataMgrTest, TablesLoadBackToBackUntilTheFrameBudgetIsSpent) {
    struct Case {
        double budget;
        int frames;  // frames stepped after the start until the last table is in
    };
    // The window is drawn once first; then a generous budget takes every table in one frame,
    // none takes one table a frame.
    const double saved = RefDataMgr::frameBudgetSeconds;
    for (const Case c : {Case{60.0, 1}, Case{0.0, 16}}) {
        // Empties the tables of the pass before, or the RefFloor check below could succeed on old
        // rows.
        RefDataMgr::ClearAll();
        RefDataMgr::frameBudgetSeconds = c.budget;
        testing::MsgRecorder progress(SendType::LoadingProgress);
        const engine::RoutineHandle handle =
            CoDelegator::Instance().StartRoutine(RefDataMgr::Instance().Init());
        int frames = 0;
        // Starting the routine sends no progress yet; that comes with the frames.
        EXPECT_EQ(progress.count(), 0u);
        // The limit of 100 ends the loop if the routine never finishes.
        while (handle.IsRunning() && frames < 100) {
            Frame();
            ++frames;
            if (c.budget == 0.0) {
                EXPECT_EQ(progress.count(), static_cast<size_t>(frames));
            }
        }
        EXPECT_EQ(frames, c.frames) << c.budget;
        ASSERT_EQ(progress.count(), 16u) << c.budget;
        EXPECT_FLOAT_EQ(progress.last()[0].AsFloat(), 1.0f);
        EXPECT_FALSE(RefFloor::cacheMap.empty());
    }
    RefDataMgr::frameBudgetSeconds = saved;
}

TEST_F(RefDataMgrTest, FloorRowsFollowTheirCellRules) {
    LogCapture capture;
    LoadTables();
    // Rows 1, 2, 3 and "abc" (key 0); the blank line in the file does not shift the count.
    EXPECT_TRUE(capture.HasExact(LogLevel::Info, "LoadTable:<floor> end !!! cnt:4"));
    const RefFloor* second = RefFloor::GetRef(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GrindRate, 2);
    EXPECT_EQ(second->UnlockTime, 60.0f);
    EXPECT_EQ(second->line, 4);
    const RefFloor* third = RefFloor::GetRef(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->UnlockTime, 0.0f);  // "2.5" is not a whole number
    EXPECT_EQ(third->line, 5);
    const RefFloor* zero = RefFloor::GetRef(0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->Factory, 9);
    EXPECT_EQ(zero->FloorID, 0);
}

TEST_F(RefDataMgrTest, GetRefOfAnAbsentKeyLogsItsClassAndKey) {
    LoadTables();
    LogCapture capture;
    // An absent key gives null as well as the error, so callers must check the pointer before they
    // use the row.
    EXPECT_EQ(RefFloor::GetRef(77), nullptr);
    EXPECT_TRUE(capture.HasExact(LogLevel::Error, "error RefFloor key:77"));
    EXPECT_EQ(RefBoost::GetRef(-1), nullptr);
    EXPECT_TRUE(capture.HasExact(LogLevel::Error, "error RefBoost key:-1"));
}

TEST_F(RefDataMgrTest, EnumerationCellsAcceptNamesNumbersAndReportUnknownOnes) {
    LogCapture capture;
    LoadTables();
    EXPECT_EQ(RefBoost::GetRef(1)->BoostType, BoostType::Boost_x4);
    EXPECT_EQ(RefBoost::GetRef(2)->BoostType, BoostType::Boost_x10);
    // Row 3 holds the unknown name Boost_x3. It gets the default value and the row is kept.
    EXPECT_EQ(RefBoost::GetRef(3)->BoostType, BoostType::Boost_x2);
    EXPECT_TRUE(capture.HasExact(
        LogLevel::Error,
        "字段名BoostType:填写错误 BoostType枚举不存在Boost_x3这个值, 将返回一个默认值"));
    EXPECT_EQ(RefCEOSkill::GetRef(1)->CEOSkillType, CEOSkillType::AwayTime);
    EXPECT_EQ(RefCEOSkill::GetRef(2)->CEOSkillType, CEOSkillType::Profits);
    EXPECT_FLOAT_EQ(RefCEOSkill::GetRef(2)->Add, 0.25f);
}

TEST_F(RefDataMgrTest, MissingShopDescColumnLogsOncePerRow) {
    LogCapture capture;
    LoadTables();
    EXPECT_TRUE(capture.HasExact(LogLevel::Error, "表\"RefShop\"：第3行第Desc列数据填写错误: "));
    EXPECT_TRUE(capture.HasExact(LogLevel::Error, "表\"RefShop\"：第4行第Desc列数据填写错误: "));
    const RefShop* shop = RefShop::GetRef(1);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Desc, "");
    EXPECT_EQ(shop->UnLockType, UnLockType::Diamond);
    EXPECT_EQ(shop->ItemType, ItemType::TimeWarp);
    EXPECT_EQ(RefShop::GetRef(2)->UnLockType, UnLockType::AD);
}

TEST_F(RefDataMgrTest, EveryRowClassReadsItsColumns) {
    LogCapture capture;
    LoadTables();
    EXPECT_FLOAT_EQ(RefProduct::GetRef(2)->Speed, 2.25f);
    EXPECT_FLOAT_EQ(RefProduct::GetRef(3)->Speed, 1000.5f);  // CRLF file, comma groups
    EXPECT_EQ(RefUnits::GetRef(1)->Part, "M");
    const RefWorld* world = RefWorld::GetRef(100);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->WorldName, "Station");
    EXPECT_EQ(world->EndFactory, 2);
    EXPECT_EQ(RefMap::GetRef(2)->MapName, "Line_2");
    const RefCEO* ceo = RefCEO::GetRef(1);
    ASSERT_NE(ceo, nullptr);
    // The list stays raw text here; the row class does not split it into skill numbers.
    EXPECT_EQ(ceo->Skills, "1;2");
    EXPECT_EQ(ceo->Cost, 100);
    EXPECT_EQ(ceo->CEOType, CEOType::None);
    const RefMission* mission = RefMission::GetRef(2);
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->MissionType, MissionType::Spend);
    EXPECT_EQ(mission->MissionMethod, MissionMethod::Single);
    EXPECT_EQ(mission->RewardType, RewardType::Coin);
    EXPECT_EQ(mission->RewardValue, 100);
    EXPECT_EQ(RefSpin::GetRef(2)->RewardType, RewardType::Diamond);
    const RefUpgrade* upgrade = RefUpgrade::GetRef(1);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->ProfitType, ProfitType::ConveyorSpeed);
    EXPECT_FLOAT_EQ(upgrade->GrindRate, 1.5f);
    EXPECT_EQ(upgrade->Max, 10);
    const RefAchievement* achievement = RefAchievement::GetRef(1);
    ASSERT_NE(achievement, nullptr);
    EXPECT_FLOAT_EQ(achievement->Profit, 0.05f);
    EXPECT_EQ(achievement->Condition, 100);
    EXPECT_EQ(RefTipGift::GetRef(1)->TipGiftType, TipGiftType::Cash);
    const RefLanguage* hello = RefLanguage::cacheMap.Find("Hello");
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->ZH_TW, "妳好");
    // Only the shop's missing column and the unknown boost name are reported.
    EXPECT_EQ(capture.Count(LogLevel::Error), 4);
}

TEST_F(RefDataMgrTest, RowsWithTheSameKeyValueKeepTheLaterOneInTheEarlierPlace) {
    RefTable<int32_t, RefMap> table;
    LogCapture capture;
    // The keys 1 and 01 differ as text, so both rows get through to the table, but both read as
    // the number 1. The third row then replaces the data of the first. Its line is 5 because the
    // replaced row was counted too, and key 1 keeps its place at the front.
    const TableRows rows =
        D2TableMgr::LoadTableByText("map", "c\nIndex\tMapName\n1\ta\n2\tb\n01\tc\n");
    ASSERT_TRUE(D2TableMgr::LoadByTable(table, rows));
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.Find(1)->MapName, "c");
    EXPECT_EQ(table.Find(1)->line, 5);
    EXPECT_EQ(table.begin()->first, 1);
    // The count is of the keys kept, 2, not of the three rows read.
    EXPECT_TRUE(capture.HasExact(LogLevel::Info, "LoadTable:<map> end !!! cnt:2"));
}

TEST_F(RefDataMgrTest, LineNumbersCountStoredRowsFromThree) {
    // A dropped duplicate and a blank row do not count: the bad cell is on the second stored row.
    RefTable<int32_t, RefTipGift> table;
    LogCapture capture;
    const TableRows rows = D2TableMgr::LoadTableByText(
        "tipgift", "c\nIndex\tTipGiftType\tDesc\n1\tCash\ta\n1\tCash\tb\nx\n\n2\tWrong\tc\n");
    D2TableMgr::LoadByTable(table, rows);
    EXPECT_EQ(table.Find(2)->line, 4);
    // Wrong is no member name, so the row is stored with the default None.
    EXPECT_EQ(table.Find(2)->TipGiftType, TipGiftType::None);
}

}  // namespace
}  // namespace catline
