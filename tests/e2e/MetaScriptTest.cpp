// Missions and achievements driven through the game: claims pay, a restart keeps every slot
// and all progress.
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
    EXPECT_EQ(At(after, "/lines/1/carriages/1/gain"), 30.0);
}

}  // namespace
}  // namespace catline::test
