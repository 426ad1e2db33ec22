// The settings' export and import through the game: an import replaces the save, restarts the
// game on it at once, keeps the old one in the backups, and a new start finds the import.
#include <filesystem>

#include "CatlineRun.h"

namespace catline::test {
namespace {

using SettingSaveScript = CatlineRun;

TEST_F(SettingSaveScript, AnImportRestartsTheGameOnTheExportedSave) {
    const RunResult run = Run(
        "wait main\ngrant cash 20000\nunlock 1\ngrant diamonds 7\n"
        "open SettingWindow\nadvance 1s\n"
        "tap-on Win_SettingWindow/Root/BG/Layout/Save/btnExport\n"
        "grant cash 5555\nunlock 2\ngrant diamonds 5\n"
        "tap-on Win_SettingWindow/Root/BG/Layout/Save/btnImport\n"
        "tap-on Win_SettingWindow/Root/Confirm/BG/btnYes\n"
        "advance 1\nwait main\ndump model\ndump ui Win_MsgTipWindow/Root/imgBG/txtTitle\nquit\n",
        {"--seed", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;
    const Json model = At(run.Line(15), "/model");
    ASSERT_TRUE(model.is_object()) << run.output;
    EXPECT_EQ(At(model, "/currencies/diamonds"), 7.0);
    EXPECT_EQ(At(model, "/lines/1/carriages/1/level"), 1);
    EXPECT_EQ(At(model, "/lines/1/carriages/2/level"), 0);
    // The restarted game says what happened.
    EXPECT_EQ(At(run.Line(16), "/ui/Win_MsgTipWindow~1Root~1imgBG~1txtTitle/./text"),
              "Save imported");
    EXPECT_TRUE(std::filesystem::exists(save.path() / "catline-save.json"));
    EXPECT_FALSE(std::filesystem::is_empty(save.path() / "backups"));

    const RunResult again = Run("wait main\ndump model\nquit\n", {"--seed", "1"});
    ASSERT_EQ(again.exitCode, 0) << again.output << again.log;
    EXPECT_EQ(At(again.Line(2), "/model/currencies/diamonds"), 7.0);
    EXPECT_EQ(At(again.Line(2), "/model/lines/1/carriages/2/level"), 0);
}

}  // namespace
}  // namespace catline::test
