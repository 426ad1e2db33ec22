// Missions and achievements driven through the game: claims pay, a restart keeps every slot
// and all progress, a kill keeps what the autosave wrote; the rebuild, rating and game-clear
// windows through their buttons.
#include "CatlineRun.h"

namespace catline::test {
namespace {

using MetaScript = CatlineRun;

TEST_F(MetaScript, MissionsAndAchievementsClaimAndARestartKeepsThem) {
    const RunResult first = Run(Script("missions_achievements.txt"), {"--seed", "3"});
    ASSERT_EQ(first.exitCode, 0) << first.output << first.log;
    const RunResult second = Run("wait main\ndump model\nquit\n", {"--seed", "3"});
    ASSERT_EQ(second.exitCode, 0) << second.output << second.log;
    const Json before = At(first.Line(29), "/model");
    const Json after = At(second.Line(2), "/model");
    ASSERT_TRUE(before.is_object() && after.is_object()) << first.output << second.output;
    EXPECT_EQ(At(after, "/missions"), At(before, "/missions"));
    EXPECT_EQ(At(after, "/achievements"), At(before, "/achievements"));
    EXPECT_EQ(At(after, "/currencies/diamonds"), 3.0);
    EXPECT_EQ(At(after, "/lines/1/carriages/1/gain"), 150.0);
}

TEST_F(MetaScript, AKillMidRunKeepsTheSlotsAndTheCountsTheAutosaveWrote) {
    const RunResult first =
        Run("wait main\ngrant cash 20000\nunlock 1\nunlock 2\nclaim-mission 0\npassengers 1 7\n"
            "dump model\n"
            "advance 6s\n"  // the autosave (every 5 s) writes the slots and the passengers counted
            "passengers 1 2\n"  // counted after it: lost with the kill
            "kill\n",
            {"--seed", "3"});
    ASSERT_EQ(first.exitCode, 0) << first.output << first.log;
    EXPECT_EQ(At(first.Last(), "/saved"), false);
    const Json before = At(first.Line(7), "/model");
    const RunResult second = Run("wait main\ndump model\ndump prefs\nquit\n", {"--seed", "3"});
    ASSERT_EQ(second.exitCode, 0) << second.output << second.log;
    const Json after = At(second.Line(2), "/model");
    ASSERT_TRUE(before.is_object() && after.is_object()) << first.output << second.output;
    EXPECT_EQ(At(after, "/missions"), At(before, "/missions"));
    EXPECT_EQ(At(after, "/missions/slots/0/mission"), 2);
    EXPECT_EQ(At(after, "/currencies/diamonds"), 3.0);
    EXPECT_EQ(At(after, "/achievements/rows/1/current"), 7);
    EXPECT_EQ(At(second.Line(3), "/prefs/ReachFloor_1/value"), "2");
}

TEST_F(MetaScript, TheCarriagePanelOpensTheRebuildWindowWhoseAdvertStartsTheRebuild) {
    const RunResult run = Run(Script("rebuild_window.txt"), {"--seed", "1"});
    EXPECT_EQ(run.exitCode, 0) << run.output << run.log;
}

TEST_F(MetaScript, FinishingTheWorldClearsTheGameAndTheRatingIsAskedOnce) {
    const RunResult run = Run(Script("game_clear.txt"), {"--seed", "1"});
    EXPECT_EQ(run.exitCode, 0) << run.output << run.log;
    // The rating was asked at the first level 15 only, and the answer is stored.
    const RunResult again = Run("wait main\ndump prefs\nquit\n", {"--seed", "1"});
    ASSERT_EQ(again.exitCode, 0) << again.output << again.log;
    EXPECT_EQ(At(again.Line(2), "/prefs/RateAnswered/value"), 1);
    EXPECT_EQ(At(again.Line(2), "/prefs/RESET_WORLD_LEVEL/value"), 1);
}

}  // namespace
}  // namespace catline::test
