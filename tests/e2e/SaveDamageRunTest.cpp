// A damaged save folder as the program meets it: the player gets the best backup back and is
// told so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CatlineRun.h"
#include "ProgramRun.h"
#include "engine/prefs/SaveBackups.h"

namespace catline::test {
namespace {

namespace fs = std::filesystem;

// Plays the program on a save folder and checks its exit code, its log and its printed replies.
// Where a test calls Run() more than once, the later run finds what the earlier one saved, so a
// good save is made first and the damage or the odd start comes after it. Line(2) is the reply to
// the script's second command, here the model dump.
class SaveDamageRunTest : public CatlineRun {};

TEST_F(SaveDamageRunTest, AMissingOrEmptiedDatabaseComesBackFromItsBackupAndThePlayerIsTold) {
    for (const char* damage : {"missing", "empty"}) {
        SCOPED_TRACE(damage);
        // Both rounds share the fixture's one folder: a backup left from the first round would
        // upset the count of exactly one below.
        fs::remove_all(save.path());
        fs::create_directories(save.path());
        ASSERT_EQ(Run("wait main\ngrant cash 5000\nadvance 6s\n", {"--seed", "1"}).exitCode, 0);
        ASSERT_EQ(engine::SaveBackups::List(save.path() / "catline.db").size(), 1u);
        if (std::string(damage) == "missing") {
            fs::remove(save.path() / "catline.db");
        } else {
            // The unnamed stream closes at once and leaves a file of zero bytes, which exists but
            // holds no database.
            std::ofstream(save.path() / "catline.db", std::ios::trunc);
        }
        const RunResult run = Run("wait main\ndump model\n", {"--seed", "1"});
        ASSERT_EQ(run.exitCode, 0) << run.log;
        EXPECT_GE(At(run.Line(2), "/model/currencies/cash").get<double>(), 5000.0) << run.output;
        EXPECT_NE(run.log.find("Save: Your save was damaged and has been restored"),
                  std::string::npos)
            << run.log;
    }
}

TEST_F(SaveDamageRunTest, MalformedContentIsLoggedAndTakesItsDefaultsAndTheGamePlays) {
    TempDir assets;
    fs::copy(Assets(), assets.path(), fs::copy_options::recursive);
    // Swaps the first match only. A failed ASSERT_NE returns from the lambda, not from the test:
    // the file stays as it was and the run below still starts, but the test is marked failed.
    const auto edit = [](const fs::path& file, const std::string& from, const std::string& to) {
        std::string text = ReadFileText(file);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << file << ": " << from;
        text.replace(at, from.size(), to);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    };
    edit(assets.path() / "anim" / "Door.json", R"("path":"Door_L")", R"("path":5)");
    // The leading newline ties the match to the start of a row, so "3, 1" is found but the tail of
    // "13, 1" is not.
    edit(assets.path() / "refdata" / "floor.txt", "\n3\t1\t", "\n3\tthree\t");
    const RunResult run = Run("wait main\ndump model\n", {"--seed", "1", "--assets", assets.str()});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;
    EXPECT_EQ(At(run.Line(2), "/model/state"), "Main") << run.output;
    EXPECT_NE(run.log.find("member \"path\" is number, not text; its default is used"),
              std::string::npos)
        << run.log;
    EXPECT_NE(run.log.find("column Factory: \"three\" is not a number; 0 is used"),
              std::string::npos)
        << run.log;
    EXPECT_EQ(run.log.find("Start-up failed"), std::string::npos) << run.log;
}

TEST_F(SaveDamageRunTest, AQuitBeforeTheGameIsUpWritesNothing) {
    ASSERT_EQ(Run("wait main\ngrant cash 5000\nadvance 6s\n", {"--seed", "1"}).exitCode, 0);
    // Kept as raw bytes, so that even a changed time stamp in the database shows up in the
    // comparison after the quit.
    const std::string before = ReadFileText(save.path() / "catline.db");
    const size_t backups = engine::SaveBackups::List(save.path() / "catline.db").size();
    // A quit from the loading screen a day later: the away time must still count from the
    // last real quit, so neither the stamp nor anything else is written.
    const RunResult run = Run("quit\n", {"--seed", "1", "--clock", "1767312000"});
    EXPECT_EQ(run.exitCode, 0) << run.output << run.log;
    EXPECT_NE(run.log.find("Quit before the game started: nothing saved"), std::string::npos)
        << run.log;
    EXPECT_EQ(ReadFileText(save.path() / "catline.db"), before);
    EXPECT_EQ(engine::SaveBackups::List(save.path() / "catline.db").size(), backups);
}

TEST_F(SaveDamageRunTest, ASaveWhoseShmCannotBeOpenedIsPlayedOnAndStillExports) {
    ASSERT_EQ(Run("wait main\ngrant cash 4321\nadvance 6s\n", {"--seed", "1"}).exitCode, 0);
    // What a -shm of another user or on a full disk does: it cannot be opened.
    fs::create_directory(save.path() / "catline.db-shm");
    const RunResult run = Run("wait main\ndump model\nadvance 6s\n", {"--seed", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    // The old save is still read although its -shm path is a directory; only writing is given up,
    // which the last reply shows as saved false.
    EXPECT_EQ(At(run.Line(2), "/model/currencies/cash"), 4321.0) << run.output;
    EXPECT_EQ(At(run.Last(), "/saved"), false);
    EXPECT_NE(run.log.find("Save: The game cannot save right now"), std::string::npos) << run.log;
    // RunProgram adds no script or folders, so the save folder is named here again; the export to
    // "-" arrives on standard output.
    const ProgramResult out =
        RunProgram({"--headless", "--skip-asset-check", "--assets", Assets().string(), "--save-dir",
                    save.str(), "--export-save", "-"});
    EXPECT_EQ(out.exitCode, 0) << out.err;
    EXPECT_NE(out.out.find("\"Gold\""), std::string::npos);
}

}  // namespace
}  // namespace catline::test
