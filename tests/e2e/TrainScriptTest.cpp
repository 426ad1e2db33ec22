// The seeded train session (the start of train_trips.txt, whose half hour makes twelve trips
// but takes minutes): a full first line travels, the platform is back at rest at each stop,
// the cash rises by exactly what the passengers credited, the number of live cats stays
// bounded, and a second run prints the same.
#include "CatlineRun.h"
#include "support/BuildPaths.h"

namespace catline::test {
namespace {

using TrainScript = CatlineRun;

// The shipped tables: the session needs all ten carriages of the first line.

// The scene and model dumps of the script, in order.
std::vector<Json> TrainDumps(const RunResult& run, const char* what) {
    std::vector<Json> out;
    for (const Json& line : run.lines) {
        if (line.contains(what)) out.push_back(line[what]);
    }
    return out;
}

TEST_F(TrainScript, AFullLineTravelsAndItsPassengersPayWhatTheCashShows) {
    const RunResult run =
        Run(Script("train_stop.txt"), {"--seed", "5", "--assets", CATLINE_ASSETS});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const std::vector<Json> scenes = TrainDumps(run, "scene");
    const std::vector<Json> models = TrainDumps(run, "model");
    ASSERT_EQ(scenes.size(), 2u);
    ASSERT_EQ(models.size(), 2u);
    for (const Json& press : run.lines) {
        if (press.value("cmd", "") == "press-scene") {
            EXPECT_TRUE(press.value("ok", false));
        }
    }
    const Json& end = scenes.back();
    EXPECT_GE(end["line"]["trips"].get<int>(), 1);
    for (const Json& scene : scenes) {
        if (scene["line"]["phase"] == "Standing") {
            EXPECT_EQ(scene["line"]["stationZ"], 0.0);
        }
    }
    const double cashBefore = models[0]["currencies"]["cash"].get<double>();
    const double cashAfter = models[1]["currencies"]["cash"].get<double>();
    const double earnedBefore = scenes[0]["line"]["earned"].get<double>();
    const double earnedAfter = end["line"]["earned"].get<double>();
    EXPECT_GT(earnedAfter, earnedBefore);
    EXPECT_EQ(cashAfter - cashBefore, earnedAfter - earnedBefore);
    // Riders and the next stop's passengers, at most two per bought place.
    int places = 0;
    for (const auto& [id, car] : end["carriages"].items()) places += car["usableSeats"].get<int>();
    for (const Json& scene : scenes) EXPECT_LE(scene["cats"]["total"].get<int>(), 2 * places);

    const TempDir otherSave;
    const RunResult again = Run(Script("train_stop.txt"),
                                {"--seed", "5", "--assets", CATLINE_ASSETS}, otherSave.path());
    EXPECT_EQ(run.output, again.output);
}

}  // namespace
}  // namespace catline::test
