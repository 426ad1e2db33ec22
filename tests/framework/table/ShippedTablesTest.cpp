/*
 * Loads the tables from the real asset folder instead of the test fixtures, and checks that they
 * load without errors, are not empty and agree with each other where one table refers to another.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "framework/table/RefFloor.h"
#include "framework/table/RefLanguage.h"
#include "framework/table/RefUnits.h"
#include "framework/table/RefWorld.h"
#include "support/BuildPaths.h"
#include "support/FreshGame.h"

namespace catline {
namespace {

using engine::LogCapture;
using engine::LogLevel;

class ShippedTablesTest : public testing::FreshGame {
protected:
    // The root must point at the shipped assets before a test calls LoadTables, which reads from
    // there.
    void SetUp() override { engine::Assets::SetRoot(CATLINE_ASSETS); }
};

TEST_F(ShippedTablesTest, AllSixteenLoadWithoutErrors) {
    LogCapture capture;
    LoadTables();
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    for (const auto& line : capture.Lines()) {
        if (line.text.find(" end !!! cnt:") != std::string::npos) {
            EXPECT_EQ(line.text.find("cnt:0"), std::string::npos) << line.text;
        }
    }
}

TEST_F(ShippedTablesTest, FirstWorldHasItsLinesAndCarriages) {
    LoadTables();
    const RefWorld* world = RefWorld::GetRef(100);
    ASSERT_NE(world, nullptr);
    ASSERT_LE(world->StartFactory, world->EndFactory);
    for (int line = world->StartFactory; line <= world->EndFactory; ++line) {
        for (int n = 10 * (line - 1) + 1; n <= 10 * line; ++n) {
            const RefFloor* floor = RefFloor::GetRef(n);
            ASSERT_NE(floor, nullptr) << n;
            EXPECT_EQ(floor->Factory, line) << n;
        }
    }
    EXPECT_GE(RefUnits::cacheMap.size(), 4u);
    for (const auto& [key, row] : RefLanguage::cacheMap) EXPECT_EQ(key, row.Key);
}

}  // namespace
}  // namespace catline
