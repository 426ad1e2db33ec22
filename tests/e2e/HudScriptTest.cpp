// The HUD and its windows driven through the program: menu buttons revealed by the first
// income, the flying reward paid with an ad-skip ticket, research and CEOs bought by presses.
#include <gtest/gtest.h>

#include "CatlineRun.h"

namespace catline::test {
namespace {

class HudScript : public CatlineRun {};

TEST_F(HudScript, TheFlyingRewardPaysFiveMinutesOfTheUnboostedIncome) {
    const RunResult run = Run(Script("hud_fly_reward.txt"), {"--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;
    // A new save shows no menu: the research button is hidden.
    EXPECT_EQ(At(run.Line(6), "/ui/Win_MainWindow~1Root~1Bottom~1btnUpgrade/./active"), false)
        << run.output;
    // Four riders, three fares of 100 each over a 53.51 s cycle: 22.43 a second, x3 under the
    // speed boost (the station twice as fast, each fare worth half as much again).
    EXPECT_NEAR(At(run.Line(10), "/model/incomePerSecond").get<double>(), 3 * 22.427, 0.01)
        << "the boost triples the income";
    // The orb and the offer's button took taps where they are drawn (else the run stops).
    EXPECT_EQ(At(run.Line(13), "/windows"),
              Json::parse(R"(["MainWindow","TopDataWindow","FlyRewardWindow"])"));
    // 1000 granted + 300 s of the unboosted 22.427 a second; the ticket is spent.
    EXPECT_EQ(At(run.Line(17), "/model/currencies/cash"), 7728.0) << run.output;
    EXPECT_EQ(At(run.Line(17), "/model/currencies/tickets"), 0);
    EXPECT_EQ(At(run.Line(18), "/windows"), Json::parse(R"(["MainWindow","TopDataWindow"])"));
}

TEST_F(HudScript, ResearchAndCeosAreBoughtThroughTheirWindows) {
    const RunResult run = Run(Script("hud_research_ceo.txt"), {"--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;
    // Every tap reached its button (else the run stops): the menu shows once the carriage earns.
    EXPECT_EQ(At(run.Line(12), "/model/research/1_1/level"), 1);
    EXPECT_EQ(At(run.Line(12), "/model/currencies/cash"), 900.0 - 93.0);
    // The free level for the advert (a ticket), with the cash untouched.
    EXPECT_EQ(At(run.Line(15), "/model/research/1_1/level"), 2);
    EXPECT_EQ(At(run.Line(15), "/model/currencies/cash"), 807.0);
    EXPECT_EQ(At(run.Line(15), "/model/currencies/tickets"), 0);
    // The Epic tab spends diamonds.
    EXPECT_EQ(At(run.Line(19), "/model/research/2_0/level"), 1);
    EXPECT_EQ(At(run.Line(19), "/model/currencies/diamonds"), 0.0);
    EXPECT_EQ(At(run.Line(19), "/model/currencies/cash"), 807.0);
    // The first hire is free and brings the first CEO.
    EXPECT_EQ(At(run.Line(25), "/model/ceos/hireCount"), 1);
    EXPECT_EQ(At(run.Line(25), "/model/ceos/list/1/level"), 1);
    // 120 diamonds: 20 for the second hire, 100 for Whiskers' second level.
    EXPECT_EQ(At(run.Line(29), "/model/ceos/hireCount"), 2);
    EXPECT_EQ(At(run.Line(29), "/model/ceos/list/1/level"), 2);
    EXPECT_EQ(At(run.Line(29), "/model/currencies/diamonds"), 0.0);
}

}  // namespace
}  // namespace catline::test
