// The shop driven through its window on the shipped tables: a time warp bought with diamonds
// pays exactly its hours of income, a boost row extends its timer, and the currency bar's
// close button closes the shop and gives the clock back.
#include <gtest/gtest.h>

#include <cmath>

#include "CatlineRun.h"
#include "support/BuildPaths.h"

namespace catline::test {
namespace {

class ShopScript : public CatlineRun {};

TEST_F(ShopScript, AnHourWarpPaysAnHourOfIncomeABoostExtendsItsTimerAndTheBarClosesTheShop) {
    const RunResult run =
        Run(Script("shop_window.txt"), {"--seed", "3", "--assets", CATLINE_ASSETS});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;
    const std::string bar = "/ui/Win_TopDataWindow~1Root~1up";
    EXPECT_EQ(At(run.Line(10), bar + "/btnClose/active"), true) << "the shop claims the button";
    EXPECT_EQ(At(run.Line(10), bar + "/Time/active"), false);

    // "1 hour" for 20 diamonds: the income of an hour at once, rounded to whole coins.
    const double income = At(run.Line(11), "/model/incomePerSecond").get<double>();
    ASSERT_GT(income, 0.0);
    const double before = At(run.Line(11), "/model/currencies/cash").get<double>();
    // Every row and the bar's close button took a tap where it is drawn (else the run stops).
    EXPECT_DOUBLE_EQ(At(run.Line(13), "/model/currencies/cash").get<double>() - before,
                     std::round(income * 3600.0));
    EXPECT_EQ(At(run.Line(13), "/model/currencies/diamonds"), 180.0);

    // "x2 1h" twice: the x2 timer runs an hour, then two.
    EXPECT_EQ(At(run.Line(15), "/model/boosts/timers/Boost_x2/left"), 3600);
    EXPECT_EQ(At(run.Line(15), "/model/boosts/totalMul"), 2.0);
    EXPECT_EQ(At(run.Line(17), "/model/boosts/timers/Boost_x2/left"), 7200);
    EXPECT_EQ(At(run.Line(17), "/model/currencies/diamonds"), 150.0);

    // The bar's close button: the shop goes and the clock comes back.
    const Json windows = At(run.Line(20), "/windows");
    EXPECT_EQ(std::find(windows.begin(), windows.end(), "ShopWindow"), windows.end()) << windows;
    EXPECT_EQ(At(run.Line(21), bar + "/btnClose/active"), false);
    EXPECT_EQ(At(run.Line(21), bar + "/Time/active"), true);
}

// An income change under the open shop: the time warp row shows the new hour of income at
// once, and the tap pays what the row shows (the tip names the same figure).
TEST_F(ShopScript, ATimeWarpRowFollowsTheIncomeAndATapPaysWhatItShows) {
    const RunResult run =
        Run(Script("shop_row_follows_income.txt"), {"--seed", "3", "--assets", CATLINE_ASSETS});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;
    const std::string row =
        "/ui/Win_ShopWindow~1Root~1Scroll~1groups~1TimeWarp~1plane~1item1~1BG~1txtCount/./text";
    const std::string before = At(run.Line(9), row).get<std::string>();
    const std::string after = At(run.Line(12), row).get<std::string>();
    EXPECT_NE(after, before) << "the row kept the income of the opening";
    const double income = At(run.Line(13), "/model/incomePerSecond").get<double>();
    const double paid = At(run.Line(15), "/model/currencies/cash").get<double>() -
                        At(run.Line(13), "/model/currencies/cash").get<double>();
    EXPECT_DOUBLE_EQ(paid, std::round(income * 3600.0));
    EXPECT_EQ(At(run.Line(16), "/ui/Win_MsgTipWindow/Root~1imgBG~1txtTitle/text"),
              "Get " + after + " Cash!");
}

}  // namespace
}  // namespace catline::test
