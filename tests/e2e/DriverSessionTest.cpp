// End-to-end sessions of the catline program driven by scripts: start-up, purchases, offline
// earnings and a restart.
#include <set>
#include <string>

#include "CatlineRun.h"

namespace catline::test {
namespace {

using DriverSession = CatlineRun;

// The scripts check their figures with `expect`; a failed expect exits 1 naming its line.
void ExpectPassed(const RunResult& run) {
    EXPECT_EQ(run.exitCode, 0) << run.output << run.log;
    EXPECT_TRUE(run.allJson) << run.output;
    EXPECT_EQ(run.Last().value("cmd", ""), "end") << run.output;
}

TEST_F(DriverSession, AFreshStartReachesMainWithTheDefaultBalances) {
    const RunResult run = Run(Script("fresh_start.txt"), {"--seed", "1"});
    ExpectPassed(run);
    // Entering Main closes the loading window; the main screen's windows open as their
    // layouts exist.
    const Json windows = At(run.Line(4), "/windows");
    ASSERT_TRUE(windows.is_array()) << run.output;
    for (const Json& name : windows) EXPECT_NE(name, "LoadingWindow");
}

TEST_F(DriverSession, PanelsOverTheTrainUnlockUpgradeAndBuySeatRows) {
    ExpectPassed(Run(Script("panels.txt"), {"--seed", "1"}));
}

TEST_F(DriverSession, UnlocksAndUpgradesSpendTheCashTheFormulasGive) {
    const RunResult run = Run(Script("unlock_upgrade.txt"), {"--seed", "1"});
    ExpectPassed(run);
    // Each purchase line reports the balance after it.
    const std::vector<std::pair<int, double>> cashAfter{
        {5, 20000}, {6, 19760}, {7, 5760}, {8, 4560}};
    for (const auto& [line, cash] : cashAfter) {
        EXPECT_EQ(At(run.Line(line), "/ok"), true) << "line " << line;
        EXPECT_EQ(At(run.Line(line), "/cash"), cash) << "line " << line;
    }
    EXPECT_EQ(At(run.Line(20), "/ok"), false);
    EXPECT_EQ(At(run.Line(20), "/done"), 1);
}

TEST_F(DriverSession, AnHourAwayPaysTheCappedOfflineEarnings) {
    const RunResult run = Run(Script("offline.txt"), {"--seed", "1"});
    ExpectPassed(run);
    EXPECT_EQ(At(run.Line(11), "/model/currencies/cash"), 14384.0);
}

// Away is only time in which the game did not step: ten minutes running in an unfocused window
// pay nothing more on return and open no offline window; ten minutes of the clock moving
// without a frame (closed or suspended) are paid.
TEST_F(DriverSession, AGameRunningUnfocusedIsNotPaidAgainOnReturn) {
    const std::string start =
        "wait main\ngrant cash 20000\nunlock 1\nupgrade 1\nunlock 2\nupgrade 2\nlose-focus\n";
    const std::string back = "dump model\nregain-focus\ndump model\ndump windows\n";
    // Just past the 300 s from which a return opens the offline window.
    const RunResult running = Run(start + "advance 310s\n" + back, {"--seed", "1"});
    ASSERT_EQ(running.exitCode, 0) << running.output << running.log;
    EXPECT_EQ(At(running.Line(11), "/model/currencies/cash"),
              At(running.Line(9), "/model/currencies/cash"))
        << running.output;
    for (const Json& name : At(running.Line(12), "/windows")) EXPECT_NE(name, "OfflineWindow");

    TempDir otherSave;
    const RunResult away = Run(start + "clock 600\n" + back, {"--seed", "1"}, otherSave.path());
    ASSERT_EQ(away.exitCode, 0) << away.output << away.log;
    // 300 s (the cap) at a tenth of the 327.46 a second, and the window for the rest.
    EXPECT_EQ(At(away.Line(11), "/model/currencies/cash").get<double>() -
                  At(away.Line(9), "/model/currencies/cash").get<double>(),
              9824.0);
    EXPECT_EQ(At(away.Line(12), "/windows").back(), "OfflineWindow") << away.output;
}

// Values that follow the clock or the frame count rather than the save, and the income sums,
// which the game caches and recomputes only when a carriage levels (research or CEOs bought
// since then show only after a restart).
void DropMoving(Json& model) {
    for (const char* key : {"frame", "clock", "offlineDate", "incomePerSecond"}) model.erase(key);
    for (auto& [id, line] : model["lines"].items()) {
        line.erase("incomePerSecond");
        for (auto& [floorId, carriage] : line["carriages"].items()) {
            carriage.erase("progress");
            carriage.erase("skipCost");
        }
    }
    for (auto& [kind, timer] : model["boosts"]["timers"].items()) timer.erase("left");
    // Gift tips start their timers afresh at every launch.
    for (const char* key : {"giftTime", "chestTime"}) model["tips"].erase(key);
}

TEST_F(DriverSession, ARestartAfterAQuitKeepsEveryValue) {
    const RunResult first = Run(Script("restart_first.txt"), {"--seed", "5"});
    ExpectPassed(first);
    const RunResult second = Run(Script("restart_second.txt"), {"--seed", "5"});
    ExpectPassed(second);

    Json before = At(first.Line(19), "/model");
    Json after = At(second.Line(3), "/model");
    ASSERT_TRUE(before.is_object() && after.is_object()) << first.output << second.output;
    // The session did change things, so an empty save cannot pass.
    EXPECT_EQ(At(before, "/lines/1/carriages/2/level"), 3);
    EXPECT_EQ(At(before, "/lines/1/carriages/3/state"), "WaitCutDown");
    DropMoving(before);
    DropMoving(after);
    EXPECT_EQ(after, before) << "before: " << before.dump() << "\nafter:  " << after.dump();

    // Every stored key comes back with its value; only the departure stamp moves on.
    const Json storedBefore = At(first.Line(21), "/prefs");
    const Json storedAfter = At(second.Line(4), "/prefs");
    ASSERT_TRUE(storedBefore.is_object()) << first.output;
    for (const auto& [key, value] : storedBefore.items()) {
        if (key == "OfflineDate") continue;
        EXPECT_EQ(storedAfter.value(key, Json()), value) << key;
    }
}

struct InterfaceAct {
    const char* name;
    const char* command;
    bool closes;
};

class DriverInterface : public CatlineRun, public ::testing::WithParamInterface<InterfaceAct> {};

TEST_P(DriverInterface, PressesAndTapsReachTheControlUnderThem) {
    const InterfaceAct& act = GetParam();
    const RunResult run =
        Run(Script("advert_window.txt") + act.command + "\ndump windows\n", {"--seed", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;
    // The HUD and the currency bar stay open under the advert; the banner of the mission the
    // unlock completed may still be on show.
    Json windows = Json::array();
    for (const Json& name : At(run.Line(9), "/windows")) {
        if (name != "MsgTipWindow") windows.push_back(name);
    }
    EXPECT_EQ(windows,
              act.closes
                  ? Json::parse(R"(["MainWindow","TopDataWindow"])")
                  : Json::parse(R"(["MainWindow","TopDataWindow","SponsorInterstitialWindow"])"))
        << run.output;
}

// The skip button sits at the top right: 374 to 518 by 43 to 101 pixels of the 540 x 960 screen.
INSTANTIATE_TEST_SUITE_P(
    Cases, DriverInterface,
    ::testing::Values(
        InterfaceAct{"PressByPath", "press Win_SponsorInterstitialWindow/Root/btnSkip", true},
        InterfaceAct{"TapOnTheButton", "tap 446 72", true},
        InterfaceAct{"TapOnByPath", "tap-on Win_SponsorInterstitialWindow/Root/btnSkip", true},
        InterfaceAct{"TapBesideIt", "tap 100 500", false}),
    [](const ::testing::TestParamInfo<InterfaceAct>& param) {
        return std::string(param.param.name);
    });

}  // namespace
}  // namespace catline::test
