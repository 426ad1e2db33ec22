// Two copies of the game on one save: the second says so and touches nothing; a lock left by a
// killed copy is taken over; a stopped script saves as the real-time loop does.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "CatlineRun.h"
#include "ProgramRun.h"
#include "engine/prefs/PrefStore.h"

namespace catline::test {
namespace {

namespace fs = std::filesystem;

class SaveLockTest : public CatlineRun {
protected:
    std::vector<std::string> Args(std::vector<std::string> extra) const {
        std::vector<std::string> all{"--headless",      "--skip-asset-check", "--assets",
                                     Assets().string(), "--save-dir",         save.str()};
        all.insert(all.end(), extra.begin(), extra.end());
        return all;
    }
    // Waits until the game in the background has printed `text` (a script line).
    static bool WaitFor(const BackgroundProgram& program, const std::string& text) {
        for (int i = 0; i < 3000; ++i) {
            if (program.OutSoFar().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    static size_t Count(const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++n;
        }
        return n;
    }
    // A script that plays on for long after it reaches the main state.
    fs::path LongScript() const {
        const fs::path file = save.path().parent_path() / (save.path().filename().string() + ".s");
        std::ofstream(file) << "wait main\ngrant cash 4242\ndump model\nadvance 36000s\n";
        return file;
    }
};

TEST_F(SaveLockTest, ASecondCopyOnTheSameSaveSaysWhoRunsAndTouchesNothing) {
    BackgroundProgram first(Args({"--script", LongScript().string(), "--seed", "1"}));
    ASSERT_TRUE(WaitFor(first, "\"cmd\":\"dump\"")) << first.OutSoFar();
    const std::string logBefore = ReadFileText(save.path() / "catline.log");

    for (const std::vector<std::string>& second :
         {Args({"--seconds", "1"}), Args({"--script", LongScript().string()}),
          Args({"--import-save", LongScript().string()})}) {
        const ProgramResult run = RunProgram(second);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find("Catline is already running with this save (pid " +
                               std::to_string(first.pid()) + ")"),
                  std::string::npos)
            << run.err;
    }
    // The second copies wrote nothing: no start of theirs in the log.
    const std::string logAfter = ReadFileText(save.path() / "catline.log");
    EXPECT_EQ(Count(logAfter, "Catline start"), Count(logBefore, "Catline start"));

    // An export only reads: it works while the game runs.
    const ProgramResult out = RunProgram(Args({"--export-save", "-"}));
    EXPECT_EQ(out.exitCode, 0) << out.err;

    // SIGTERM ends the script early, and the game quits and saves as it does in a window.
    first.Signal(SIGTERM);
    const ProgramResult ended = first.Wait();
    EXPECT_EQ(ended.exitCode, 0) << ended.err;
    EXPECT_NE(ended.out.find("\"stopped\":\"signal\""), std::string::npos) << ended.out;
    EXPECT_NE(ended.out.find("\"saved\":true"), std::string::npos) << ended.out;
    auto store = engine::PrefStore::OpenSqlite(save.path() / "catline.db");
    EXPECT_TRUE(store->HasKey("OfflineDate"));
}

TEST_F(SaveLockTest, ALockLeftByAKilledCopyIsTakenOver) {
    {
        BackgroundProgram killed(Args({"--script", LongScript().string(), "--seed", "1"}));
        ASSERT_TRUE(WaitFor(killed, "\"cmd\":\"dump\""));
        killed.Signal(SIGKILL);
        EXPECT_EQ(killed.Wait().exitCode, 128 + SIGKILL);
    }
    // The lock file still names the dead copy; the next start takes it over.
    ASSERT_TRUE(fs::exists(save.path() / "catline.lock"));
    const ProgramResult next = RunProgram(Args({"--seconds", "0.5"}));
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(next.err.find("already running"), std::string::npos) << next.err;
}

TEST_F(SaveLockTest, ScriptsWithoutASaveFolderNeedNoLock) {
    BackgroundProgram first(Args({"--script", LongScript().string(), "--seed", "1"}));
    ASSERT_TRUE(WaitFor(first, "\"cmd\":\"dump\""));
    // No --save-dir: the run plays in memory and never looks at anyone's save.
    const fs::path script = save.path().parent_path() / (save.path().filename().string() + ".t");
    std::ofstream(script) << "wait main\n";
    const ProgramResult memory = RunProgram({"--headless", "--skip-asset-check", "--assets",
                                             Assets().string(), "--script", script.string()});
    EXPECT_EQ(memory.exitCode, 0) << memory.err;
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait().exitCode, 0);
}

}  // namespace
}  // namespace catline::test
