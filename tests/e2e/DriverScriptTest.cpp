// The driver's contract: repeatable output, errors with their line, nothing saved after an
// error, and the golden session.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CatlineRun.h"

namespace catline::test {
namespace {

using DriverScript = CatlineRun;

TEST_F(DriverScript, TheSameSeedPrintsTheSameOutput) {
    // The first run uses the test's own save folder, so the second gets a fresh one; otherwise it
    // would start from whatever the first had saved.
    const TempDir otherSave;
    const RunResult first = Run(Script("golden.txt"), {"--seed", "42"});
    const RunResult second = Run(Script("golden.txt"), {"--seed", "42"}, otherSave.path());
    ASSERT_EQ(first.exitCode, 0) << first.output << first.log;
    EXPECT_EQ(first.output, second.output);
}

struct BadScript {
    const char* name;
    const char* script;
    // Counted from 1 in the script as written, comments and blank lines included.
    int line;
    const char* reason;
    bool opensSave;  // errors found while checking stop before the game opens its save
};

// Each case runs as a test of its own with a new save folder, so a database found there can only
// come from that case's run.
class DriverBadScript : public CatlineRun, public ::testing::WithParamInterface<BadScript> {};

TEST_P(DriverBadScript, StopsWithExitOneNamingTheLine) {
    const BadScript& bad = GetParam();
    const RunResult run = Run(bad.script, {"--seed", "1"});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // A failing script must still print nothing but JSON objects.
    EXPECT_TRUE(run.allJson) << run.output;
    // The error has to be the final output, which shows that nothing ran after it.
    const Json& last = run.Last();
    EXPECT_EQ(last.value("line", 0), bad.line) << run.output;
    // The reason need only be part of the message, so the cases can leave out its variable
    // wording.
    EXPECT_NE(last.value("error", "").find(bad.reason), std::string::npos) << run.output;
    EXPECT_EQ(std::filesystem::exists(save.path() / "catline.db"), bad.opensSave);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DriverBadScript,
    ::testing::Values(
        BadScript{"UnknownCommand", "wait main\n# a comment\njump 5\n", 3, "unknown command",
                  false},
        BadScript{"BadNumber", "wait main\nadvance ten\n", 2, "not a frame count", false},
        BadScript{"TooManyWords", "\n\nquit now\n", 3, "usage: quit", false},
        BadScript{"UnclosedQuote", "press \"Win_MainWindow/Root\n", 1, "unclosed quote", false},
        BadScript{"MissingCarriage", "wait main\ngrant cash 5\nunlock 99\n", 3, "no carriage 99",
                  true},
        BadScript{"FailedExpect", "wait main\ndump model\nexpect model.currencies.cash 1\n", 3,
                  "model.currencies.cash is 0", true},
        BadScript{"ExpectBeforeDump", "wait main\nexpect model.line 1\n", 2, "no model dump yet",
                  true},
        BadScript{"MissingButton", "wait main\npress Win_Nothing/Root/btnShop\n", 2,
                  "no object Win_Nothing/Root/btnShop", true},
        BadScript{"TapOffScreen", "wait main\ntap 540 10\n", 2, "off the 540 x 960 screen", true},
        BadScript{"ChangeAfterQuit", "wait main\nquit\ngrant cash 5\n", 3, "the game has quit",
                  true},
        BadScript{"DragWithoutDistance", "wait main\ndrag up 5\n", 2, "pixel distances", false},
        BadScript{"DragOverNoFrames", "wait main\ndrag 0 5 0\n", 2, "FRAMES", false},
        BadScript{"PinchWithText", "pinch wide\n", 1, "pixel distance", false},
        BadScript{"DumpSomethingElse", "dump sky\n", 1, "\"scene\"", false}),
    [](const ::testing::TestParamInfo<BadScript>& param) { return std::string(param.param.name); });

TEST_F(DriverScript, AnErrorSavesNothingTheGameHadNotSavedItself) {
    const RunResult failed = Run("wait main\ngrant cash 500\nunlock 99\n", {"--seed", "1"});
    ASSERT_EQ(failed.exitCode, 1) << failed.output;
    // Uses the same save folder as the failed run, and so sees whatever that run left.
    const RunResult next = Run("wait main\ndump model\n", {"--seed", "1"});
    ASSERT_EQ(next.exitCode, 0) << next.output << next.log;
    // A missing value comes back as null, which does not equal 0.0, so a dump without the cash
    // fails here too.
    EXPECT_EQ(At(next.Line(2), "/model/currencies/cash"), 0.0);

    // Whereas the autosave a few seconds on keeps what was earned.
    const RunResult saved = Run("wait main\ngrant cash 500\nadvance 6s\nkill\n", {"--seed", "1"});
    ASSERT_EQ(saved.exitCode, 0) << saved.output;
    const RunResult after = Run("wait main\ndump model\n", {"--seed", "1"});
    EXPECT_EQ(At(after.Line(2), "/model/currencies/cash"), 500.0);
}

TEST_F(DriverScript, AScreenshotIsAPngOfTheFrame) {
    // In the save folder, so it goes away with the test. The path is quoted in the script because
    // it may contain spaces.
    const std::filesystem::path shot = save.path() / "shot.png";
    const RunResult run = Run("wait main\nadvance 2\nscreenshot \"" + shot.string() + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;
    std::ifstream file(shot, std::ios::binary);
    char signature[8] = {};
    file.read(signature, sizeof signature);
    // These are the eight bytes that begin any PNG file. The picture itself is not compared.
    EXPECT_EQ(std::string(signature, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

TEST_F(DriverScript, DragAndPinchMoveTheCameraWithinItsLimits) {
    const RunResult run = Run(
        "wait main\ngrant cash 1e9\nunlock 1\nunlock 2\nadvance 1s\ndump scene\n"
        "drag 0 2000\ndrag 0 -5000 20\npinch 2000\nadvance 1s\ndump scene\npinch -2000\n"
        "advance 1s\ndump scene\n",
        {"--seed", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;
    const Json start = At(run.Line(6), "/scene/camera");
    // The camera's z before any drag, from which the limits below are measured.
    const double z0 = At(start, "/position/2").get<double>();
    EXPECT_EQ(At(start, "/fov"), 25.0);
    // Each of the two unlocked carriages gives 8.5 units of travel, so the far limit is z0 - 17.
    EXPECT_EQ(At(start, "/highest").get<double>(), z0 - 2 * 8.5);
    EXPECT_EQ(At(start, "/closest"), false);  // two carriages: exactly 17 units of room
    EXPECT_GT(At(run.Line(6), "/scene/draw/triangles").get<int>(), 500) << run.Line(6).dump();
    // Down the screen to the far limit, back up to the start, never beyond either.
    EXPECT_DOUBLE_EQ(At(run.Line(7), "/camera/position/2").get<double>(), z0 - 17.0);
    EXPECT_EQ(At(run.Line(7), "/camera/closest"), true);
    // The 5000 pixels back overshoot the start in the same way and end at z0.
    EXPECT_DOUBLE_EQ(At(run.Line(8), "/camera/position/2").get<double>(), z0);
    // Spreading the fingers zooms in to 20 at most; closing them out to 25.
    EXPECT_NEAR(At(run.Line(11), "/scene/camera/fov").get<double>(), 20.0, 0.05);
    EXPECT_NEAR(At(run.Line(14), "/scene/camera/fov").get<double>(), 25.0, 0.05);
    // The interface's field of view has to follow the scene camera's exactly.
    EXPECT_EQ(At(run.Line(14), "/scene/camera/uiFov"), At(run.Line(14), "/scene/camera/fov"));
}

// CATLINE_REGENERATE_GOLDEN=1 rewrites the expected file; review its diff before committing.
TEST_F(DriverScript, GoldenSessionMatchesItsStoredOutput) {
    const RunResult run = Run(Script("golden.txt"), {"--seed", "42"});
    // Comes before the rewriting below, so a session that failed can never become the expected
    // output.
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;
    const std::filesystem::path golden = E2eSource() / "golden" / "golden.jsonl";
    // Any text that is not empty turns rewriting on, even 0.
    if (const char* regen = std::getenv("CATLINE_REGENERATE_GOLDEN"); regen && *regen) {
        std::ofstream(golden, std::ios::binary) << run.output;
        // Skipped, not passed, because nothing was compared.
        GTEST_SKIP() << "rewrote " << golden;
    }
    std::ifstream file(golden, std::ios::binary);
    ASSERT_TRUE(file) << "no " << golden << ": run with CATLINE_REGENERATE_GOLDEN=1";
    std::ostringstream expected;
    expected << file.rdbuf();
    std::istringstream want(expected.str());
    std::istringstream got(run.output);
    std::string wantLine;
    std::string gotLine;
    // Goes line by line so that a failure shows the first line that differs and not two whole
    // sessions. It ends only when both texts have run out.
    for (int n = 1;; ++n) {
        // Both reads happen in every round, before the end is tested, which keeps the two texts in
        // step.
        const bool moreWant = static_cast<bool>(std::getline(want, wantLine));
        const bool moreGot = static_cast<bool>(std::getline(got, gotLine));
        if (!moreWant && !moreGot) break;
        ASSERT_EQ(gotLine, wantLine) << "output line " << n << " differs from " << golden
                                     << " (CATLINE_REGENERATE_GOLDEN=1 rewrites it)";
    }
}

}  // namespace
}  // namespace catline::test
