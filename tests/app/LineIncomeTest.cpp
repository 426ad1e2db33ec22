// The income the HUD shows against the cash the station credits: for each state of the
// issue's list the model's figure for the watched line is compared with what its riders pay
// over ten cycles of the real station (stop to stop, on the game's fixed step), within 10%.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "app/StationFixture.h"
#include "model/boost/BoostMgr.h"
#include "model/ceo/CEOInfo.h"
#include "model/ceo/CEOMgr.h"
#include "model/economy/LineIncome.h"
#include "model/upgrade/UpgradeInfo.h"
#include "model/upgrade/UpgradeMgr.h"

namespace catline::test {
namespace {

struct IncomeState {
    const char* name;
    int carriages;
    int rows;
    // Bought before the count: research, CEOs, effects.
    std::function<void()> setUp;
    // Kept running for the whole count (the effects would end within it).
    bool crew = false;
    bool speedBoost = false;
};

void BuyLineResearch(int levels) {
    for (UpgradeInfo* item : UpgradeMgr::Instance().GetTypeList(UpgradeType::Common)) {
        for (int i = 0; i < levels; ++i) item->Upgrade(true);
    }
}

void HireCeos(int levels) {
    for (int row = 1; row <= 3; ++row) {
        CEOInfo* ceo = CEOMgr::Instance().GetInfo(row);
        if (ceo == nullptr) continue;
        for (int i = 0; i < levels; ++i) ceo->Upgrade(true);
    }
}

class LineIncomeTest : public StationFixture, public ::testing::WithParamInterface<IncomeState> {};

TEST_P(LineIncomeTest, TheFigureShownIsWhatTheRidersPayOverTenCycles) {
    const IncomeState& state = GetParam();
    BootStation(7);
    Open(state.carriages, state.rows);
    if (state.setUp) state.setUp();
    FactoryMgr& world = FactoryMgr::Instance();
    if (state.crew) world.StartCrewMember();
    if (state.speedBoost) world.OpenBoost();
    CurrencyMgr::Instance().SetGold(0.0);
    auto step = [&] {
        host->Step(1.0f / 60.0f);
        if (state.crew) world.crewMemberTime = 0.0f;
        if (state.speedBoost) world.boostTime = 0.0f;
    };
    // The first stop: from here on every cycle is a whole one.
    constexpr int kCycles = 10;
    const int first = View().Trips() + 1;
    double seconds = 0.0;
    while (View().Trips() < first && seconds < 600.0) {
        step();
        seconds += 1.0 / 60.0;
    }
    ASSERT_EQ(View().Trips(), first) << "the train never stopped";
    const double shown = world.FactorysPerSecondIncome;
    ASSERT_GT(shown, 0.0);
    const double before = CurrencyMgr::Instance().Gold();
    seconds = 0.0;
    while (View().Trips() < first + kCycles && seconds < 4000.0) {
        step();
        seconds += 1.0 / 60.0;
    }
    ASSERT_EQ(View().Trips(), first + kCycles) << "ten cycles did not end";
    const double credited = (CurrencyMgr::Instance().Gold() - before) / seconds;
    std::printf("%s: shown %.4g/s, credited %.4g/s (x%.3f), cycle %.1f s shown, %.1f s run\n",
                state.name, shown, credited, credited / shown, Line().CycleSeconds,
                seconds / kCycles);
    EXPECT_NEAR(credited / shown, 1.0, 0.10) << state.name;
    EXPECT_NEAR(seconds / kCycles / Line().CycleSeconds, 1.0, 0.10) << state.name;
}

INSTANTIATE_TEST_SUITE_P(States, LineIncomeTest,
                         ::testing::Values(IncomeState{"OneCarriageAtLevel1", 1, 1, {}},
                                           IncomeState{"ThreeCarriagesWithSomeRows", 3, 2, {}},
                                           IncomeState{"AFullLineWithAllRows", 10, 4, {}},
                                           IncomeState{"WithResearch", 10, 4,
                                                       [] { BuyLineResearch(3); }},
                                           IncomeState{"WithCeos", 10, 4, [] { HireCeos(3); }},
                                           IncomeState{"WithTheCrewMember", 10, 4, {}, true},
                                           IncomeState{"WithTheSpeedBoost", 10, 4, {}, false, true},
                                           IncomeState{"WithATimedBoost", 10, 4,
                                                       [] { BoostMgr::Instance().AddBoost(1); }}),
                         [](const ::testing::TestParamInfo<IncomeState>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace catline::test
