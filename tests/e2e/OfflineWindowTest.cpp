// The offline window through the game: it opens after ten minutes away and pays its reward
// once, as it is, doubled for an advert or tripled for 50 diamonds; a second return while it
// is open adds to it. Each button is tapped where it is drawn.
#include "CatlineRun.h"

namespace catline::test {
namespace {

struct OfflineEnd {
    const char* name;
    const char* commands;
    double cash;
    double diamonds;
};

class OfflineWindowRun : public CatlineRun, public ::testing::WithParamInterface<OfflineEnd> {};

TEST_P(OfflineWindowRun, PaysItsRewardOnce) {
    const OfflineEnd& end = GetParam();
    const RunResult run = Run(Script("offline_window.txt") + end.commands +
                                  "\nadvance 1s\ndump model\ndump windows\ndump prefs\nquit\n",
                              {"--seed", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;
    const Json& last = run.lines[run.lines.size() - 5];
    EXPECT_EQ(At(last, "/model/currencies/cash"), end.cash) << run.output;
    EXPECT_EQ(At(last, "/model/currencies/diamonds"), end.diamonds);
    const Json windows = At(run.lines[run.lines.size() - 4], "/windows");
    for (const Json& name : windows) EXPECT_NE(name, "OfflineWindow") << run.output;
    EXPECT_EQ(At(run.lines[run.lines.size() - 3], "/prefs/OfflineReward/value"), "0");
}

// A quit with the window open: the next start offers the same reward again (the quick restart
// alone would not open the window), and it is paid once: the same balance as closing it at once.
TEST_F(CatlineRun, AQuitWithTheOfflineWindowOpenOffersItsRewardAgainAtTheNextStart) {
    const RunResult first = Run(Script("offline_window.txt") + "quit\n", {"--seed", "1"});
    ASSERT_EQ(first.exitCode, 0) << first.output << first.log;
    const RunResult second =
        Run("wait main\nwait window OfflineWindow 2s\nadvance 0.5s\n"
            "tap-on Win_OfflineWindow/Root/BG/btnClose\nadvance 1s\ndump model\ndump prefs\n",
            {"--seed", "1"});
    ASSERT_EQ(second.exitCode, 0) << second.output << second.log;
    EXPECT_EQ(At(second.Line(6), "/model/currencies/cash"), 112623.0) << second.output;
    EXPECT_EQ(At(second.Line(7), "/prefs/OfflineReward/value"), "0");
}

// Nothing earns on a fresh save: a return after ten minutes has nothing to pay and opens no
// window (not even for a frame).
TEST_F(CatlineRun, WithoutIncomeAReturnOpensNoOfflineWindow) {
    const RunResult run =
        Run("wait main\nlose-focus\nclock 600\nregain-focus\ndump windows\nadvance 1s\n"
            "dump windows\n",
            {"--seed", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;
    for (const int line : {5, 7}) {
        const Json windows = At(run.Line(line), "/windows");
        EXPECT_EQ(std::find(windows.begin(), windows.end(), "OfflineWindow"), windows.end())
            << run.output;
    }
}

// 4560 before leaving, 9824 credited by the lines on return, 98239 from the window.
INSTANTIATE_TEST_SUITE_P(
    Ends, OfflineWindowRun,
    ::testing::Values(
        OfflineEnd{"Close", "advance 0.5s\ntap-on Win_OfflineWindow/Root/BG/btnClose", 112623, 0},
        OfflineEnd{"BackKeyAsClose", "advance 0.5s\nback", 112623, 0},
        OfflineEnd{"Advert", "advance 5s\ntap-on Win_OfflineWindow/Root/BG/btnAD\nadvance 6s",
                   210862, 0},
        OfflineEnd{"Diamonds",
                   "grant diamonds 70\nadvance 0.5s\ntap-on Win_OfflineWindow/Root/BG/btnDiamond",
                   309101, 20},
        OfflineEnd{"SecondReturnAddsUp",
                   "lose-focus\nclock 600\nregain-focus\nadvance 0.5s\ntap-on "
                   "Win_OfflineWindow/Root/BG/btnClose",
                   220686, 0}),
    [](const ::testing::TestParamInfo<OfflineEnd>& param) {
        return std::string(param.param.name);
    });

}  // namespace
}  // namespace catline::test
