// The tutorial through the driver, over a restart: a fresh save's first passenger waits at the
// door with the hint over its queue (drawn where `hintRect` says) until the fifth tap on it; then
// the hint hides, the ticket inspectors show (dozing, or working while a crew member is hired), and
// the next start keeps it all: checks run by themselves.
#include "CatlineRun.h"
#include "support/BuildPaths.h"

namespace catline::test {
namespace {

using LineGuideScript = CatlineRun;

// The shipped tables: the test tables give every carriage of the line one scene object.
const std::vector<std::string> kGuideRun = {"--seed", "3", "--assets", CATLINE_ASSETS};

std::vector<Json> GuideScenes(const RunResult& run) {
    std::vector<Json> out;
    for (const Json& line : run.lines) {
        if (line.contains("scene")) out.push_back(line["scene"]);
    }
    return out;
}

TEST_F(LineGuideScript, FiveTapsFinishTheTutorialAndARestartKeepsItDone) {
    const RunResult first = Run(Script("guide_first.txt"), kGuideRun);
    ASSERT_EQ(first.exitCode, 0) << first.log;
    const std::vector<Json> scenes = GuideScenes(first);
    ASSERT_EQ(scenes.size(), 4u) << first.output;
    for (const Json& line : first.lines) {
        if (line.value("cmd", "") == "tap-on") {
            EXPECT_TRUE(line.value("ok", false)) << line;
        }
    }
    const Json waiting = Json::array();
    Json hint = scenes[0]["guide"];
    ASSERT_TRUE(hint["hintRect"].is_array()) << hint;
    ASSERT_EQ(hint["hintRect"].size(), 4u);
    EXPECT_GT(hint["hintRect"][2].get<double>(), 40.0);  // a hand a finger can find
    hint.erase("hintRect");
    EXPECT_EQ(hint, (Json{{"done", false}, {"hint", true}, {"inspectors", waiting}}));
    EXPECT_EQ(scenes[0]["cats"]["byState"].value("TicketsChecked", 0), 1);
    EXPECT_EQ(scenes[1]["guide"]["done"], false);  // four taps are not enough
    EXPECT_EQ(scenes[1]["guide"]["hint"], true);
    EXPECT_EQ(scenes[2]["guide"], (Json{{"done", true},
                                        {"hint", false},
                                        {"hintRect", nullptr},
                                        {"inspectors", Json::array({"dozing"})}}));
    EXPECT_EQ(scenes[3]["guide"]["inspectors"], Json::array({"working"}));

    const RunResult second = Run(Script("guide_second.txt"), kGuideRun);
    ASSERT_EQ(second.exitCode, 0) << second.log;
    const std::vector<Json> again = GuideScenes(second);
    ASSERT_EQ(again.size(), 2u) << second.output;
    EXPECT_EQ(again[0]["guide"], (Json{{"done", true},
                                       {"hint", false},
                                       {"hintRect", nullptr},
                                       {"inspectors", Json::array({"dozing"})}}));
    EXPECT_GE(again[1]["cats"]["byState"].value("Sitting", 0), 1) << again[1]["cats"];
    EXPECT_EQ(again[1]["guide"]["hint"], false);
}

}  // namespace
}  // namespace catline::test
