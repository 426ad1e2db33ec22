/*
 * Checks how CurrencyMgr loads, rounds, stores and announces gold, diamonds and tickets. A test
 * seeds LocalSave if it needs earlier data, calls Init so the manager reads it, then writes
 * through the setters and compares the held balance, the stored value and the messages sent.
 * Recorders and log captures count from the point where they are created, so their place among the
 * calls decides what a count covers. Gold and diamonds are doubles kept as decimal text; the
 * ticket count is an int.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/save/LocalSave.h"
#include "framework/table/RefEnums.h"
#include "model/currency/CurrencyMgr.h"
#include "support/FreshGame.h"
#include "support/MsgRecorder.h"

namespace catline {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::MsgRecorder;

class CurrencyMgrTest : public testing::FreshGame {
protected:
    // Bound once when the fixture is built, so code that runs after SingletonRegistry::DestroyAll
    // must call CurrencyMgr::Instance() again.
    CurrencyMgr& currency = CurrencyMgr::Instance();
};

TEST_F(CurrencyMgrTest, FirstStartHoldsNothingAndSendsNothing) {
    // Created before Init, so a message sent while loading would be counted.
    MsgRecorder gold(SendType::GoldChange);
    MsgRecorder diamond(SendType::DiamondChange);
    LogCapture capture;
    currency.Init();
    EXPECT_EQ(currency.Gold(), 0.0);
    EXPECT_EQ(currency.Diamond(), 0.0);
    EXPECT_EQ(currency.NotAdsTicket(), 0);
    EXPECT_EQ(gold.count() + diamond.count(), 0u);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST_F(CurrencyMgrTest, StoredBalancesReadBackAndDamagedOnesReadAsZero) {
    LocalSave::SetString("Gold", "1000000000000000000000000000000");
    // The text starts with a number, but it is rejected as a whole: the balance reads 0, not 12.
    LocalSave::SetString("Diamond", "12x");
    LocalSave::SetInt("NotAdsTicket", 3);
    LogCapture capture;
    currency.Init();
    EXPECT_EQ(currency.Gold(), 1e30);
    EXPECT_EQ(currency.Diamond(), 0.0);
    EXPECT_EQ(currency.NotAdsTicket(), 3);
    EXPECT_TRUE(capture.Has(LogLevel::Error, "12x Error:"));
    EXPECT_EQ(LocalSave::GetString("Diamond"), "12x");  // left until the next write
}

TEST_F(CurrencyMgrTest, GoldWriteRoundsHalfToEvenAndReportsTheUnroundedDelta) {
    currency.Init();
    MsgRecorder gold(SendType::GoldChange);
    struct Case {
        double write;
        // Halves go to the even neighbour: 2.5 is held as 2, 3.5 as 4.
        double held;
        // The written value before rounding, minus the balance held before: 3.5 after a held 2
        // reports 1.5, although the balance moves by 2.
        double delta;
        std::string stored;
    };
    // Each write starts from the balance the previous one left.
    const std::vector<Case> cases = {
        {1234.5, 1234.0, 1234.5, "1235"},  // the stored text rounds halves away from zero
        {2.5, 2.0, 2.5 - 1234.0, "3"},
        {3.5, 4.0, 1.5, "4"},
        {-2.5, -2.0, -6.5, "-3"},
        {0.4, 0.0, 2.4, "0"},
        {1e30, 1e30, 1e30, "1000000000000000000000000000000"},
        {123456789012345678.0, 123456789012345680.0, 123456789012345678.0 - 1e30,
         "123456789012345680"},  // every digit the double holds
    };
    for (const Case& c : cases) {
        currency.SetGold(c.write);
        EXPECT_EQ(currency.Gold(), c.held) << c.write;
        EXPECT_EQ(LocalSave::GetString("Gold"), c.stored) << c.write;
        ASSERT_FALSE(gold.calls.empty());
        ASSERT_EQ(gold.last().size(), 2u);
        EXPECT_EQ(gold.last()[0].AsDouble(), c.delta) << c.write;
        EXPECT_EQ(gold.last()[1].AsDouble(), c.held) << c.write;
    }
    EXPECT_EQ(gold.count(), cases.size());
}

TEST_F(CurrencyMgrTest, AddAndMinusCoinFeedTheMissions) {
    currency.Init();
    MsgRecorder gold(SendType::GoldChange);
    MsgRecorder missions(SendType::MissionValueAdd);
    currency.AddCoin(100.0);
    EXPECT_EQ(currency.Gold(), 100.0);
    ASSERT_EQ(missions.count(), 1u);
    EXPECT_EQ(missions.last()[0].AsEnum<MissionType>(), MissionType::Earn);
    EXPECT_EQ(missions.last()[1].AsDouble(), 100.0);
    EXPECT_EQ(missions.last()[2].AsInt(), 0);

    // Subtracting -50 raises the balance from 100 to 150. The Spend mission gets the amount
    // without its sign, 50, while the gold message reports a rise of 50.
    currency.MinusCoin(-50.0);
    EXPECT_EQ(currency.Gold(), 150.0);
    ASSERT_EQ(missions.count(), 2u);
    EXPECT_EQ(missions.last()[0].AsEnum<MissionType>(), MissionType::Spend);
    EXPECT_EQ(missions.last()[1].AsDouble(), 50.0);
    EXPECT_EQ(gold.count(), 2u);
    EXPECT_EQ(gold.last()[0].AsDouble(), 50.0);

    // A direct write announces the change but counts toward no mission.
    currency.SetGold(10.0);
    EXPECT_EQ(missions.count(), 2u);
    EXPECT_EQ(gold.count(), 3u);
}

TEST_F(CurrencyMgrTest, DiamondAndTicketWritesStoreAndSendEmptyMessages) {
    currency.Init();
    MsgRecorder diamond(SendType::DiamondChange);
    MsgRecorder ticket(SendType::NotAdsTicketChange);
    MsgRecorder missions(SendType::MissionValueAdd);
    currency.SetDiamond(10.5);
    EXPECT_EQ(currency.Diamond(), 10.0);
    EXPECT_EQ(LocalSave::GetString("Diamond"), "10");  // the rounded balance is stored
    // A negative amount lowers the balance: 10 - 3 = 7, then 7 - 2 = 5.
    currency.AddDiamond(-3.0);
    currency.MinusDiamond(2.0);
    EXPECT_EQ(currency.Diamond(), 5.0);
    EXPECT_EQ(LocalSave::GetString("Diamond"), "5");
    ASSERT_EQ(diamond.count(), 3u);
    // Unlike the gold message, this one carries no values, so a listener has to ask the manager
    // for the balance.
    EXPECT_TRUE(diamond.last().empty());

    currency.SetNotAdsTicket(2);
    EXPECT_EQ(LocalSave::GetInt("NotAdsTicket"), 2);
    ASSERT_EQ(ticket.count(), 1u);
    EXPECT_TRUE(ticket.last().empty());
    EXPECT_EQ(missions.count(), 0u);

    // Drops the manager, so the 5 and 2 below can come only from what the writes stored.
    SingletonRegistry::DestroyAll();
    CurrencyMgr::Instance().Init();
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 5.0);
    EXPECT_EQ(CurrencyMgr::Instance().NotAdsTicket(), 2);
}

TEST_F(CurrencyMgrTest, NonFiniteWritesAreRefusedAndKeepTheBalance) {
    currency.Init();
    currency.SetGold(500.0);
    MsgRecorder gold(SendType::GoldChange);
    LogCapture capture;
    currency.SetGold(std::numeric_limits<double>::infinity());
    // 500 + NaN is NaN, so the sum is refused just like a direct write.
    currency.AddCoin(std::numeric_limits<double>::quiet_NaN());
    currency.SetDiamond(-std::numeric_limits<double>::infinity());
    // Registered after AddCoin, so the count of 0 covers MinusCoin alone.
    MsgRecorder missions(SendType::MissionValueAdd);
    currency.MinusCoin(std::numeric_limits<double>::infinity());
    EXPECT_EQ(missions.count(), 0u);
    EXPECT_EQ(currency.Gold(), 500.0);
    EXPECT_EQ(LocalSave::GetString("Gold"), "500");
    EXPECT_EQ(currency.Diamond(), 0.0);
    EXPECT_EQ(gold.count(), 0u);
    // One error for each of the four refused writes.
    EXPECT_EQ(capture.Count(LogLevel::Error), 4);
}

TEST_F(CurrencyMgrTest, TamperedTicketCountIsLoggedAndReadAsNone) {
    struct Case {
        int stored, expected;
    };
    for (const Case& c : std::vector<Case>{{-4, 0}, {0, 0}, {7, 7}}) {
        LocalSave::SetInt("NotAdsTicket", c.stored);
        LogCapture capture;
        currency.Init();
        EXPECT_EQ(currency.NotAdsTicket(), c.expected) << c.stored;
        // The error is expected exactly when the stored count was replaced: -4 becomes 0 and is
        // logged, while a stored 0 is a valid count and stays silent.
        EXPECT_EQ(
            capture.HasExact(LogLevel::Error, "Stored NotAdsTicket " + std::to_string(c.stored) +
                                                  " is out of range, using 0"),
            c.stored != c.expected)
            << c.stored;
    }
}

}  // namespace
}  // namespace catline
