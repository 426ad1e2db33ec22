// The mouse wheel as a desktop player turns it: over a scroll list it scrolls the list (a row
// below the view comes up and takes a tap), and the station does not zoom; over the station
// it zooms.
#include <gtest/gtest.h>

#include "CatlineRun.h"
#include "support/BuildPaths.h"

namespace catline::test {
namespace {

class WheelScript : public CatlineRun {};

constexpr const char* kShop =
    "wait main\nadvance 1s\ngrant diamonds 500\nopen ShopWindow\nadvance 1s\ndump scene\n";
constexpr const char* kLowRow = "Win_ShopWindow/Root/Scroll/groups/Boost/plane/item5/BG/btnBuy";

TEST_F(WheelScript, OverTheShopsListTheWheelScrollsItAndOverTheStationItZooms) {
    const std::vector<std::string> shipped{"--seed", "1", "--assets", CATLINE_ASSETS};
    // The fifth boost row lies below the list's view.
    const RunResult before = Run(std::string(kShop) + "tap-on " + kLowRow + "\n", shipped);
    EXPECT_EQ(before.exitCode, 1);
    EXPECT_EQ(At(before.Line(7), "/error"), "not drawn: outside its list's view") << before.output;

    const RunResult run = Run(std::string(kShop) + "wheel -3 270 700\nadvance 0.5s\ndump scene\n" +
                                  "tap-on " + kLowRow + "\ndump model\n" +
                                  "tap-on Win_TopDataWindow/Root/up/btnClose\nadvance 1s\n" +
                                  "wheel 3 270 700\nadvance 0.5s\ndump scene\n",
                              shipped);
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;
    const Json start = At(run.Line(6), "/scene/camera/orSize");
    EXPECT_EQ(At(run.Line(9), "/scene/camera/orSize"), start) << "no zoom under the list";
    EXPECT_LT(At(run.Line(11), "/model/currencies/diamonds").get<double>(), 500.0)
        << "the row came up and took the tap";
    EXPECT_LT(At(run.Line(16), "/scene/camera/orSize").get<double>(), start.get<double>())
        << "over the station the wheel zooms in";
}

}  // namespace
}  // namespace catline::test
